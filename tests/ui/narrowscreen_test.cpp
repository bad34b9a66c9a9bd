// The windows on small screens, as the windows were created on them: each window that the
// placement rule names puts its client area in a scroll area with both scroll bars on when, and
// only when, the screen is narrower than 800 pixels, from its own create handler; every window
// that the program places shows its title bar on the screen; every control of a window's client
// area can be scrolled onto the screen; controls that a window keeps out of sight take no
// keyboard focus. The window tests run this file three times: on the usual
// screen, on an 800 x 600 one and on a 640 x 480 one.

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ordn.h"
#include "conditions/ui/ovrigavlk.h"
#include "conditions/ui/radvlk.h"
#include "core/ui/huvf.h"
#include "core/ui/info.h"
#include "core/ui/infoch.h"
#include "grading/ui/nestaavd.h"
#include "grading/ui/rettar2.h"
#include "lookatshown.h"
#include "output/ui/fyllakup.h"
#include "output/ui/reserv.h"
#include "output/ui/sekup.h"
#include "output/ui/sekupe.h"
#include "output/ui/skrivaut.h"
#include "output/ui/xtratext.h"
#include "platform/ui/kit.h"
#include "platform/ui/placement.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/startlists.h"
#include "racedata/ui/startlistwindow.h"
#include "reduction/ui/reducu.h"
#include "support/startlists.h"
#include "sysfile/ui/suddafil.h"
#include "views/ui/streckford.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class SmallScreen : public WindowSetTest {
protected:
    // Every window of the program, each shown as the program shows it and made the active
    // window (where some place themselves), looked at once the window system has placed it,
    // then hidden again. The main window is a fresh one,
    // shown first and left for the other windows to place themselves by, so that the main
    // window of the other tests is never shown.
    static void ForEachShownWindow(const std::function<void(VForm*)>& check)
    {
        auto main = std::make_unique<TV65x>();
        const auto restore = qScopeGuard([&] {
            main.reset();
            MainFormWidget() = V65x;
        });
        main->UpdateCheckOnShow = false;
        QList<VForm*> windows{main.get()};
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<VForm*>(window); form && form != V65x && form != main.get())
                windows << form;
        for (VForm* window : windows) {
            ASSERT_TRUE(ShowAndWaitUntilActive(window));
            ASSERT_TRUE(WaitUntilPlaced(window)) << window->metaObject()->className();
            check(window);
            if (window != main.get())
                window->hide();
        }
    }
};

TEST_F(SmallScreen, NamedWindowsScrollExactlyOnANarrowScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const bool narrow = screen.width() < 800;
    const VForm* const named[] = {Information, InfoChans, Radvillkor, Gruppvillkor, ovrigavillkor, Ordningsf,
                                  Reserver,    Kuponger,  KupongerE,  Fyllikup,     Skriva,        Egentext,
                                  Streckf,     Radera,    Retta2,     Nesta};
    for (const VForm* window : named) {
        const char* name = window->metaObject()->className();
        const auto* area = window->findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
        ASSERT_EQ(area != nullptr, narrow) << name << " on a screen " << screen.width() << " wide";
        if (!area)
            continue;
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << name;
        EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << name;
        // The whole client area, also of a window that the work area makes smaller: every
        // control, as high as the window at least (its caption widens it by empty room only).
        EXPECT_EQ(area->geometry(), window->rect()) << name;
        const QWidget* client = area->widget();
        EXPECT_TRUE(client->rect().contains(client->childrenRect())) << name;
        EXPECT_GE(client->height(), window->height()) << name;
    }

    const auto* main = V65x->findChild<QScrollArea*>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, narrow);
    EXPECT_EQ(main->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, screen.height() < 600);
}

