// The reduction windows: the varying reduction run from its window (with input blocked but
// "Avbryt"), the points edits and group colours, the refused extension of coupons, the
// payout and random-code edits, and the manual coupon reduction with the main window's
// totals.

#include <gtest/gtest.h>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "app/forms.h"
#include "conditions/price.h"
#include "conditions/rowcount.h"
#include "conditions/winnercounts.h"
#include "core/ui/huvf.h"
#include "marks/marking.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runguard.h"
#include "racedata/ui/startlistwindow.h"
#include "reduction/pointsentry.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reduc.h"
#include "reduction/ui/reducu.h"
#include "reduction/ui/slumpis.h"
#include "reduction/varyingreduction.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class ReductionWindowTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        for (VForm* window : std::initializer_list<VForm*>{ReduceraF, Slump, Infoutd, Reducera})
            window->ResetToStartState();
    }

    static void LeaveEdit(QLineEdit* edit)
    {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }

    static void Activate(VForm* window) { ASSERT_TRUE(UserActivates(window)); }

    // One point for start number 1 of every race, so that each race has a drawable horse.
    static void GivePointsToHorseOne()
    {
        for (int race = 1; race <= 6; ++race)
            ReductionPoints[HorseIndex(race, 1)] = 1;
    }

    // The varying reduction's window opened from the main window, active once the window system
    // has answered the showing.
    static void OpenReductionWindow()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(ReduceraF, [] { V65x->Bereknaerader->click(); }));
    }

    // Every race has an A horse with 99 points and a B horse with 1, and the winner counts allow
    // only the row of A horses and the seven rows of five or six B horses, so a run with the
    // target of two rows keeps the first and then draws until it finds one of the others or has
    // drawn all of its candidates. The random code 765 fixes the draws: its first candidate is
    // the row of A horses and none of its 2^26 candidates is one of the others, so the run cannot
    // end before it has made 7 * 2^26 draws of the generator (more than a second; its first pass
    // through the event loop comes after 30 ms) unless something stops it. Drawn on from where
    // the generator stood, a run now and then met one of those rows at once and ended before
    // the test could act.
    static void PrepareRunThatCannotFinish()
    {
        for (int race = 1; race <= 6; ++race) {
            Mark(race, GroupA, 1);
            Mark(race, GroupB, 2);
            ReductionPoints[HorseIndex(race, 1)] = 99;
            ReductionPoints[HorseIndex(race, 2)] = 1;
        }
        OpenReductionWindow();
        for (int count = 0; count <= 7; ++count)
            WinnerCountAllowed[count][GroupA] = count <= 2 || count == 7 ? 1 : 0;  // the dummy is an A
        RecomputeWinnerCountPlane();
        ReduceraF->Editradantal->setText("2");
        Slump->RadioButton2->setChecked(true);  // "Med rättningskod", its code 765
        ASSERT_EQ(RandomCode, 765);
    }

    // Where a key goes: an open popup takes every key, else the widget with the focus.
    static void PressEscape(QWidget* focus)
    {
        QWidget* popup = QApplication::activePopupWidget();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(popup ? popup : focus, &escape);
    }

    // A press of the right button and the context-menu request that follows it.
    static void RightClick(QWidget* target)
    {
        SendMouse(target, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton);
        QContextMenuEvent request(QContextMenuEvent::Mouse, {3, 3}, target->mapToGlobal(QPoint(3, 3)));
        QCoreApplication::sendEvent(target, &request);
        SendMouse(target, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton);
    }

    // Clicks "Konstruera system". A run still going after many of its passes through the event
    // loop, which the test should have stopped at its first or which should have ended by
    // itself, fails the test and is stopped. Counted in passes, not in time: a loaded machine
    // makes a run slower, never its test shorter of passes.
    static void RunWithFailSafe()
    {
        constexpr int FailSafePasses = 100;
        int passes = 0;
        QTimer failSafe;  // a zero timer: it fires once each time the run lets events through
        QObject::connect(&failSafe, &QTimer::timeout, [&] {
            if (++passes < FailSafePasses)
                return;
            failSafe.stop();
            ADD_FAILURE() << "The run was still going: the fail-safe stopped it.";
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            ReduceraF->KnAvbryt->click();
        });
        failSafe.start(0);
        ReduceraF->Konstrueraknapp->click();
    }

    // Runs the reduction with during() called from its first pass through the event loop;
    // returns whether the run was still going then.
    static bool RunWith(const std::function<void()>& during)
    {
        bool calledDuringRun = false;
        const QObject duringRun;  // a run that ended before any pass leaves during() uncalled
        QTimer::singleShot(0, &duringRun, [&] {
            calledDuringRun = RunGuard::Active();
            during();
        });
        RunWithFailSafe();
        return calledDuringRun;
    }
};

