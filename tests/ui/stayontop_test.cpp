// A box or a dialog of the program is never hidden under a window of the program that stays on top
// (the race popups, the start-list windows, the condition windows): while one of those is shown,
// every modal window that the program shows stays on top as well, the window shown last of them,
// and is an ordinary window again once it closes. On a real X server the window manager's own
// stacking (_NET_CLIENT_LIST_STACKING) is read: no window of the program above the box overlaps
// it.

#include <gtest/gtest.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include <X11/extensions/XI2.h>
#include <xcb/xcb.h>

#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ordn.h"
#include "conditions/ui/ovrigavlk.h"
#include "lookatshown.h"
#include "output/ui/skrivaut.h"
#include "platform/ui/dialogs.h"
#include "racedata/ui/racepopups.h"
#include "racedata/ui/startlists.h"
#include "windowmanagerview.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// The user clicks at the place on the screen; returns once the program has had the click, which the
// window manager passes on once it has handled it, and which the program sets aside where a
// modal window blocks the window clicked: a click that came later would reach the window once
// the modal window is gone.
void ClickAndWaitUntilHad(WindowManagerView& wm, QPoint place)
{
    class ReleaseSeen : public QAbstractNativeEventFilter {
    public:
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
        {
            if (type != "xcb_generic_event_t")
                return false;
            // Qt takes the pointer's buttons through the X input extension, as generic events.
            const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
            constexpr int SentFlag = 0x80;
            seen = seen || ((event->response_type & ~SentFlag) == XCB_GE_GENERIC &&
                            event->event_type == XI_ButtonRelease);
            return false;
        }
        bool seen = false;
    } release;
    qApp->installNativeEventFilter(&release);
    wm.Click(place);
    EXPECT_TRUE(QTest::qWaitFor([&] { return release.seen; }, WindowSystemPatience));
    qApp->removeNativeEventFilter(&release);
}

// The user comes to a window, as from a task bar, after the click that opens a modal window and
// before the window system shows it: each modal window's showing waits until the window manager
// has made that window the active one. Does nothing without a window.
class ActivateAsEachModalShows : public QObject {
public:
    ActivateAsEachModalShows(QWidget* window, WindowManagerView& wm) : window_(window), wm_(wm)
    {
        if (window != nullptr)
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && shown->isModal()) {
            const unsigned long window = window_->windowHandle()->winId();
            wm_.Activate(window);
            EXPECT_TRUE(QTest::qWaitFor([&] { return wm_.Active() == window; }, WindowSystemPatience));
        }
        return false;
    }

private:
    QWidget* window_;
    WindowManagerView& wm_;
};

class StayOnTop : public WindowSetTest {
protected:
    static bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    static bool StaysOnTop(const QWidget* window)
    {
        return window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The X window that the window manager knows the window by: its platform window's, which the
    // platform makes anew when the window's place in the layers changes.
    static unsigned long XWindowOf(const QWidget* window)
    {
        return window->windowHandle() ? window->windowHandle()->winId() : 0;
    }

    // A modal window as it stands once the window system has shown and activated it.
    struct SeenModal {
        std::string what;            // its class
        bool staysOnTop;             // as the program has told the window system
        bool overlapsTheOther;       // it lies where the window that stays on top lies
        QStringList above;           // the program's windows that lie above it, on it
        QStringList overThoseOnTop;  // the program's ordinary windows stacked over one on top
    };

    // The program's shown windows that the window manager stacks above modal and that overlap it.
    static QStringList WindowsAboveOn(const WindowManagerView& wm, const QWidget* modal)
    {
        const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
        const qsizetype own = stacking.indexOf(XWindowOf(modal));
        QStringList above;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window != modal && window->isVisible() && window->windowHandle() &&
                stacking.indexOf(XWindowOf(window)) > own &&
                window->frameGeometry().intersects(modal->frameGeometry()))
                above << NameOf(window);
        return above;
    }

    static QString NameOf(const QWidget* window)
    {
        return window->objectName() + QLatin1Char(' ') + window->metaObject()->className();
    }

