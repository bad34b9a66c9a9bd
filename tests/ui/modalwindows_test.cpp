// A modal window stays above the window it blocks: the platform records the blocked window as its
// transient parent, and on a real X server the window manager keeps it on top and gives it the
// activation when the blocked window is activated from outside the program, as a task bar does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "activatingdialogs.h"
#include "lookatshown.h"
#include "output/ui/reserv.h"
#include "output/ui/reservinf.h"
#include "output/ui/skrivaut.h"
#include "platform/ui/dialogs.h"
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
        // "Reserver" as the window manager has shown and activated it (Qt counts a transient
        // window active as soon as the window it stands above is).
        if (!QTest::qWaitFor([&] { return wm.Active() == XWindowOf(Reserver); }, WindowSystemPatience))
            return;
        const unsigned long other = wm.OtherProgramsWindow();
        if (!QTest::qWaitFor([&] { return wm.Windows("_NET_CLIENT_LIST").contains(other); },
                             WindowSystemPatience))
            return;
        wm.Activate(other);
        if (!QTest::qWaitFor([&] { return wm.Active() == other; }, WindowSystemPatience))
            return;
        wm.Activate(main);
        // While the focus moves the window manager names no active window.
        if (!QTest::qWaitFor(
                [&] {
                    activeAfter = wm.Active();
                    return activeAfter != other && activeAfter != 0;
                },
                WindowSystemPatience))
            return;
        stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
    });
    Click("Button13");  // returns once "Reserver" is closed
    const unsigned long reserves = XWindowOf(Reserver);
    EXPECT_EQ(activeAfter, reserves) << "the main window: " << main;
    ASSERT_TRUE(stacking.contains(main) && stacking.contains(reserves));
    EXPECT_GT(stacking.indexOf(reserves), stacking.indexOf(main));
}

}  // namespace