TEST_F(ReductionWindowTest, RunFromTheWindowBlocksInputUntilAvbrytAndShowsTheRows)
{
    PrepareRunThatCannotFinish();
    // During the run a click on the main window's grid is swallowed; then "Avbryt" stops it.
    EXPECT_TRUE(RunWith([] {
        Mark(1, GroupB, 3);
        ReduceraF->KnAvbryt->click();
    }));

    EXPECT_EQ(HorseGroups[1][0][3], 0);
    EXPECT_FALSE(RunGuard::Active());
    EXPECT_TRUE(ReduceraF->KnAvbryt->isHidden());
    EXPECT_EQ(ReduceraF->LRader->text(), "1");
    EXPECT_EQ(ReduceraF->Editradantal->text(), "1");
    EXPECT_EQ(ReduceraF->r[1][1]->text(), "100");
    EXPECT_EQ(Text("LabelRadantal"), "1");
    EXPECT_EQ(Text("LabelKup"), "enkelrader");
    EXPECT_EQ(Text("Prisrader"), "1");
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

// The close box of the reduction window, of the main window or of a start-list window (a tool
// window) during a run that cannot finish stops the run as "Avbryt" does, with the window and
// its "Avbryt" still shown; the close comes back once the run has ended: the window closes, the
// main window asks its question.
TEST_F(ReductionWindowTest, CloseOfAnyWindowDuringARunStopsItFirst)
{
    struct Case {
        QWidget* window;
        QStringList questions;  // none: the window closes
    };
    std::vector<Case> cases = {
        {ReduceraF, {}},
        {V65x, {QStringLiteral("Ska systemet sparas innan programmet stängs?")}},
    };
    for (int race = 1; race <= RaceSlots; ++race)
        cases.push_back({StartListWindow(race), {}});
    for (const Case& c : cases) {
        SetUp();
        PrepareRunThatCannotFinish();
        const bool closes = c.questions.isEmpty();
        if (closes)
            c.window->show();
        const std::string name = c.window->objectName().toStdString();
        bool shownDuringRun = false;
        EXPECT_TRUE(RunWith([&] {
            c.window->close();
            shownDuringRun = ReduceraF->isVisible() && ReduceraF->KnAvbryt->isVisible() &&
                             (!closes || c.window->isVisible());
        })) << name;
        EXPECT_TRUE(shownDuringRun) << name;
        EXPECT_FALSE(RunGuard::Active()) << name;
        EXPECT_EQ(ReduceAbort, 1) << name;
        EXPECT_EQ(SingleRowCount, 1) << name;
        EXPECT_TRUE(TestDialogs().questions.isEmpty()) << name;
        QCoreApplication::processEvents();
        EXPECT_EQ(ReduceraF->isHidden(), c.window == ReduceraF) << name;
        EXPECT_TRUE(!closes || c.window->isHidden()) << name;
        EXPECT_EQ(TestDialogs().questions, c.questions) << name;
    }
}

// A popup takes every key and click, so none may stay open during a run: a right-click on an
// edit opens no menu and a popup that shows meanwhile closes at once. Escape stops the run as
// "Avbryt" does, with the row found kept.
TEST_F(ReductionWindowTest, DuringARunNoPopupStaysOpenAndEscapeStopsIt)
{
    PrepareRunThatCannotFinish();
    QMenu menu;
    menu.addAction(QStringLiteral("Kopiera"));
    bool popupOpen = true;
    EXPECT_TRUE(RunWith([&] {
        RightClick(ReduceraF->Editradantal);
        menu.popup(ReduceraF->mapToGlobal(QPoint(20, 20)));
        QTimer::singleShot(0, ReduceraF, [&] {
            popupOpen = QApplication::activePopupWidget() != nullptr;
            PressEscape(ReduceraF->Editradantal);
        });
    }));
    EXPECT_FALSE(popupOpen);
    EXPECT_FALSE(RunGuard::Active());
    EXPECT_EQ(ReduceAbort, 1);
    EXPECT_EQ(SingleRowCount, 1);
    EXPECT_EQ(ReduceraF->LRader->text(), "1");
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

// No box opens during a run: a notice that arrives meanwhile (the update notice) shows once the
// run has ended. No second run starts meanwhile: neither the construction nor a row count.
TEST_F(ReductionWindowTest, DuringARunNoticesWaitAndNoOtherRunStarts)
{
    PrepareRunThatCannotFinish();
    ConstructionOutcome countOutcome = ConstructionOutcome::RowsCounted;
    bool noticeShownDuringRun = true;
    EXPECT_TRUE(RunWith([&] {
        ShowMessage(QStringLiteral("Version 19 finns."));
        noticeShownDuringRun = !TestDialogs().messages.isEmpty();
        V65x->Berekna->click();
        countOutcome = CountSystemRows().outcome;
        ReduceraF->Konstrueraknapp->click();
        ReduceraF->KnAvbryt->click();
    }));
    EXPECT_FALSE(noticeShownDuringRun);
    EXPECT_EQ(countOutcome, ConstructionOutcome::AlreadyRunning);
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(SingleRowCount, 1);
    EXPECT_EQ(Text("LabelKup"), "enkelrader");
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Version 19 finns.")});
}

// A target above the system's rows could never be reached: it is refused before the run.
TEST_F(ReductionWindowTest, TargetAboveTheSystemsRowsIsRefused)
{
    MarkOneAHorsePerRace();
    Mark(1, GroupA, 2);
    Mark(2, GroupA, 2);
    GivePointsToHorseOne();
    OpenReductionWindow();
    ReduceraF->Editradantal->setText("5");
    ReduceraF->Konstrueraknapp->click();
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Systemet har bara 4 rader. Ange ett mindre radantal.")});
    EXPECT_EQ(SingleRowsBuilt, 0);
    EXPECT_TRUE(ReduceraF->KnAvbryt->isHidden());
}

// Race 1's second horse has no points and is never drawn: once the one drawable row is kept
// the run ends by itself, keeps the row and says how many rows it found.
TEST_F(ReductionWindowTest, ARunThatCanAddNoMoreRowsEndsByItselfWithAMessage)
{
    MarkOneAHorsePerRace();
    Mark(1, GroupA, 2);
    GivePointsToHorseOne();
    OpenReductionWindow();
    ReduceraF->Editradantal->setText("2");
    RunWithFailSafe();
    EXPECT_EQ(ReduceAbort, 0);
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Bara 1 rad klarar begränsningarna och radskillnaden.")});
    EXPECT_EQ(ReduceraF->LRader->text(), "1");
    EXPECT_EQ(ReduceraF->Editradantal->text(), "1");
    EXPECT_EQ(Text("LabelRadantal"), "1");
    EXPECT_EQ(Text("LabelKup"), "enkelrader");
}

// After a load the window shows the loaded system's rows made, not those of the run before:
// four single rows of the hand-written system, its target too, and none of a system saved
// without, which keeps the target of the run before.
TEST_F(ReductionWindowTest, ALoadShowsTheLoadedSystemsTargetAndRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString withoutRows = dir.filePath(QStringLiteral("utan.SV6"));
    TestDialogs().fileNames.push_back(withoutRows);
    Click("Button9");  // "Spara system"
    const struct {
        QString file;
        const char* rows;
        const char* target;
    } loads[] = {
        {QStringLiteral(VIMSTA_TEST_DATA "/systemfile/helgsystem.SV6"), "4", "4"},
        {withoutRows, "0", "3"},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.rows);
        StartClean();
        ReduceraF->ResetToStartState();
        MarkOneAHorsePerRace();
        Mark(1, GroupA, 2);
        Mark(2, GroupA, 2);
        GivePointsToHorseOne();
        ReductionPoints[HorseIndex(1, 2)] = ReductionPoints[HorseIndex(2, 2)] = 1;
        OpenReductionWindow();
        ReduceraF->Editradantal->setText("3");
        RunWithFailSafe();
        ASSERT_EQ(ReduceraF->LRader->text(), "3");
        ReduceraF->close();
        TestDialogs().Reset();
        TestDialogs().answers.push_back(false);  // the unsaved rows are given up
        TestDialogs().fileNames.push_back(load.file);
        Click("Button8");  // "Hämta system"
        EXPECT_EQ(ReduceraF->Editradantal->text(), load.target);
        EXPECT_EQ(ReduceraF->LRader->text(), load.rows);
        EXPECT_EQ(SingleRowTarget, QString::fromLatin1(load.target).toInt());
        EXPECT_TRUE(TestDialogs().messages.isEmpty());
    }
}

// The print-out and the run read the restriction boxes from the table they mirror.
TEST_F(ReductionWindowTest, RestrictionBoxesAreMirroredInTheirTable)
{
    MarkOneAHorsePerRace();
    OpenReductionWindow();
    ReduceraF->CBVinnare->click();
    ReduceraF->CBovrigt->click();
    EXPECT_FALSE(ReductionBoxes.winnerCounts);
    EXPECT_TRUE(ReductionBoxes.otherNumbers);
    EXPECT_TRUE(ReductionBoxes.abcdList);
    ReduceraF->ResetToStartState();
    EXPECT_TRUE(ReductionBoxes.winnerCounts);
    EXPECT_FALSE(ReductionBoxes.otherNumbers);
}

TEST_F(ReductionWindowTest, ExtendingCouponsIsRefusedWithAMessage)
{
    MarkOneAHorsePerRace();
    V65x->Berekna->click();
    ASSERT_EQ(CouponsBuilt, 1);
    TestDialogs().answers.push_back(true);  // the coupons may go
    GivePointsToHorseOne();
    OpenReductionWindow();
    ReduceraF->RadioButton4->setChecked(true);
    ReduceraF->Editradantal->setText("5");
    ReduceraF->Konstrueraknapp->click();
    EXPECT_EQ(TestDialogs().messages, QStringList{NoSingleRowsToExtendMessage});
    EXPECT_EQ(SingleRowsBuilt, 0);
}

TEST_F(ReductionWindowTest, PointsEditsCommitOnExitAndCellsFollowTheMarks)
{
    MarkOneAHorsePerRace();
    OpenReductionWindow();
    QLineEdit* edit = ReduceraF->p[2][5];
    edit->setText("007");
    LeaveEdit(edit);
    EXPECT_EQ(edit->text(), "   7");
    EXPECT_EQ(ReductionPoints[HorseIndex(2, 5)], 7);
    edit->setText("101");
    LeaveEdit(edit);
    EXPECT_EQ(edit->text(), "   7");

    EXPECT_EQ(BackgroundOf(ReduceraF->s[3][1]), Magenta);
    ReduceraF->hide();
    Mark(3, GroupC, 4);
    EXPECT_EQ(BackgroundOf(ReduceraF->r[3][4]), Aqua);

    OpenReductionWindow();
    EXPECT_EQ(edit->text(), "7");
}

// The colour of most pixels inside the control as the window draws it, a few pixels in from its
// edge so that neither a frame nor what lies around it counts.
QColor DrawnFill(QWidget* control)
{
    const QImage image = control->grab().toImage();
    const int edge = static_cast<int>(std::ceil(3 * image.devicePixelRatio()));
    const QRect inside = image.rect().adjusted(edge, edge, -edge, -edge);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// Each horse's points box is filled with its group's colour, as the streck and share cells beside
// it are, white while it is unmarked: marked before the window opens and while it is open.
TEST_F(ReductionWindowTest, PointsBoxesAreDrawnInTheirHorsesGroupColour)
{
    MarkOneAHorsePerRace();
    Mark(3, GroupB, 2);
    Mark(3, GroupC, 3);
    Mark(3, GroupD, 4);
    Mark(3, GroupA, 6);
    OpenReductionWindow();
    Mark(3, GroupA, 6);  // no longer marked
    DeliverPendingEvents();
    struct Case {
        int horse;
        QColor colour;
    };
    const Case cases[] = {{1, QColor(255, 0, 255)},   {2, QColor(255, 255, 0)},   {3, QColor(0, 255, 255)},
                          {4, QColor(192, 192, 192)}, {5, QColor(255, 255, 255)}, {6, QColor(255, 255, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horse);
        EXPECT_EQ(DrawnFill(ReduceraF->p[3][c.horse]).name().toStdString(), c.colour.name().toStdString());
        EXPECT_EQ(DrawnFill(ReduceraF->s[3][c.horse]).name().toStdString(), c.colour.name().toStdString());
        EXPECT_EQ(DrawnFill(ReduceraF->o[3][c.horse]).name().toStdString(), c.colour.name().toStdString());
    }
}

TEST_F(ReductionWindowTest, ButtonsReportMissingDataAndBeraknaShowsTheUnreducedShares)
{
    MarkOneAHorsePerRace();
    OpenReductionWindow();
    ReduceraF->Button5->click();
    ReduceraF->Button8->click();
    ReduceraF->Editradantal->setText("0042");
    LeaveEdit(ReduceraF->Editradantal);
    EXPECT_EQ(TestDialogs().messages,
              (QStringList{"Det finns inga rader.", "Streckfördelningen saknas.", "Radantal?"}));
    EXPECT_FALSE(Infoutd->isVisible());

    ReduceraF->Button3->click();
    EXPECT_EQ(UnreducedPercentValid, 1);
    EXPECT_EQ(ReduceraF->o[2][1]->text(), "100");
    EXPECT_EQ(ReduceraF->o[2][2]->text(), "   0");
    ReduceraF->Button4->click();
    EXPECT_EQ(ReductionPoints[HorseIndex(2, 1)], 100);
    EXPECT_EQ(ReduceraF->p[2][1]->text(), "100");
}

// After "Flerkupong" the unreduced grid shows the shares that the construction computed, with
// the window open during it or opened afterwards. "Överför till poäng" gives the edits the points
// it stores, so leaving each edit keeps them and the draw takes the points shown.
TEST_F(ReductionWindowTest, TheUnreducedSharesShownAreThoseTransferredAndDrawn)
{
    for (const bool openBeforeConstruction : {true, false}) {
        SCOPED_TRACE(openBeforeConstruction ? "open during \"Flerkupong\"" : "opened after \"Flerkupong\"");
        SetUp();
        MarkOneAHorsePerRace();
        Mark(1, GroupA, 2);  // race 1's two horses each hold half of the rows
        if (openBeforeConstruction)
            OpenReductionWindow();
        QTest::mouseClick(V65x->Berekna, Qt::LeftButton);
        ASSERT_EQ(UnreducedPercentValid, 1);
        if (!openBeforeConstruction) {
            TestDialogs().answers.push_back(true);  // the coupons may go
            OpenReductionWindow();
        }
        EXPECT_EQ(ReduceraF->o[1][1]->text(), " 50");
        EXPECT_EQ(ReduceraF->o[1][2]->text(), " 50");
        EXPECT_EQ(ReduceraF->o[2][1]->text(), "100");

        QTest::mouseClick(ReduceraF->Button4, Qt::LeftButton);
        for (int race = 1; race <= 6; ++race)
            for (int h = 1; h <= StartNumbers; ++h) {
                LeaveEdit(ReduceraF->p[race][h]);
                const int32 share = UnreducedPercent[HorseIndex(race, h)];
                EXPECT_EQ(ReductionPoints[HorseIndex(race, h)], share) << race << "-" << h;
                EXPECT_EQ(ReduceraF->p[race][h]->text(), PadCellNumber(share)) << race << "-" << h;
            }
        ReduceraF->Editradantal->setText("2");
        RunWithFailSafe();
        EXPECT_TRUE(TestDialogs().messages.isEmpty());
        EXPECT_EQ(SingleRowCount, 2);
    }
}

TEST_F(ReductionWindowTest, PayoutAndCodeEditsKeepOnlyValidNumbers)
{
    Infoutd->Edit2->setText("150000000");
    EXPECT_EQ(Infoutd->Edit2->text(), "100000000");
    EXPECT_EQ(PayoutMax, 100000000);
    Infoutd->Edit1->setText("-5");
    EXPECT_EQ(Infoutd->Edit1->text(), "0");
    EXPECT_EQ(Text("LabelRadantal"), "x");

    Slump->slumpedit->setText("0042");
    EXPECT_EQ(Slump->slumpedit->text(), "42");
    EXPECT_EQ(RandomCode, 42);
    Slump->slumpedit->setText("12a");
    EXPECT_EQ(Slump->slumpedit->text(), "42");
    Slump->slumpedit->clear();
    EXPECT_EQ(Slump->slumpedit->text(), "42");
}

TEST_F(ReductionWindowTest, ManualReductionShowsTheKeptTotalsOnBothWindows)
{
    for (int race = 1; race <= 6; ++race) {
        Mark(race, GroupA, 1);
        Mark(race, GroupB, 2);
    }
    ClickWinnerCount(GroupA, 7);  // no row of six A: the system splits into several coupons
    V65x->Berekna->click();
    ASSERT_GT(CouponCount, 1);
    const int32 rowsBefore = RowsKept;
    const int32 lastRows = CouponRowCounts[CouponCount];
    ASSERT_TRUE(ShowAndWaitUntilActive(Reducera, [] { V65x->KnReducera->click(); }));
    EXPECT_EQ(Reducera->LRaderforereduc->text(), QString::number(rowsBefore));

    Reducera->SValjbortfrom->setValue(1);
    Reducera->SValjborttom->setValue(1);
    Reducera->Button4->click();
    EXPECT_TRUE(Reducera->KAngra->isVisible());
    EXPECT_EQ(CouponKept[1], 0);
    EXPECT_EQ(Text("LabelRadantal"), QString::number(RowsKept));
    EXPECT_EQ(Text("LabelKup"), QString::number(CouponCount - 1));
    EXPECT_EQ(Text("Pristot"), WholeKronorText(TotalPrice));
    EXPECT_EQ(Reducera->LRaderefterreduc->text(), QString::number(RowsKept));

    Reducera->KAngra->click();
    EXPECT_EQ(Text("LabelRadantal"), QString::number(rowsBefore));
    EXPECT_EQ(Text("LReducgrad"), "0 %");

    // A drop that drops nothing ("Fr o m" after "t o m") offers no undo.
    Reducera->Button4->click();  // drops the last kept coupon
    ASSERT_TRUE(Reducera->KAngra->isVisible());
    const int32 kept = RowsKept;
    Reducera->SValjbortfrom->setValue(2);
    Reducera->SValjborttom->setValue(1);
    Reducera->Button4->click();
    EXPECT_FALSE(Reducera->KAngra->isVisible());
    EXPECT_EQ(RowsKept, kept);
    Reducera->Button5->click();  // all kept again

    for (int i = 0; i < 3; ++i)
        Reducera->SpinUp[2]->click();
    EXPECT_EQ(Reducera->LKupongnr->text(), QString::number(CouponCount));
    Reducera->KnTB->click();
    EXPECT_EQ(Reducera->KnTB->text(), "Lägg till kupongen");
    EXPECT_EQ(Text("LabelRadantal"), QString::number(rowsBefore - lastRows));

    CouponsBuilt = 0;  // the coupons are no longer the system
    Activate(Reducera);
    Reducera->Button5->click();
    EXPECT_EQ(CouponKept[CouponCount], 0);
}

}  // namespace
