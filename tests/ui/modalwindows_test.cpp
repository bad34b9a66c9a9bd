// A modal window stays above the window it blocks: the platform records the blocked window as its
// transient parent, and on a real X server the window manager keeps it on top and gives it the
// activation when the blocked window is activated from outside the program, as a task bar does,
// and gives it back to the blocked window when it closes.

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "activatingdialogs.h"
#include "grading/ui/ekonomiu.h"
#include "grading/ui/rettar2.h"
#include "lookatshown.h"
#include "output/ui/atgfilin.h"
#include "output/ui/reserv.h"
#include "output/ui/reservinf.h"
#include "output/ui/skrivaut.h"
#include "output/ui/txtfil.h"
#include "platform/ui/dialogs.h"
#include "printpaths.h"
#include "support/coupons.h"
#include "support/marks.h"
#include "windowmanagerview.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class ModalWindows : public WindowSetTest {
protected:
    static QWindow* TransientParentOf(QWidget* window)
    {
        return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    }

    // The X window that the window manager knows the window by: its platform window's. A run
    // puts the window that holds its "Avbryt" on top and takes it down again, and the platform
    // makes such a window's X window anew at its next showing, where QWidget::winId keeps the
    // first one.
    static unsigned long XWindowOf(QWidget* window) { return window->windowHandle()->winId(); }

    // The window that each message box a click shows is transient for, as it stands while the box
    // is open.
    static QList<QWindow*> ClickAndSeeTheBoxes(QAbstractButton* button)
    {
        QList<QWindow*> seen;
        QPointer<QMessageBox> last;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box == last || box->windowHandle() == nullptr)
                return;
            last = box;
            seen.append(box->windowHandle()->transientParent());
        });
        timer.start(0);
        button->click();
        return seen;
    }

    // The grading window, active, with its result graded.
    static void GradedResult()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(Retta2));
        GradeTwoCoupons();
        ASSERT_EQ(Graded, 1);
    }

    // One single row of marked horses, built, for the bet file.
    static void OneSingleRow()
    {
        const int row[] = {0, 3, 1, 7, 12, 5, 2};
        for (int race = 1; race <= PoolRaces; ++race)
            MarkHorse(race, GroupA, row[race]);
        StoreSingleRows(1);
        RoundDate = QStringLiteral("2024-04-14");
    }
};

// Each modal window, opened from the main window or from another modal window, is transient for
// the window that opened it; shown modeless afterwards it is transient for none.
TEST_F(ModalWindows, EachModalWindowIsTransientForTheWindowItBlocks)
{
    V65x->Show();
    ASSERT_NE(V65x->windowHandle(), nullptr);
    Click("Button13");  // "Reserver"
    ASSERT_TRUE(Reserver->isVisible());
    EXPECT_EQ(TransientParentOf(Reserver), V65x->windowHandle());
    WindowSystemActivates(Reserver);
    Reserver->Button1->click();  // "Info", a modal window of its own
    ASSERT_TRUE(Reservinfo->isVisible());
    EXPECT_EQ(TransientParentOf(Reservinfo), Reserver->windowHandle());
    Reservinfo->hide();
    Reserver->hide();

    Click("Button3");  // "Skriva ut"
    ASSERT_TRUE(Skriva->isVisible());
    EXPECT_EQ(TransientParentOf(Skriva), V65x->windowHandle());
    Skriva->hide();
    Skriva->Show();
    EXPECT_EQ(TransientParentOf(Skriva), nullptr);
    EXPECT_EQ(Skriva->windowType(), Qt::Window);
}

// A message box is transient for the window that shows it.
TEST_F(ModalWindows, AMessageBoxIsTransientForTheWindowThatShowsIt)
{
    Reserver->Show();
    WindowSystemActivates(Reserver);
    QWindow* parent = nullptr;
    TestDialogs() = DialogSeam();  // the real box
    LookAtWhatOpens([] { ShowMessage(QStringLiteral("Klart.")); },
                    [&parent](QWidget* shown) {
                        parent = shown->windowHandle()->transientParent();
                        qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)->click();
                    });
    EXPECT_EQ(parent, Reserver->windowHandle());
}

