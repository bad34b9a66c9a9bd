#pragma once
// Waits for what a real window system does with a window after the program asked: on an X
// server the window manager frames, places and activates a window in its own time, so a test
// that measures a window or types into it waits for that first. Offscreen it is done at the
// event loop's next pass: the offscreen platform queues its activation of a shown window too.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>

#include <qpa/qwindowsysteminterface.h>

#include "platform/ui/form.h"

// Long enough for a window manager on a loaded machine: the wait ends only a hung test.
constexpr int WindowSystemPatience = 60000;

// Until the window system shows the window where it placed it, in its frame: on X, the
// window manager maps a window only once it has framed it and told it its place.
inline bool WaitUntilPlaced(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, WindowSystemPatience);
}

// Until the window system reports the window as the active one, where keys reach it.
inline bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, WindowSystemPatience);
}

// The window system's moves as the platform reports them to the program, each delivered at once.
// The tests also take the activation where the platform has no part in it (the seam's dialogs,
// the fixtures' ends: QApplication::setActiveWindow), where the platform's focus window stays as
// it was and Qt tells its widgets nothing of a platform report that leaves it so; the widgets
// then follow the report as they follow every other one.

// Another program takes the activation: the application's state turns inactive, and then no
// window of the program is active (a window of another program has the focus).
inline void AnotherProgramTakesActivation()
{
    using Delivery = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleApplicationStateChanged<Delivery>(Qt::ApplicationInactive);
    QWindowSystemInterface::handleWindowActivated<Delivery>(nullptr);
    QApplication::setActiveWindow(nullptr);
}

// The window system makes window the active window, as after a click on it: the program is
// active again where another program had the activation.
inline void WindowSystemActivates(QWidget* window)
{
    using Delivery = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleApplicationStateChanged<Delivery>(Qt::ApplicationActive);
    QWindowSystemInterface::handleWindowActivated<Delivery>(window->windowHandle(),
                                                            Qt::ActiveWindowFocusReason);
    QApplication::setActiveWindow(window);
}

// Until the platform has reported window as the active one. A window manager answers the
// program's showing of a window, and the hiding of the active one, in its own time: a move that
// a test makes before the answer has come is undone by it. The moves made here set the
// platform's focus window too, so a test waits only where no move of its own put it there.
inline bool WaitUntilReportedActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); },
                           WindowSystemPatience);
}

// The hidden window shown by the user's step (show: the click that opens it) and active once the
// window system has answered that showing, as it answers every showing; only then does the window
// show what the user sees, for the answer runs its activation handler. A test that read the
// window or changed the tables before the answer would race it, and an activation sent by hand
// would be followed by the window system's own. An earlier step may have left the platform's
// focus window on this very window (an answer that came after the window was hidden): another
// program takes the activation first, so that only the answer to this showing ends the wait. A
// window manager answers in the order it was asked, so its answers to every earlier showing and
// hiding have come by then too.
[[nodiscard]] inline ::testing::AssertionResult ShowAndWaitUntilActive(QWidget* window,
                                                                       const std::function<void()>& show)
{
    const std::string name = window->objectName().toStdString();
    if (window->isVisible())
        return ::testing::AssertionFailure() << name << " is shown already: no showing to wait for";
    QCoreApplication::processEvents();
    AnotherProgramTakesActivation();
    show();
    if (!window->isVisible())
        return ::testing::AssertionFailure() << name << " was not shown";
    if (!WaitUntilReportedActive(window))
        return ::testing::AssertionFailure() << "the window system did not activate " << name;
    return ::testing::AssertionSuccess();
}

// The hidden window shown as the program shows it (VForm::Show), and active once the window
// system has answered.
[[nodiscard]] inline ::testing::AssertionResult ShowAndWaitUntilActive(VForm* window)
{
    return ShowAndWaitUntilActive(window, [window] { window->Show(); });
}

// The user comes to the window: a hidden one is shown, and active once the window system has
// answered the showing; one shown already is activated anew, as when the user comes to it from
// another window of the program.
[[nodiscard]] inline ::testing::AssertionResult UserActivates(VForm* window)
{
    if (!window->isVisible())
        return ShowAndWaitUntilActive(window);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    return ::testing::AssertionSuccess();
}
