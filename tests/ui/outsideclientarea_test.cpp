// Controls that the windows keep outside their client area, the dummy race slot's above all, stay
// out of sight and out of the mouse's reach however wide a window grows: a caption widens its
// window to fit, and a start-list import or a loaded file brings a caption of any length.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "model/variabl.h"
#include "platform/ui/kit.h"
#include "racedata/ui/datavisa.h"
#include "support/startlists.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// Wide enough for every window to reach past its dummy race slot (the race-data window's ends at
// 990 pixels) where the screen has the room.
constexpr int WideWindow = 1100;

// The widest window that the screen's work area takes without scrolling it, a frame's margin left.
int WidestUnscrolled()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() - 50;
}

// A caption of that beginning and end, with a heading between them that makes its title bar
// need at least that many pixels.
QString HeadingForCaptionWiderThan(const QString& before, const QString& after, int pixels)
{
    QString heading = QStringLiteral("Solvalla lördag");
    QWidget probe;
    for (;;) {
        probe.setWindowTitle(before + heading + after);
        if (TitleBarWidthFor(&probe) >= pixels)
            return heading;
        heading += QStringLiteral(" med guldlopp");
    }
}

class OutsideClientArea : public WindowSetTest {
protected:
    static QString NameOf(const QWidget* control)
    {
        const auto* label = qobject_cast<const QLabel*>(control);
        return QStringLiteral("%1 %2 \"%3\"")
            .arg(QString::fromLatin1(control->window()->metaObject()->className()), control->objectName(),
                 label ? label->text() : QString());
    }

    // The controls of the shown window that show some of themselves, and all of it outside area.
    static QStringList ShownOutside(QWidget* window, QRect area)
    {
        QStringList shown;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QRect seen = control->visibleRegion().boundingRect();
            if (control->isVisible() && !seen.isEmpty() &&
                !area.intersects(seen.translated(control->mapTo(window, QPoint(0, 0)))))
                shown << NameOf(control);
        }
        return shown;
    }

    // The controls that a click outside area would reach, looked up as the window system's
    // clicks are, every few pixels.
    static QStringList ReachedOutside(QWidget* window, QRect area)
    {
        QStringList reached;
        constexpr int Step = 4;
        for (int x = 0; x < window->width(); x += Step)
            for (int y = 0; y < window->height(); y += Step)
                if (const QWidget* control = window->childAt(x, y); control && !area.contains(x, y))
                    reached << NameOf(control);
        reached.removeDuplicates();
        return reached;
    }

    // The race-data window shown after its caption has widened it past the dummy race slot.
    static void ShowWidenedDataWindow()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(Data));
        ASSERT_TRUE(WaitUntilPlaced(Data));
        DeliverPendingEvents();
        ASSERT_GT(Data->width(), Data->Panel[RaceSlots][1]->mapTo(Data, QPoint(0, 0)).x() + 120)
            << Data->windowTitle().toStdString() << ": " << Data->width() << " pixels";
    }

    static QList<int> DummyRaceMarks()
    {
        QList<int> marks;
        for (const auto& group : HorseGroups[RaceSlots])
            for (const byte mark : group)
                marks << mark;
        return marks;
    }

    // A click through the window system on each group box of the dummy race's first two horses
    // leaves every mark of the dummy race as it was; nothing of the race shows.
    static void ExpectTheDummyRaceOutOfReach(QRect clientArea)
    {
        const QList<int> marks = DummyRaceMarks();
        for (int horse = 1; horse <= 2; ++horse)
            for (int group = GroupA; group <= GroupD; ++group) {
                QLabel* box = Data->R[RaceSlots][group][horse];
                const QPoint centre = box->mapTo(Data, box->rect().center());
                QTest::mouseClick(Data->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
            }
        DeliverPendingEvents();
        EXPECT_EQ(DummyRaceMarks(), marks);
        EXPECT_EQ(ShownOutside(Data, clientArea).join(QLatin1String(", ")).toStdString(), "");
        EXPECT_EQ(ReachedOutside(Data, clientArea).join(QLatin1String(", ")).toStdString(), "");
    }
};