TEST(TitleBarRule, OuterRectAndTheTitleBarOnTheArea)
{
    // A frame reported without a title bar gets one; a real one is kept.
    EXPECT_EQ(OuterRect({10, 40, 100, 50}, {8, 38, 104, 54}), QRect(8, 10, 104, 82));
    EXPECT_EQ(OuterRect({10, 40, 100, 50}, {6, 5, 108, 89}), QRect(6, 5, 108, 89));
    // A reported frame is taken where a window manager could draw it; a border reckoned from an X
    // window that lags behind a resize is bounded by the title bar, and never less than none.
    EXPECT_EQ(PlausibleFrame({1, 23, 1, 4}), QMargins(1, 23, 1, 4));
    EXPECT_EQ(PlausibleFrame({1, 23, 882, 500}), QMargins(1, 23, 30, 30));
    EXPECT_EQ(PlausibleFrame({-2, 40, 45, -300}), QMargins(0, 40, 40, 0));
    const QRect area(0, 20, 800, 580);
    struct Case {
        QRect outer;
        QPoint placed;
    };
    const Case cases[] = {
        {{100, 50, 300, 200}, {100, 50}},    // on the area: stays
        {{100, -9, 300, 200}, {100, 20}},    // above the area's top
        {{-5, 50, 300, 200}, {0, 50}},       // left of it
        {{600, 50, 300, 200}, {500, 50}},    // partly right of it
        {{100, 590, 300, 200}, {100, 400}},  // the bar reaches below the bottom
        {{100, 450, 300, 200}, {100, 400}},  // the window reaches below the bottom
        {{50, 50, 900, 700}, {0, 20}},       // larger than the area: from its top-left corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleBarOnArea(c.outer, area), c.placed) << c.outer.x() << "," << c.outer.y();
}

// Wherever the program puts a window (centred over the main window, at its designed place, on
// the main window's side, beside another window on activation), its title bar lies on the work
// area, where the user can take hold of it: the whole bar when the window is no wider than the
// screen. The bar is the frame's strip above the client area, inside the frame's border (which
// openbox draws a pixel wide, and may leave off the screen's edge); a frame that the platform
// reports without a title bar gets one of TitleBarHeight. The window system places the windows
// that the program does not place.
TEST_F(SmallScreen, EveryTitleBarLiesOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList off;
    ForEachShownWindow([&](VForm* window) {
        if (window->windowFlags().testFlag(Qt::FramelessWindowHint) || !window->testAttribute(Qt::WA_Moved))
            return;
        const QRect client = window->geometry();
        const QRect outer = OuterRect(client, window->frameGeometry());
        const int border = client.left() - outer.left();
        const QRect bar(QPoint(client.left(), outer.top() + border),
                        QSize(std::min(client.width(), area.width()), client.top() - outer.top() - border));
        if (!area.contains(bar))
            off << QStringLiteral("%1: title bar at %2,%3, %4 wide")
                       .arg(QString::fromLatin1(window->metaObject()->className()))
                       .arg(bar.x())
                       .arg(bar.y())
                       .arg(bar.width());
    });
    EXPECT_TRUE(off.isEmpty()) << "on " << area.width() << " x " << area.height() << ":\n"
                               << off.join(QLatin1Char('\n')).toStdString();
}

// Whether any of the control shows in its window; what a scroll area scrolls counts as shown.
bool ShowsInItsWindow(const QWidget* control, const QWidget* window)
{
    QRect visible = control->rect();
    for (const QWidget* w = control; w != window; w = w->parentWidget()) {
        if (w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport"))
            break;
        visible &= QRect(control->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
    }
    return !visible.isEmpty();
}

// The controls that a window keeps out of sight with their values (the points edits of the
// dummy race slot, for example) are never reached by Tab, so nothing can be typed into them.
TEST_F(SmallScreen, NoControlOutOfSightTakesFocus)
{
    QStringList reachable;
    ForEachShownWindow([&](VForm* window) {
        for (const QWidget* control : window->findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() &&
                control->isVisibleTo(window) && !ShowsInItsWindow(control, window))
                reachable << QStringLiteral("%1.%2").arg(
                    QString::fromLatin1(window->metaObject()->className()), control->objectName());
    });
    EXPECT_TRUE(reachable.isEmpty()) << reachable.join(QLatin1Char('\n')).toStdString();
}

// The scroll area over the whole client area of the window, where it has one.
QScrollArea* ClientScrollArea(const VForm* window)
{
    for (auto* area : window->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        if (area->geometry() == window->rect())
            return area;
    return nullptr;
}

// The part of the control that its parents up to the client area leave visible, in its own
// coordinates.
QRect PartInClientArea(const QWidget* control, const QWidget* client)
{
    QRect visible = control->rect();
    for (const QWidget* w = control; w != client; w = w->parentWidget())
        visible &= QRect(control->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
    return visible;
}

// The controls that show in the client area: those of the window and of its panels, not the
// parts of a list, an edit box or a spin box.
QList<QWidget*> ControlsInClientArea(QWidget* client)
{
    QList<QWidget*> controls;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        bool part = false;
        for (const QWidget* w = control->parentWidget(); w != client; w = w->parentWidget())
            part = part || qobject_cast<const QAbstractScrollArea*>(w) ||
                   qobject_cast<const QAbstractSpinBox*>(w);
        if (!part && control->isVisibleTo(client) && !PartInClientArea(control, client).isEmpty())
            controls << control;
    }
    return controls;
}

// Scrolls the part of the control into the view of the scroll area: wholly where it fits,
// from its left or top edge where it is larger than the view.
void ScrollIntoView(QScrollArea* area, const QWidget* control, QRect part)
{
    const QRect inClient(control->mapTo(area->widget(), part.topLeft()), part.size());
    const auto scroll = [](QScrollBar* bar, int start, int length, int view) {
        if (start < bar->value() || length > view)
            bar->setValue(start);
        else if (start + length > bar->value() + view)
            bar->setValue(start + length - view);
    };
    scroll(area->horizontalScrollBar(), inClient.left(), inClient.width(), area->viewport()->width());
    scroll(area->verticalScrollBar(), inClient.top(), inClient.height(), area->viewport()->height());
}

// Whatever the size of the screen, every window's controls can be reached: a window larger
// than the work area takes at most the work area and scrolls its whole client area, so every
// control that shows in the client area scrolls into the part of the window that lies on the
// screen (a control larger than that part fills it).
TEST_F(SmallScreen, EveryControlScrollsOntoTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList unreachable;
    ForEachShownWindow([&](VForm* window) {
        QScrollArea* scroll = ClientScrollArea(window);
        QWidget* client = scroll ? scroll->widget() : window;
        const QWidget* view = scroll ? scroll->viewport() : window;
        for (QWidget* control : ControlsInClientArea(client)) {
            const QRect part = PartInClientArea(control, client);
            if (scroll)
                ScrollIntoView(scroll, control, part);
            const QRect seen = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()) & area;
            const QRect global(control->mapToGlobal(part.topLeft()), part.size());
            const QRect shown = global & seen;
            if (shown.width() < std::min(global.width(), seen.width()) ||
                shown.height() < std::min(global.height(), seen.height()))
                unreachable << QStringLiteral("%1.%2 (%3): at %4,%5 %6x%7, the window shows %8,%9 %10x%11")
                                   .arg(QString::fromLatin1(window->metaObject()->className()),
                                        control->objectName(),
                                        QString::fromLatin1(control->metaObject()->className()))
                                   .arg(global.x())
                                   .arg(global.y())
                                   .arg(global.width())
                                   .arg(global.height())
                                   .arg(seen.x())
                                   .arg(seen.y())
                                   .arg(seen.width())
                                   .arg(seen.height());
        }
    });
    EXPECT_TRUE(unreachable.isEmpty()) << "on " << area.width() << " x " << area.height() << ":\n"
                                       << unreachable.join(QLatin1Char('\n')).toStdString();
}

// A caption that needs a title bar wider than the work area (a start-list import's or a loaded
// file's has no length limit) widens its window to the work area and no further. Beside its
// client area the window holds only empty room: it scrolls only where the client area itself does
// not fit, so no scroll bar takes room from a client area that fits and hides its last row
// ("Antal hästar" in the race-data window), and every control scrolls wholly into the view.
TEST_F(SmallScreen, ACaptionWiderThanTheScreenHidesNoControlBehindAScrollBar)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<VForm>()> make;
        QSize clientArea;
    };
    const Case cases[] = {
        {"race data", [] { return std::make_unique<TData>(); }, {758, 559}},
        {"reduction", [] { return std::make_unique<TReduceraF>(); }, {725, 549}},
    };
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<VForm> window = c.make();
        QString caption = QStringLiteral("Startlistor, streck och odds för V65 Solvalla lördag");
        window->setWindowTitle(caption);
        while (TitleBarWidthFor(window.get()) <= work.width()) {
            caption += QStringLiteral(" med guldlopp");
            window->setWindowTitle(caption);
        }
        ASSERT_TRUE(ShowAndWaitUntilActive(window.get()));
        ASSERT_TRUE(WaitUntilPlaced(window.get()));
        // Its width alone; where it lies with the frame that the window manager draws around it
        // is judged once the window manager has answered (below).
        EXPECT_LE(window->width(), work.width());
        QScrollArea* scroll = ClientScrollArea(window.get());
        const bool fits =
            c.clientArea.width() <= window->width() && c.clientArea.height() <= window->height();
        ASSERT_EQ(scroll == nullptr, fits) << "a window " << window->width() << " x " << window->height();
        if (!scroll)
            continue;
        const QSize view = scroll->viewport()->size();
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), view.width() < c.clientArea.width())
            << "a view " << view.width() << " wide on " << work.width() << " x " << work.height();
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), view.height() < c.clientArea.height())
            << "a view " << view.height() << " high on " << work.width() << " x " << work.height();
        for (QWidget* control : ControlsInClientArea(scroll->widget())) {
            const QRect part = PartInClientArea(control, scroll->widget());
            ScrollIntoView(scroll, control, part);
            const QRect shown(control->mapTo(scroll->viewport(), part.topLeft()), part.size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown) || part.width() > view.width() ||
                        part.height() > view.height())
                << control->objectName().toStdString() << " at " << shown.x() << "," << shown.y();
        }
    }
}