// "Reserver" open, another program's window active, then the main window chosen in a task bar:
// the window manager gives the activation to "Reserver", which stands above the main window,
// and the program goes on where the user left it.
TEST_F(ModalWindows, ATaskBarActivationOfTheMainWindowKeepsTheModalWindowOnTop)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a window manager";
    WindowManagerView wm;
    ASSERT_TRUE(wm.Connected());
    TestDialogs() = DialogSeam();  // "Reserver" runs modally, as in the program
    V65x->Show();
    ASSERT_TRUE(WaitUntilActive(V65x));
    const unsigned long main = XWindowOf(V65x);
    unsigned long activeAfter = 0;
    QList<unsigned long> stacking;
    QTimer::singleShot(0, V65x, [&] {
        const auto close = qScopeGuard([] { Reserver->hide(); });
        // Each step waits until the window manager and the program have made what it asked: an
        // activation asked for before the program has taken the one before may be lost.
        // "Reserver" as the window manager has shown and activated it (Qt counts a transient
        // window active as soon as the window it stands above is).
        if (!QTest::qWaitFor(
                [&] {
                    return wm.Active() == XWindowOf(Reserver) &&
                           QGuiApplication::focusWindow() == Reserver->windowHandle();
                },
                WindowSystemPatience))
            return;
        const unsigned long other = wm.OtherProgramsWindow();
        if (!QTest::qWaitFor([&] { return wm.Windows("_NET_CLIENT_LIST").contains(other); },
                             WindowSystemPatience))
            return;
        wm.Activate(other);
        if (!QTest::qWaitFor(
                [&] { return wm.Active() == other && QGuiApplication::focusWindow() == nullptr; },
                WindowSystemPatience))
            return;
        wm.Activate(main);
        // While the focus moves the window manager names no active window, or the main window
        // before the window standing above it.
        const bool reservesActive = QTest::qWaitFor(
            [&] {
                activeAfter = wm.Active();
                return activeAfter == XWindowOf(Reserver);
            },
            WindowSystemPatience);
        if (reservesActive && wm.Sync())
            stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
    });
    Click("Button13");  // returns once "Reserver" is closed
    const unsigned long reserves = XWindowOf(Reserver);
    EXPECT_EQ(activeAfter, reserves) << "the main window: " << main;
    ASSERT_TRUE(stacking.contains(main) && stacking.contains(reserves));
    EXPECT_GT(stacking.indexOf(reserves), stacking.indexOf(main));
}