    static bool StaysOnTopByDesign(const QWidget* window)
    {
        return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The program's shown ordinary windows (the main window) other than the modal one that the
    // window manager stacks over a shown window that stays on top by design, as "ordinary over
    // on top": while a modal window is up those lie just under it, over the window it blocks.
    static QStringList OrdinaryWindowsOverThoseOnTop(const WindowManagerView& wm, const QWidget* modal)
    {
        const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
        const QWidgetList windows = QApplication::topLevelWidgets();
        QStringList over;
        for (const QWidget* onTop : windows) {
            const qsizetype place = stacking.indexOf(XWindowOf(onTop));
            if (!onTop->isVisible() || !StaysOnTopByDesign(onTop))
                continue;
            if (place < 0)
                over << NameOf(onTop) + QStringLiteral(" unknown to the window manager");
            for (const QWidget* other : windows)
                if (other != modal && other->isVisible() && !StaysOnTopByDesign(other) &&
                    stacking.indexOf(XWindowOf(other)) > place)
                    over << NameOf(other) + QStringLiteral(" over ") + NameOf(onTop);
        }
        return over;
    }

    // Runs open, which shows modal windows one after another; each is looked at once the window
    // system has activated it, after act has run on it, and then closed: a question answered
    // "Nej", a dialog cancelled. On X the stacking is read once the window manager has handled
    // what the showing and act asked of it.
    static QList<SeenModal> LookAtEachModal(const std::function<void()>& open, const QWidget* other,
                                            WindowManagerView& wm,
                                            const std::function<void(QWidget* modal)>& act = {})
    {
        QList<SeenModal> seen;
        QPointer<QWidget> last;
        bool looking = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (modal.isNull() || modal == last || looking || !modal->windowHandle())
                return;
            looking = true;
            last = modal;
            SeenModal look{modal->metaObject()->className(), StaysOnTop(modal), false, {}, {}};
            const bool active =
                OnX() ? QTest::qWaitFor([&] { return modal && wm.Active() == XWindowOf(modal); },
                                        WindowSystemPatience)
                      : QTest::qWaitForWindowActive(modal, WindowSystemPatience);
            if (active && modal && act)
                act(modal);
            if (active && modal) {
                // A window manager moves a window to the place the program gave it in its own time.
                look.overlapsTheOther = QTest::qWaitFor(
                    [&] { return modal && other->frameGeometry().intersects(modal->frameGeometry()); },
                    WindowSystemPatience);
                if (OnX() && wm.Sync()) {
                    // The program answers a raise by the window manager once it hears of it;
                    // where it never does, the windows over those on top are what is seen.
                    (void)QTest::qWaitFor(
                        [&] {
                            look.overThoseOnTop = OrdinaryWindowsOverThoseOnTop(wm, modal);
                            return look.overThoseOnTop.isEmpty() || !modal || !wm.Sync();
                        },
                        WindowSystemPatience);
                    if (modal)
                        look.above = WindowsAboveOn(wm, modal);
                } else if (OnX())
                    look.above << QStringLiteral("(the window manager did not answer)");
            }
            seen << look;
            if (auto* box = qobject_cast<QMessageBox*>(modal.data()))
                box->button(QMessageBox::No)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
            looking = false;
        });
        timer.start(0);
        open();
        return seen;
    }

    // The modal window moved so that its top left corner lies at the window's middle, which leaves
    // part of the window uncovered. Returns a place on the screen inside the window's client area
    // that no window of the program covers as the window manager stacks them once it has answered
    // (a window raised with the modal one, the main window, may cover more of it); null when the
    // window system did not move the modal window or nothing of the window shows, which the user
    // could not click either.
    static QPoint UncoverACorner(QWidget* modal, const QWidget* window, WindowManagerView& wm)
    {
        const QPoint corner = window->frameGeometry().center();
        modal->move(corner);
        if (!QTest::qWaitFor([&] { return modal->pos() == corner; }, WindowSystemPatience) || !wm.Sync())
            return {};
        const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
        const qsizetype own = stacking.indexOf(XWindowOf(window));
        QRegion uncovered(window->geometry() & window->screen()->geometry());
        for (const QWidget* other : QApplication::topLevelWidgets())
            if (other != window && other->isVisible() && stacking.indexOf(XWindowOf(other)) > own)
                uncovered -= other->frameGeometry();
        QRect largest;
        for (const QRect& part : uncovered)
            if (part.width() * part.height() > largest.width() * largest.height())
                largest = part;
        return largest.isEmpty() ? QPoint() : largest.center();
    }

    struct WindowOnTop {
        const char* name;
        VForm* window;
    };
    // A race popup, a start-list window and the condition windows.
    static std::vector<WindowOnTop> WindowsOnTop()
    {
        return {{"the popup of race 2", F22},
                {"\"Avd 1\"", Startlista1},
                {"\"Övrigt\"", ovrigavillkor},
                {"\"Gruppvillkor\"", Gruppvillkor},
                {"\"Ordningsföljd\"", Ordningsf}};
    }

    // The window moved to place, once the window system has it there.
    static void MoveAndWait(QWidget* window, QPoint place)
    {
        window->move(place);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == place; }, WindowSystemPatience))
            << window->objectName().toStdString() << " at " << window->pos().x() << ", " << window->pos().y()
            << ", not at " << place.x() << ", " << place.y();
    }

    // The main window in the middle of the work area, wherever the window manager first put it,
    // and the window shown over its middle, where the main window's boxes and dialogs come (a
    // large window there keeps its title bar on the work area); then the main window activated as
    // from a task bar.
    static void ShowOverTheMainWindow(VForm* window, WindowManagerView& wm)
    {
        if (!V65x->isVisible()) {
            ASSERT_TRUE(ShowAndWaitUntilActive(V65x));
        }
        const QRect area = V65x->screen()->availableGeometry();
        ASSERT_NO_FATAL_FAILURE(MoveAndWait(V65x, area.center() - V65x->rect().center()));
        ASSERT_TRUE(ShowAndWaitUntilActive(window));
        ASSERT_NO_FATAL_FAILURE(
            MoveAndWait(window, V65x->frameGeometry().center() - window->rect().center()));
        if (OnX())
            wm.Activate(XWindowOf(V65x));
        else
            WindowSystemActivates(V65x);
        ASSERT_TRUE(WaitUntilReportedActive(V65x));
    }
};