// A heading that makes the title bar of every caption that holds it need more than the work area.
QString HeadingWiderThanTheWorkArea()
{
    const int work = QGuiApplication::primaryScreen()->availableGeometry().width();
    QString heading = QStringLiteral("Solvalla lördag");
    QWidget probe;
    for (probe.setWindowTitle(heading); TitleBarWidthFor(&probe) <= work; probe.setWindowTitle(heading))
        heading += QStringLiteral(" med guldlopp");
    return heading;
}

// The window as the window system shows it, title bar included, and where it stands on the work
// area; empty where it is as wide as the work area and lies on it with its whole title bar.
QString OffTheWorkArea(const VForm* window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = OuterRect(window->geometry(), window->frameGeometry());
    if (outer.width() == area.width() && area.contains(QRect(outer.topLeft(), QSize(outer.width(), 1))))
        return {};
    return QStringLiteral("%1 at %2,%3, %4 wide, on a work area %5 wide")
        .arg(QString::fromLatin1(window->metaObject()->className()))
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(area.width());
}

// What of the window lies off the work area (OffTheWorkArea) once the window manager has answered
// what was asked of the window: on X it frames, moves and resizes a window in its own time, and
// under load its answer came seconds after the program's request.
QString OffTheWorkAreaOnceAnswered(const VForm* window)
{
    if (QTest::qWaitFor([window] { return OffTheWorkArea(window).isEmpty(); }, WindowSystemPatience))
        return {};
    return OffTheWorkArea(window);
}