// Each window made wide shows and takes nothing right of where it stood: whatever it keeps
// beyond (a dummy race slot's marks, points, streck and counts) stays hidden, and so does what
// it keeps below.
TEST_F(OutsideClientArea, AWindowMadeWiderShowsAndTakesNothingBeyondItsControls)
{
    QStringList found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<VForm*>(top);
        if (!window)
            continue;
        // The area as the window shows itself, whatever size an earlier showing left it at: shown
        // and active first, for the activation fits a start-list window to the rows it shows.
        const int width = window->width();
        ASSERT_TRUE(UserActivates(window));
        const QRect area = window->rect();
        window->setFixedWidth(std::max(area.width(), std::min(WideWindow, WidestUnscrolled())));
        DeliverPendingEvents();
        found << ShownOutside(window, area) << ReachedOutside(window, area);
        window->hide();
        window->setFixedWidth(width);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The caption of a start-list import ("Startlistor, streck och odds för <game> <heading>
// <date>") and a caption from a loaded file, each long enough to widen the race-data window past
// its dummy race slot: the window shows the caption whole, and the dummy race slot neither shows
// nor takes a click.
TEST_F(OutsideClientArea, ALongRaceDataCaptionShowsNoControlOfTheDummyRace)
{
    constexpr int WidePastTheDummyRace = 1050;
    if (WidestUnscrolled() < WidePastTheDummyRace)
        GTEST_SKIP() << "the screen is too narrow for a window wider than its dummy race slot";
    const QRect clientArea(0, 0, 758, 559);
    const int width = Data->width();
    const auto restoreWidth = qScopeGuard([width] {
        Data->hide();
        Data->setWindowTitle(QStringLiteral("Startlistor, streck och odds"));
        Data->setFixedWidth(width);
    });
    {
        SCOPED_TRACE("a start list taken in");
        RoundDate = QStringLiteral("2026-12-12");
        const QList<std::array<QString, 3>> horses = {
            {QStringLiteral("Alfa Boy"), QStringLiteral("12,34%"), QStringLiteral("3,45")},
            {QStringLiteral("Beta Girl"), QStringLiteral("87,66%"), QStringLiteral("1,25")}};
        const QString heading =
            HeadingForCaptionWiderThan(QStringLiteral("Startlistor, streck och odds för V65 "),
                                       QStringLiteral(" 2026-12-12"), WidePastTheDummyRace);
        QGuiApplication::clipboard()->setText(
            ChromePage(1, horses).replace(QStringLiteral("Solvalla lördag"), heading));
        Data->KnLesinAvd[1]->click();
        ASSERT_EQ(StartListLoaded, 1);
        ASSERT_TRUE(Data->windowTitle().contains(heading));
        ShowWidenedDataWindow();
        ExpectTheDummyRaceOutOfReach(clientArea);
    }
    {
        SCOPED_TRACE("a system loaded");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        StartClean();
        Data->setFixedWidth(width);
        MarkOneAHorsePerRace();
        const QString heading = HeadingForCaptionWiderThan(QStringLiteral("Startlistor, streck och odds "),
                                                           QString(), WidePastTheDummyRace);
        DataFormCaption = QStringLiteral("Startlistor, streck och odds ") + heading;
        TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("lang")));
        Click("Button9");
        StartClean();
        TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("lang.SV6")));
        Click("Button8");
        ASSERT_TRUE(TestDialogs().messages.isEmpty()) << TestDialogs().messages.join(' ').toStdString();
        ASSERT_EQ(Data->windowTitle(), DataFormCaption);
        ShowWidenedDataWindow();
        ExpectTheDummyRaceOutOfReach(clientArea);
    }
}

}  // namespace
