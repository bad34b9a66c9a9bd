// Windows shown and made active one after the other without an event loop, as the print tests
// do, leave their activation and focus changes queued. The fixture's reset delivers them before
// it resets the tables and windows, so that none reaches the next test's run: the grading
// window's payout fields, reset to their start text without a commit, would otherwise take the
// focus and lose it in the middle of that run and store their 0 over the payout the user typed.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "grading/gradinginputs.h"
#include "grading/ui/chanser.h"
#include "model/notify.h"
#include "pdfprinting.h"
#include "printpaths.h"

namespace {

class QueuedEventsTest : public PdfPrintingTest {};

TEST_F(QueuedEventsTest, ActivationsLeftQueuedBeforeTheResetDoNotReachTheNextChanceRun)
{
    // As the print tests do: the grading window prints into the file of its choice, then
    // another window is shown; each is told it is active, with no event loop.
    const std::vector<PrintPath> paths = EveryPrintPath();
    for (const PrintPath& grading : paths) {
        if (grading.window != Retta2)
            continue;
        for (const PrintPath& next : paths) {
            if (next.window == Retta2)
                continue;
            StartClean();
            grading.prepare();
            ShowActive(Retta2);
            ChoosePrinterFile(grading.printerButton, pdf_);
            grading.print();
            next.prepare();
            ShowActive(next.window);
        }
    }
    StartClean();  // as the next test starts

    for (int race = 1; race <= 6; ++race) {
        Mark(race, GroupA, 1);
        ReductionPoints[HorseIndex(race, 1)] = 100;
        SetRaceWinner(race, 1);
    }
    ChanceSystemRows = 1;
    Events::ChanceSystemRowsChanged.Emit();
    Chans->Show();
    QApplication::setActiveWindow(Chans);
    QTest::mouseClick(Chans->Utd7Edit, Qt::LeftButton);
    QTest::keyClick(Chans->Utd7Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Chans->Utd7Edit, QStringLiteral("1000"));
    QTest::mouseClick(Chans->Button2, Qt::LeftButton);

    EXPECT_EQ(PayoutPerHits[2], 1000);
    EXPECT_EQ(Chans->Lverde7->text(), QStringLiteral("100000"));
}

}  // namespace