// A caption that needs a title bar wider than the work area (a start-list import's or a loaded
// file's has no length limit) widens a shown window to the work area and no further, and moves it
// back where it reached past the work area's right edge, so that its close box stays in reach; the
// window manager shortens what of the caption still does not fit. The race-data window as a start
// list is taken in, and the main window as "Hämta system" loads a system with such a caption; each
// stood where the widening took it past the right edge. A window that scrolls its client area
// keeps its scroll area over the whole window. A window whose caption widened it while it had never
// been shown, and a start-list window whose rows hold a name wider than the screen, are no wider
// than the work area with the frame that the window manager draws around them either.
TEST_F(SmallScreen, ACaptionWiderThanTheScreenWidensAShownWindowOnlyToTheWorkArea)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    struct Kept {
        VForm* window;
        QPoint place;
        int width;
    };
    const Kept kept[] = {{V65x, V65x->pos(), V65x->width()}, {Data, Data->pos(), Data->width()}};
    const auto restore = qScopeGuard([&kept] {
        V65x->UpdateCheckOnShow = true;
        StartClean();
        for (const Kept& k : kept) {
            k.window->hide();
            QScrollArea* area = ClientScrollArea(k.window);
            k.window->setFixedWidth(k.width);
            if (area)
                area->setGeometry(k.window->rect());
            k.window->move(k.place);
        }
    });
    // Shown where a window as wide as the work area reaches past its right edge.
    const auto showRightOfTheLeftEdge = [&work](VForm* window) {
        ASSERT_TRUE(ShowAndWaitUntilActive(window));
        ASSERT_TRUE(WaitUntilPlaced(window));
        window->move(work.left() + work.width() / 4, window->y());
        DeliverPendingEvents();
    };
    // Where the window scrolls its whole client area, the scroll area (a is the one before the
    // caption widened the window) is still over the whole window.
    const auto expectOnTheWorkArea = [](VForm* window, const QScrollArea* area) {
        EXPECT_EQ(OffTheWorkAreaOnceAnswered(window).toStdString(), "");
        if (area) {
            EXPECT_EQ(area->geometry(), window->rect())
                << "a scroll area " << area->width() << " wide in a window " << window->width() << " wide";
        }
    };
    const QString heading = HeadingWiderThanTheWorkArea();
    {
        SCOPED_TRACE("the main window as a system loads");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        MarkOneAHorsePerRace();
        MainFormCaption = QStringLiteral("Vimsta för V6 18.2          V65 ") + heading + QLatin1Char(' ');
        TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("lang")));
        Click("Button9");
        StartClean();
        V65x->hide();
        V65x->UpdateCheckOnShow = false;
        showRightOfTheLeftEdge(V65x);
        const QScrollArea* area = ClientScrollArea(V65x);
        TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("lang.SV6")));
        QTest::mouseClick(V65x->Button8, Qt::LeftButton);  // "Hämta system"
        DeliverPendingEvents();
        ASSERT_TRUE(TestDialogs().messages.isEmpty()) << TestDialogs().messages.join(' ').toStdString();
        ASSERT_TRUE(V65x->windowTitle().contains(heading));
        expectOnTheWorkArea(V65x, area);
    }
    {
        SCOPED_TRACE("the race-data window as a start list is taken in");
        showRightOfTheLeftEdge(Data);
        const QScrollArea* area = ClientScrollArea(Data);
        QGuiApplication::clipboard()->setText(
            ChromePage(1, {{QStringLiteral("Alfa Boy"), QStringLiteral("12,34%"), QStringLiteral("3,45")}})
                .replace(QStringLiteral("Solvalla lördag"), heading));
        QTest::mouseClick(Data->KnLesinAvd[1], Qt::LeftButton);
        DeliverPendingEvents();
        ASSERT_EQ(StartListLoaded, 1);
        ASSERT_TRUE(Data->windowTitle().contains(heading));
        expectOnTheWorkArea(Data, area);
    }
    {
        SCOPED_TRACE("a window first shown after its caption widened it");
        TReduceraF window;
        window.setWindowTitle(heading);
        window.move(work.left() + work.width() / 4, work.top() + work.height() / 8);
        ASSERT_TRUE(ShowAndWaitUntilActive(&window));
        expectOnTheWorkArea(&window, nullptr);
    }
    {
        SCOPED_TRACE("a start-list window widened by its rows");
        TStartlistaWindow window(6);
        window.FormCreate();
        QString name = QStringLiteral("1 Västerbo");
        while (QFontMetrics(window.h[1]->font()).horizontalAdvance(name) <= work.width())
            name += QStringLiteral(" Dusktodawn");
        HorseNames[6][1] = name;
        HorsePresent[HorseIndex(6, 1)] = 1;
        ASSERT_TRUE(ShowAndWaitUntilActive(&window));
        expectOnTheWorkArea(&window, nullptr);
    }
}