// A question or a notice right after a file dialog, before the window system has given the
// activation back to the window that opened the dialog: the box stands above that window, and once
// it is answered that window is the active one again, above the main window, and shows what it
// showed before, also when the user comes to it. For each window that saves into a file: "Ja" to
// replacing the file, and a save into a missing folder; and a file to open that is missing. On a
// real X server the window manager's own account of the active window and of the stacking is read.
TEST_F(ModalWindows, ABoxAfterAFileDialogStaysOnTheWindowThatOpenedIt)
{
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    WindowManagerView wm;
    ASSERT_TRUE(!onX || wm.Connected());
    // Another program's window, for the user to go to and come back from: managed, and given
    // the activation that the window manager may give a new window before the program's windows
    // are shown.
    const unsigned long other = onX ? wm.OtherProgramsWindow() : 0;
    if (onX) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wm.Windows("_NET_CLIENT_LIST").contains(other); },
                                    WindowSystemPatience));
        wm.Activate(other);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wm.Active() == other; }, WindowSystemPatience));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto nothing = [] { return QString(); };
    const struct {
        const char* name;
        VForm* window;
        std::function<void()> prepare;  // the window's content; the window shown and active
        QAbstractButton* button;
        const char* file;
        std::function<QString()> state;  // what the window's activation would change
    } savers[] = {
        {"grading window, \"Spara omgången\"", Retta2, GradedResult, Retta2->Button9, "omgång.SV6",
         GradingState},
        {"grading window, \"Textfil\"", Retta2, GradedResult, Retta2->Button7, "resultat.txt", GradingState},
        {"\"ATG-fil\"", ATGFilform, OneSingleRow, ATGFilform->Button1, "system.xml", nothing},
        {"\"Textfil\", \"Spara\"", Textfil, [] {}, Textfil->Spara, "rapport.txt", nothing},
        {"\"Ekonomi\", \"Spara\"", Ekonomi, [] {}, Ekonomi->Button3, "kassa.eko", nothing},
    };
    struct Case {
        std::string name;
        VForm* window;
        std::function<void()> prepare;
        QAbstractButton* button;
        QString chosen;  // the name given in the file dialog
        bool replaces;   // saved into once before: the save asks before replacing it
        std::function<QString()> state;
    };
    std::vector<Case> cases;
    for (const auto& s : savers) {
        const QString file = QString::fromUtf8(s.file);
        cases.push_back({std::string(s.name) + ", \"Ja\" to replacing the file", s.window, s.prepare,
                         s.button, dir.filePath(file), true, s.state});
        cases.push_back({std::string(s.name) + ", into a missing folder", s.window, s.prepare, s.button,
                         dir.filePath(QStringLiteral("saknad mapp/") + file), false, s.state});
    }
    cases.push_back({"\"Textfil\", \"Hämta\" of a missing file", Textfil, [] {}, Textfil->Button2,
                     dir.filePath(QStringLiteral("saknas.txt")), false, nothing});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartClean();
        if (!V65x->isVisible()) {
            ASSERT_TRUE(ShowAndWaitUntilActive(V65x));
        }
        c.prepare();
        if (!c.window->isVisible()) {
            ASSERT_TRUE(ShowAndWaitUntilActive(c.window));
        }
        if (c.replaces) {
            TestDialogs().fileNames.push_back(c.chosen);
            c.button->click();
            ASSERT_TRUE(TestDialogs().questions.isEmpty() && TestDialogs().errors.isEmpty());
        }
        const QString before = c.state();

        TestDialogs().Reset();
        TestDialogs().activating = true;  // the file dialog takes the activation, given back later
        TestDialogs().realBoxes = true;
        TestDialogs().fileNames.push_back(c.chosen);
        TestDialogs().answers.push_back(true);
        const QList<QWindow*> blockedByBoxes = ClickAndSeeTheBoxes(c.button);
        ASSERT_FALSE(blockedByBoxes.isEmpty());
        for (const QWindow* blocked : blockedByBoxes)
            EXPECT_EQ(blocked, c.window->windowHandle());
        if (onX) {
            // The window manager gives the activation to a window once the last box has gone: a
            // box answered before the look above saw it is no window to wait for.
            const unsigned long opener = XWindowOf(c.window);
            const unsigned long main = XWindowOf(V65x);
            unsigned long activeAfter = 0;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    activeAfter = wm.Active();
                    return activeAfter == opener || activeAfter == main;
                },
                WindowSystemPatience))
                << "active: " << activeAfter;
            EXPECT_EQ(activeAfter, opener) << "the main window: " << main;
            const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");
            EXPECT_GT(stacking.indexOf(opener), stacking.indexOf(main));
            // The user goes to another program and comes back to the window through a task bar.
            // The window is active already, so asking for it alone brings no new activation to
            // wait for: each step waits until the window manager and the program have made it.
            wm.Activate(other);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return wm.Active() == other && QGuiApplication::focusWindow() == nullptr; },
                WindowSystemPatience));
            wm.Activate(opener);
            ASSERT_TRUE(WaitUntilReportedActive(c.window));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(c.state().toStdString(), before.toStdString());
    }
}

}  // namespace
