#pragma once
// The window tests of activation: each dialog, question and notice takes the activation from the
// active window, as a shown one does, and the window gets it back at the event loop's next pass.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>

#include "pdfprinting.h"
#include "platform/ui/dialogs.h"
#include "windowsystem.h"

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