// A box that names a file of a long name with no blank in it ("Filen <path> finns ej.", "Ska
// filen <name> skrivas över?"): every notice and question breaks the name where it reaches the
// box's edge, so that its whole text shows in the box and the box lies on the work area. What
// the box says is the text the program gave it.
TEST_F(SmallScreen, ABoxThatNamesALongFileShowsItsWholeText)
{
    const QString name =
        QStringLiteral("/home/anna/") + QString(239, QLatin1Char('v')) + QStringLiteral(".SV6");
    ASSERT_EQ(name.size(), 254);
    const QString missing = QStringLiteral("Filen ") + name + QStringLiteral(" finns ej.");
    const QString replace = QStringLiteral("Ska filen ") + name + QStringLiteral(" skrivas över?");
    const struct {
        const char* what;
        std::function<void()> show;
        QString text;
        const QStringList& recorded;
    } cases[] = {
        {"a notice", [&missing] { ShowMessage(missing); }, missing, TestDialogs().messages},
        {"an error", [&missing] { ShowErrorMessage(missing); }, missing, TestDialogs().errors},
        {"a Yes/No question", [&replace] { AskYesNo(replace); }, replace, TestDialogs().questions},
        {"an OK/Avbryt question", [&replace] { AskOkCancel(replace); }, replace, TestDialogs().questions},
        {"a question that Escape cancels", [&replace] { AskYesNoEscapeCancels(replace); }, replace,
         TestDialogs().questions},
        {"a question with Avbryt", [&replace] { AskYesNoWithCancelButton(replace); }, replace,
         TestDialogs().questions},
    };
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialogs().Reset();
        TestDialogs().realBoxes = true;
        LookAtWhatOpens(c.show, [&work](QWidget* shown) {
            ASSERT_TRUE(WaitUntilPlaced(shown));
            const auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect room = label->contentsRect();
            const QRect drawn =
                QFontMetrics(label->font()).boundingRect(room, wrap | label->alignment(), label->text());
            EXPECT_TRUE(room.contains(drawn)) << "the text takes " << drawn.width() << " x " << drawn.height()
                                              << ", the label has " << room.width() << " x " << room.height();
            EXPECT_TRUE(shown->rect().contains(label->geometry()));
            const QRect outer = OuterRect(shown->geometry(), shown->frameGeometry());
            EXPECT_TRUE(work.contains(outer)) << "the box at " << outer.x() << "," << outer.y() << ", "
                                              << outer.width() << " x " << outer.height();
        });
        EXPECT_EQ(c.recorded, QStringList{c.text});
    }
}

}  // namespace
