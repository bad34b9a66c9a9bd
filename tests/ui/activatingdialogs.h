#pragma once
// The window tests of activation: each dialog, question and notice takes the activation from the
// active window, as a shown one does, and the window gets it back at the event loop's next pass.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <qpa/qwindowsysteminterface.h>
#include <QWidget>
#include <QWindow>

#include "pdfprinting.h"
#include "platform/ui/dialogs.h"
#include "windowsystem.h"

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

class ActivatingDialogsTest : public PdfPrintingTest {
protected:
    void SetUp() override
    {
        PdfPrintingTest::SetUp();
        TestDialogs().activating = true;
    }
    void TearDown() override
    {
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        PdfPrintingTest::TearDown();
    }

    // A click, and the event loop's next pass, where the window gets back the activation that a
    // dialog of the click took.
    static void ClickAndWait(QAbstractButton* button)
    {
        button->click();
        QCoreApplication::processEvents();
    }
};