// For each window that stays on top, shown where the main window's boxes and dialogs come: "Hämta
// system" of an unsaved system asks whether to save it and then shows the open dialog, and "Skriva
// ut" shows its modal window. Each stays on top above every window of the program while it is up;
// once closed the window that stays on top is above the main window as before, and "Skriva ut"
// shown modeless is an ordinary window.
TEST_F(StayOnTop, BoxesAndDialogsLieAboveTheWindowsThatStayOnTop)
{
    WindowManagerView wm;
    ASSERT_TRUE(!OnX() || wm.Connected());
    const struct {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> modals;
    } openers[] = {
        {"\"Hämta system\" of an unsaved system",
         [] {
             Mark(1, GroupA, 1);
             Click("Button8");
         },
         {"QMessageBox", "QFileDialog"}},
        {"\"Skriva ut\"", [] { Click("Button3"); }, {"TSkriva"}},
    };
    for (const WindowOnTop& onTop : WindowsOnTop())
        for (const auto& opener : openers) {
            SCOPED_TRACE(std::string(onTop.name) + ", " + opener.name);
            StartClean();
            TestDialogs() = DialogSeam();  // the real boxes and dialogs
            ASSERT_NO_FATAL_FAILURE(ShowOverTheMainWindow(onTop.window, wm));
            const QList<SeenModal> seen = LookAtEachModal(opener.open, onTop.window, wm);
            ASSERT_EQ(seen.size(), qsizetype(opener.modals.size()));
            for (qsizetype i = 0; i < seen.size(); ++i) {
                SCOPED_TRACE(seen[i].what);
                EXPECT_EQ(seen[i].what, opener.modals[i]);
                EXPECT_TRUE(seen[i].staysOnTop);
                EXPECT_TRUE(seen[i].overlapsTheOther) << "not shown where the box comes";
                EXPECT_EQ(seen[i].above.join(QStringLiteral(", ")).toStdString(), "");
                EXPECT_EQ(seen[i].overThoseOnTop.join(QStringLiteral(", ")).toStdString(), "");
            }
            if (OnX()) {
                ASSERT_TRUE(wm.Sync());
                const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");
                EXPECT_GT(stacking.indexOf(XWindowOf(onTop.window)), stacking.indexOf(XWindowOf(V65x)));
            }
        }
    Skriva->Show();
    EXPECT_FALSE(StaysOnTop(Skriva));
}

