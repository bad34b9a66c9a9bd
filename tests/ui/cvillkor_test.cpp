/*
 * Drives the chance/points condition window (Chansvillkor) and the order window (Ordningsf)
 * through their widgets and checks the global arrays and flags they write. CondPoints is indexed
 * race, start number and condition number, and ScrollBar1 chooses which condition the window
 * shows. Several tests fill the arrays before Open, so the shown window starts from that state.
 * Constructed then sets CouponsBuilt and ResultsStaleShown, so a later check can tell whether an
 * action reset the built system. Dialog answers and file names are queued on TestDialogs(); an
 * empty queue acts as No or Cancel.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "conditions/pointsedit.h"
#include "conditions/pointsfile.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/ordn.h"
#include "model/notify.h"
#include "platform/textfile.h"
#include "support/wholefile.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class PointsWindow : public WindowSetTest {
protected:
    // Rows run over races 1 to 7, with 7 the dummy race slot, and columns over start numbers 1 to
    // StartNumbers.
    static VSpinEdit* Edit(int race, int horse) { return Chansvillkor->vch[race][horse]; }
    static QColor EditColour(int race, int horse)
    {
        // The Base colour is the state the tests read: white when marked without points, teal when
        // unmarked, and yellow or magenta when marked with points, depending on the group.
        return Edit(race, horse)->palette().color(QPalette::Base);
    }
    // Setting the inner line edit's text makes the spin edit react as to typing, without key
    // events; the shown text is not rewritten until interpretText runs.
    static void Type(VSpinEdit* edit, const QString& text) { edit->findChild<QLineEdit*>()->setText(text); }

    // A constructed system whose labels a reset would change.
    static void Constructed()
    {
        // Both flags are checked after an action: CouponsBuilt falling to 0 shows that the action
        // counted as a change of the system.
        CouponsBuilt = CouponsSaved = 1;
        ResultsStaleShown = 0;
    }

    // Shows the window, active once the window system has answered the showing.
    static void Open() { ASSERT_TRUE(ShowAndWaitUntilActive(Chansvillkor)); }
};

TEST_F(PointsWindow, TypedPointsAreLimitedStoredAndColoured)
{
    Open();
    Mark(2, GroupB, 3);
    EXPECT_EQ(EditColour(2, 3), QColor(255, 255, 255));  // marked, no points
    EXPECT_EQ(EditColour(2, 4), QColor(0, 170, 170));    // not marked
    // 150 is above the limit, so the stored point becomes 100 while the edit still holds the typed
    // 150 until it is left.
    Type(Edit(2, 3), QStringLiteral("150"));
    EXPECT_EQ(CondPoints[2][3][1], 100);
    EXPECT_EQ(EditColour(2, 3), QColor(255, 255, 0));
    EXPECT_EQ(Chansvillkor->Hogstaverde->text(), QStringLiteral("100"));
    EXPECT_EQ(Chansvillkor->L[1]->text(), QStringLiteral("2"));
    EXPECT_TRUE(Chansvillkor->L[1]->isVisibleTo(Chansvillkor));
    // interpretText rewrites the text from the stored value, so 150 becomes 100 only now.
    Edit(2, 3)->interpretText();  // leaving the edit
    EXPECT_EQ(Edit(2, 3)->text(), QStringLiteral("100"));
    // Empty text stores 0, which brings back the colour of a marked horse without points.
    Type(Edit(2, 3), QString());
    EXPECT_EQ(CondPoints[2][3][1], 0);
    EXPECT_EQ(EditColour(2, 3), QColor(255, 255, 255));
}

// The edits of the dummy race slot 7 lie outside the window with their values: Tab from the last
// edit of race 6 goes on to a control the user sees, and what is typed there reaches no point of
// race slot 7 (which would count in every row).
TEST_F(PointsWindow, TabFromTheLastRaceSkipsTheUnseenRaceSlot)
{
    // The point is set before Open so that the unseen edit of race slot 7, start number 1, holds
    // 5; the end of the test checks that it kept it.
    CondPoints[7][1][1] = 5;
    Open();
    QApplication::setActiveWindow(Chansvillkor);
    Edit(6, StartNumbers)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Edit(6, StartNumbers)->hasFocus());
    // The key goes through the event system, so the window's own tab order decides where focus
    // lands.
    SendKey(Edit(6, StartNumbers), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    for (int h = 1; h <= StartNumbers; ++h)
        EXPECT_NE(next, Edit(7, h)) << "start number " << h;
    // Backspace and then "4" and "0" go to whatever took focus; Qt::Key_0 plus the digit value
    // gives Key_4 and Key_0, since the digit key codes are consecutive.
    SendKey(next, Qt::Key_Backspace);
    for (const QChar digit : QStringLiteral("40")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QCoreApplication::sendEvent(next, &press);
    }
    EXPECT_EQ(CondPoints[7][1][1], 5);
    for (int h = 2; h <= StartNumbers; ++h)
        EXPECT_EQ(CondPoints[7][h][1], 0) << "start number " << h;
    EXPECT_EQ(Edit(7, 1)->text(), QStringLiteral("5"));
}

TEST_F(PointsWindow, MarkingWhileOpenRecolours)
{
    Open();
    // The point is written directly, so ShowPointsCondition is needed to bring it into the edits
    // before marking.
    CondPoints[4][6][1] = 20;
    Chansvillkor->ShowPointsCondition();
    Mark(4, GroupA, 6);
    // Marked in group A with 20 points gives magenta, where group B with points gave yellow in the
    // first test.
    EXPECT_EQ(EditColour(4, 6), QColor(255, 0, 255));
    EXPECT_EQ(Chansvillkor->Legstaverde->text(), QStringLiteral("20"));
    Mark(4, GroupA, 6);  // unmarked again
    EXPECT_EQ(EditColour(4, 6), QColor(0, 170, 170));
}

TEST_F(PointsWindow, BrowsingConditionsChangesNothing)
{
    CondPoints[1][1][2] = 30;
    CondSumMax[2] = 700;
    Open();
    Constructed();
    // Moving the scroll bar shows condition 2 from the arrays without writing anything back.
    Chansvillkor->ScrollBar1->setValue(2);
    EXPECT_EQ(Chansvillkor->LVnr->text(), QStringLiteral("Villkor nr 2"));
    EXPECT_EQ(Edit(1, 1)->text(), QStringLiteral("30"));
    // The edit shows 600 while CondSumMax[2] holds 700, and the next checks prove the shown 600 is
    // not stored.
    EXPECT_EQ(Chansvillkor->SEMax->text(), QStringLiteral("600"));
    Chansvillkor->ScrollBar1->setValue(1);
    EXPECT_EQ(CondSumMax[2], 700);
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_EQ(ResultsStaleShown, 0);

    // The value is written after Open so that only showing condition 3 can clip it.
    CondPoints[2][2][3] = 150;  // more than a point may be, as a system file may hold it
    Chansvillkor->ScrollBar1->setValue(3);
    // Showing the condition clips the stored point to 100, yet CouponsBuilt stays 1, so the clip
    // is not counted as a change.
    EXPECT_EQ(CondPoints[2][2][3], 100);
    EXPECT_EQ(CouponsBuilt, 1);
}

TEST_F(PointsWindow, SwitchesModesAndBounds)
{
    Open();
    Constructed();
    // Switching the sum condition on changes the system, so CouponsBuilt drops to 0, and both
    // windows' active counters show 1.
    Chansvillkor->CBSummaaktiv->click();
    EXPECT_EQ(CondSumActive[1], 1);
    EXPECT_EQ(Chansvillkor->Laktiva->text(), QStringLiteral("aktiva: 1 st"));
    EXPECT_EQ(V65x->Lvchvlk->text(), QStringLiteral("1"));
    EXPECT_EQ(CouponsBuilt, 0);
    // Mode 0 shows SummastatusT in place of SummastatusK.
    Chansvillkor->Button10->click();
    EXPECT_EQ(CondSumMode[1], 0);
    EXPECT_TRUE(Chansvillkor->SummastatusT->isVisibleTo(Chansvillkor));
    EXPECT_FALSE(Chansvillkor->SummastatusK->isVisibleTo(Chansvillkor));
    // The stored minimum is held at 600, while the edit keeps the typed 650.
    Type(Chansvillkor->SEMin, QStringLiteral("650"));
    EXPECT_EQ(CondSumMin[1], 600);
    EXPECT_EQ(Chansvillkor->SEMin->text(), QStringLiteral("650"));
    // An empty maximum is refused and the edit puts back 100.
    Chansvillkor->Editmax->setText(QString());
    EXPECT_EQ(Chansvillkor->Editmax->text(), QStringLiteral("100"));
    Chansvillkor->Editmax->setText(QStringLiteral("250"));
    EXPECT_EQ(CondProdMaxMantissa[1], 250);
    // Hnollor[1] sets the product maximum's exponent to 3, next to the mantissa 250.
    Chansvillkor->Hnollor[1]->click();
    EXPECT_EQ(CondProdMaxExp[1], 3);
}

TEST_F(PointsWindow, RescaleUndoAndBrowsingDisablesUndo)
{
    // Three horses with one point each sum to 3, so scaling to 100 gives each 100/3, truncated to
    // 33, and a race sum of 99.
    for (int h = 1; h <= 3; ++h)
        CondPoints[3][h][1] = 1;
    Open();
    Chansvillkor->KnappS100->click();
    EXPECT_EQ(Edit(3, 1)->text(), QStringLiteral("33"));
    EXPECT_EQ(Chansvillkor->LabelS[3]->text(), QStringLiteral("99"));
    EXPECT_EQ(Chansvillkor->Edit1->text(), QStringLiteral("Summa 100"));
    ASSERT_TRUE(Chansvillkor->KnappAngra->isEnabled());
    // Undo puts back the points from before the rescale and then disables itself.
    Chansvillkor->KnappAngra->click();
    EXPECT_EQ(CondPoints[3][1][1], 1);
    EXPECT_FALSE(Chansvillkor->KnappAngra->isEnabled());
    Chansvillkor->KnappS100->click();
    // Browsing after a rescale drops the undo, so the rescale cannot be undone on another
    // condition.
    Chansvillkor->ScrollBar1->setValue(5);
    EXPECT_FALSE(Chansvillkor->KnappAngra->isEnabled());
    Chansvillkor->Button17->click();
    EXPECT_EQ(Chansvillkor->LabelS[7]->text(), QStringLiteral("120"));
}

TEST_F(PointsWindow, PointsFileRoundTripAndRefusedFiles)
{
    QTemporaryDir dir;
    for (int h = 1; h <= StartNumbers; ++h)
        CondPoints[5][h][1] = static_cast<byte>(h * 6);
    PointsCondNames[1] = QStringLiteral("Spara mig");
    Open();
    // The file name is queued for the save dialog; the saved file gets the .str extension in place
    // of .txt.
    TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("mitt.txt")));
    Chansvillkor->Button6->click();
    const QString saved = dir.filePath(QStringLiteral("mitt.str"));
    ASSERT_TRUE(QFile::exists(saved));

    // The load goes into condition 12, which the scroll bar now shows, not into condition 1 where
    // the file came from.
    Chansvillkor->ScrollBar1->setValue(12);
    // Given without an extension, the name is read as mitt.str.
    TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("mitt")));
    Chansvillkor->Button7->click();
    Chansvillkor->Button7->click();  // cancelled: the dialog proposed the file read
    // The third proposed name, that of the cancelled load, is the file read last.
    EXPECT_EQ(TestDialogs().proposedNames.value(2), saved);
    EXPECT_EQ(CondPoints[5][15][12], 90);
    EXPECT_EQ(Chansvillkor->Edit1->text(), QStringLiteral("Spara mig"));
    EXPECT_EQ(Edit(5, 15)->text(), QStringLiteral("90"));

    QStringList lines = *WholeFileLines(saved);
    // A value of 300 at that line makes the file one the load refuses as a whole.
    lines[3] = QStringLiteral("300");
    const QString bad = dir.filePath(QStringLiteral("fel.str"));
    ASSERT_TRUE(WriteTextLines(bad, lines));
    // This point proves that the refused load left condition 12 untouched.
    CondPoints[1][4][12] = 9;
    TestDialogs().fileNames.push_back(bad);
    Chansvillkor->Button7->click();
    EXPECT_EQ(TestDialogs().messages.value(0), QStringLiteral("Strecken kunde inte läsas in."));
    EXPECT_EQ(CondPoints[1][4][12], 9);

    TestDialogs().fileNames.push_back(dir.filePath(QStringLiteral("saknas.str")));
    Chansvillkor->Button7->click();
    EXPECT_EQ(TestDialogs().messages.value(1),
              QStringLiteral("Filen %1 finns ej.").arg(dir.filePath(QStringLiteral("saknas.str"))));

    TestDialogs().fileNames.push_back(saved);
    // No answer is queued, so the overwrite question is answered No and the file stays as it was.
    Chansvillkor->Button6->click();  // asked, answered No: the file stays
    EXPECT_EQ(TestDialogs().questions.value(0), QStringLiteral("Ska filen mitt.str skrivas över?"));

    // The folder does not exist, so the write fails and an error is shown instead of a message.
    const QString unwritable = dir.filePath(QStringLiteral("saknad mapp/v.str"));
    TestDialogs().fileNames.push_back(unwritable);
    Chansvillkor->Button6->click();
    EXPECT_EQ(TestDialogs().errors.value(0), QStringLiteral("Filen %1 kunde inte skrivas.").arg(unwritable));
}

TEST_F(PointsWindow, ClearAllAsksFirst)
{
    CondPoints[1][1][9] = 5;
    CondSumActive[9] = 1;
    // The active count is recomputed so that the window shows one active condition before
    // clearing.
    RecountActivePointsConds();
    Open();
    // With no queued answer the question gets No, and nothing is cleared.
    Chansvillkor->Nollaradvlk->click();  // No
    EXPECT_EQ(CondPoints[1][1][9], 5);
    TestDialogs().answers.push_back(true);
    Chansvillkor->Nollaradvlk->click();
    EXPECT_EQ(TestDialogs().questions.value(0),
              QStringLiteral("Ska vi ta bort alla villkor på chans/poäng?"));
    EXPECT_EQ(CondPoints[1][1][9], 0);
    EXPECT_EQ(Chansvillkor->Laktiva->text(), QStringLiteral("aktiva: 0 st"));
    EXPECT_EQ(V65x->Lvchvlk->text(), QStringLiteral("0"));
}

TEST_F(PointsWindow, ClearingResetsTheSystemOnlyWhenSomethingChanged)
{
    Open();
    PointsCondNames[CurrentPointsCond] = QStringLiteral("bara namnet");
    Constructed();
    // The condition holds only a name, so deleting it leaves CouponsBuilt at 1; the clear-all that
    // follows also finds nothing to change.
    Chansvillkor->Button1->click();  // "Radera" of a condition that holds only a name
    TestDialogs().answers.push_back(true);
    Chansvillkor->Nollaradvlk->click();
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_TRUE(PointsCondNames[CurrentPointsCond].str().isEmpty());

    // Typing a point changes the system by itself, so Constructed is called again after it.
    Type(Edit(2, 3), QStringLiteral("7"));
    Constructed();
    Chansvillkor->Button1->click();
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(CondPoints[2][3][CurrentPointsCond], 0);

    // A sum switched on in condition 40 is enough for clear-all to count as a change.
    CondSumActive[40] = 1;
    Constructed();
    TestDialogs().answers.push_back(true);
    Chansvillkor->Nollaradvlk->click();
    EXPECT_EQ(CouponsBuilt, 0);
}

TEST_F(PointsWindow, CountsTheRowsUnderTheMainSwitches)
{
    // With one A horse per race plus horse 2 in race 1 there are two rows; only the one with horse
    // 1 reaches the sum minimum of 5, since horse 1 has 10 points.
    MarkOneAHorsePerRace();
    Mark(1, GroupA, 2);
    CondPoints[1][1][1] = 10;
    CondSumMin[1] = 5;
    CondSumActive[1] = 1;
    // The main window's switch turns the condition in, so Button3 counts rows under it.
    V65x->VlkvinstchJA->setChecked(true);
    Open();
    ResultsStaleShown = 1;
    Chansvillkor->Button3->click();
    EXPECT_EQ(RowsAccepted, 1);  // only the rows with horse 1 in race 1
    EXPECT_EQ(BuildCouponsAfterRows, 0);
    EXPECT_EQ(ResultsStaleShown, 0);
}

TEST_F(PointsWindow, ActivationAfterALoadShowsConditionOne)
{
    Open();
    Chansvillkor->ScrollBar1->setValue(6);
    Chansvillkor->hide();
    // The pending flag, as a load sets it, makes the next activation show condition 1 instead of
    // the condition 6 left on screen.
    CurrentPointsCond = 1;
    PointsCondReloadPending = 1;
    Open();
    EXPECT_EQ(Chansvillkor->ScrollBar1->value(), 1);
    EXPECT_EQ(PointsCondReloadPending, 0);
    EXPECT_EQ(Chansvillkor->LVnr->text(), QStringLiteral("Villkor nr 1"));
}

TEST_F(PointsWindow, StreckInPerCentEmptiesTheName)
{
    // The streck values of race 6 sum to 75, which becomes that race's point sum once Button5
    // copies them into condition 1.
    StreckValues[HorseIndex(6, 2)] = 30;
    StreckValues[HorseIndex(6, 9)] = 45;
    PointsCondNames[1] = QStringLiteral("gammalt");
    Open();
    Chansvillkor->Button5->click();
    EXPECT_EQ(CondPoints[6][9][1], 45);
    EXPECT_EQ(Chansvillkor->LabelS[6]->text(), QStringLiteral("75"));
    // Copying streck empties both the name edit and the stored name of the condition.
    EXPECT_TRUE(Chansvillkor->Edit1->text().isEmpty());
    EXPECT_TRUE(PointsCondNames[1].str().isEmpty());
}

class OrderWindow : public WindowSetTest {};

TEST_F(OrderWindow, ListsARaceAndKeepsAValidConditionNumber)
{
    CurrentPointsCond = 4;
    // Condition 4 gives start numbers 1 to 4 of race 2 points 40, 0, 40 and 100, a sum of 180.
    const int points[] = {40, 0, 40, 100};
    for (int h = 1; h <= 4; ++h)
        CondPoints[2][h][4] = static_cast<byte>(points[h - 1]);
    ASSERT_TRUE(ShowAndWaitUntilActive(Ordningsf));
    Ordningsf->RaceButtons[2]->click();
    EXPECT_EQ(Ordningsf->rubrik->text(), QStringLiteral("Avd 2"));
    // The list runs by falling points, so 4 (100) comes first and 1 and 3 (40) come before 2 and 5
    // (0).
    const char* numbers[] = {"4", "1", "3", "2", "5"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Ordningsf->rn[k]->text(), QString::fromLatin1(numbers[k - 1]));
    EXPECT_EQ(Ordningsf->LSumma->text(), QStringLiteral("180"));
    // The first horse's share is 100*100/180, about 55.6, shown as 56; a horse with 0 points gets
    // an empty share.
    EXPECT_EQ(Ordningsf->p[1]->text(), QStringLiteral("56"));
    EXPECT_EQ(Ordningsf->w[2]->text(), QStringLiteral("%"));
    EXPECT_TRUE(Ordningsf->p[4]->text().isEmpty());

    // A non-number is refused: the edit returns to 4 and the sum is emptied, while the listed
    // numbers stay.
    Ordningsf->Edit1->setText(QStringLiteral("abc"));
    EXPECT_EQ(Ordningsf->Edit1->text(), QStringLiteral("4"));
    EXPECT_TRUE(Ordningsf->LSumma->text().isEmpty());
    EXPECT_EQ(Ordningsf->rn[1]->text(), QStringLiteral("4"));
    // Leading zeros are accepted and dropped, so the order window's condition becomes 7.
    Ordningsf->Edit1->setText(QStringLiteral("007"));
    EXPECT_EQ(Ordningsf->OrderPointsCond, 7);
    EXPECT_EQ(Ordningsf->Edit1->text(), QStringLiteral("7"));
}

}  // namespace