// While a question or a dialog is up the user comes to a window that stays on top or to the main
// window that the modal window blocks: a click on the part of it that the modal window leaves
// uncovered, its activation from a task bar, or its activation after the click that opens the
// modal window and before the showing. The window manager raises the window it is asked for; no
// window of the program comes over the modal one, and the window that stays on top lies just under
// the modal one, over the main window, also when the user comes to the main window; once the
// modal windows are closed it is on top again.
// "Hämta system" of an unsaved system asks whether to save it and then shows the open dialog.
TEST_F(StayOnTop, NoClickOrActivationBringsAWindowOverABoxOrADialog)
{
    if (!OnX())
        GTEST_SKIP() << "needs a window manager";
    WindowManagerView wm;
    ASSERT_TRUE(wm.Connected());
    enum class Move { Click, TaskBar, BeforeTheShowing };
    const struct {
        const char* name;
        Move move;
        bool toTheMainWindow;
    } moves[] = {{"a click beside the modal window", Move::Click, false},
                 {"an activation from a task bar", Move::TaskBar, false},
                 {"an activation before the showing", Move::BeforeTheShowing, false},
                 {"a click on the main window", Move::Click, true},
                 {"the main window's activation from a task bar", Move::TaskBar, true}};
    for (const WindowOnTop& onTop : WindowsOnTop())
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(onTop.name) + ", " + move.name);
            StartClean();
            TestDialogs() = DialogSeam();  // the real boxes and dialogs
            ASSERT_NO_FATAL_FAILURE(ShowOverTheMainWindow(onTop.window, wm));
            QWidget* window = move.toTheMainWindow ? static_cast<QWidget*>(V65x) : onTop.window;
            const auto act = [&](QWidget* modal) {
                if (move.move == Move::TaskBar) {
                    wm.Activate(XWindowOf(window));
                    return;
                }
                if (move.move != Move::Click)
                    return;
                const QPoint uncovered = UncoverACorner(modal, window, wm);
                if (uncovered.isNull())
                    ADD_FAILURE() << "nothing of the window shows beside the modal window to click";
                else
                    ClickAndWaitUntilHad(wm, uncovered);
            };
            ActivateAsEachModalShows activation(move.move == Move::BeforeTheShowing ? window : nullptr, wm);
            Mark(1, GroupA, 1);
            const QList<SeenModal> seen = LookAtEachModal([] { Click("Button8"); }, onTop.window, wm, act);
            for (const SeenModal& look : seen) {
                SCOPED_TRACE(look.what);
                EXPECT_EQ(look.above.join(QStringLiteral(", ")).toStdString(), "");
                // Each look waits for the window manager's whole patience where it fails.
                ASSERT_EQ(look.overThoseOnTop.join(QStringLiteral(", ")).toStdString(), "");
            }
            ASSERT_EQ(seen.size(), 2);
            ASSERT_TRUE(wm.Sync());
            const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");
            EXPECT_GT(stacking.indexOf(XWindowOf(onTop.window)), stacking.indexOf(XWindowOf(V65x)));
        }
}

// With no window of the program on top, a box stays in its place among the windows: it does not
// stand above the windows of other programs.
TEST_F(StayOnTop, WithNoWindowOnTopABoxIsAnOrdinaryDialog)
{
    ASSERT_TRUE(ShowAndWaitUntilActive(Startlista1));
    Startlista1->hide();
    TestDialogs() = DialogSeam();  // the real box
    bool onTop = true;
    LookAtWhatOpens([] { ShowMessage(QStringLiteral("Klart.")); },
                    [&onTop](QWidget* shown) { onTop = StaysOnTop(shown); });
    EXPECT_FALSE(onTop);
}

}  // namespace
