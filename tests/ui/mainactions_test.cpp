// The main window's actions: the windows its buttons open, loading and saving, grading,
// the varying reduction, the condition switches, name and date, the column signals, the
// ABCD group-condition panel, the ABCD distribution list and the three clear buttons.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/forms.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/ovrigavlk.h"
#include "conditions/ui/radvlk.h"
#include "conditions/winnercounts.h"
#include "core/ui/aboutb.h"
#include "core/ui/huvf.h"
#include "grading/ui/chanser.h"
#include "grading/ui/rettar2.h"
#include "model/variabl.h"
#include "output/ui/atgfilin.h"
#include "output/ui/txtfil.h"
#include "platform/ui/dialogs.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/startlists.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reducu.h"
#include "views/ui/procenten.h"
#include "windowset.h"

namespace {

// Compared character for character with a list cell's third column, so the padding spaces around
// the word must match exactly.
const QString Nej = QStringLiteral("  Nej ");
// What the system file shows until saving and loading are built.

class MainActionsTest : public WindowSetTest {
protected:
    // One A horse per race and a B horse in race 3: compositions " 6  0  0  0" and
    // " 5  1  0  0", one row each.
    static void MarkTwoCompositions()
    {
        MarkOneAHorsePerRace();
        // Race 3 now holds one A horse and one B horse, which splits the rows into two
        // compositions in the ABCD list: row 1 and row 2.
        Mark(3, GroupB, 2);
    }

    // listRow is one-based and becomes item row listRow - 1. The click goes to the viewport, the
    // widget that takes the table's mouse events, at the centre of the cell's visible rectangle.
    static void PressListCell(int listRow, int column)
    {
        QTableWidget* list = V65x->ABClista;
        MouseClick(list->viewport(), list->visualItemRect(list->item(listRow - 1, column)).center());
    }

    // A constructed, saved system with its counts and price shown.
    static void ShowBuiltSystem()
    {
        // The chained assignment sets all four flags to 1. With the 64 rows below, ExpectStale and
        // ExpectStillBuilt can tell whether an action cleared them.
        CouponsBuilt = SingleRowsBuilt = CouponsSaved = UnreducedPercentValid = 1;
        RowsKept = RowsConstructed = 64;
        // Radantal and Kup feed LabelRadantal and LabelKup as "64" and "3", and the "50 %" shows
        // as LReducgrad. Those are the values the helpers and tests read back.
        ResultLabels = {QStringLiteral("64"), QStringLiteral("64"), QStringLiteral("3"),
                        QStringLiteral("50 %"), true};
        // The values only reach the labels when painted, so every test that reads the labels needs
        // this call after changing ResultLabels.
        V65x->PaintResultLabels();
    }

    // Checks the full reset that any change making the built results invalid must cause: every
    // result label reads "x", the three price labels are hidden, and all flags and row counts are
    // zero. The reduction grade is not checked here.
    static void ExpectStale()
    {
        for (const char* name : {"LabelRadantal", "LabelKup", "LRaderoreduc"})
            EXPECT_EQ(Text(name), QStringLiteral("x")) << name;
        for (QLabel* price : {V65x->Prisrader, V65x->Prisavg, V65x->Pristot})
            EXPECT_TRUE(price->isHidden());
        EXPECT_EQ(CouponsBuilt, 0);
        EXPECT_EQ(SingleRowsBuilt, 0);
        EXPECT_EQ(CouponsSaved, 0);
        EXPECT_EQ(UnreducedPercentValid, 0);
        EXPECT_EQ(RowsKept, 0);
        EXPECT_EQ(RowsConstructed, 0);
    }

    // Checks only part of what ShowBuiltSystem set, the two labels and two flags that a reset
    // would clear. That is enough to show that a refused or ignored action kept the system.
    static void ExpectStillBuilt()
    {
        EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("64"));
        EXPECT_EQ(Text("LabelKup"), QStringLiteral("3"));
        EXPECT_EQ(CouponsBuilt, 1);
        EXPECT_EQ(CouponsSaved, 1);
    }
};

// Modeless windows are checked by their visibility. Modal ones are only recorded by class name
// through the dialog seam, because a real modal window would block the click.
TEST_F(MainActionsTest, ButtonsOpenTheirWindows)
{
    const std::pair<const char*, QWidget*> modeless[] = {
        {"Button26", Data},    {"Button27", Chans},       {"LATGfil", ATGFilform},   {"Button28", Procent},
        {"Button11", Textfil}, {"Button19", Startlista1}, {"Button24", Startlista6},
    };
    for (const auto& [button, window] : modeless) {
        Click(button);
        EXPECT_TRUE(window->isVisible()) << button;
    }

    // Modal windows are shown through the dialog seam.
    const std::pair<const char*, const char*> modal[] = {{"Button2", "TFyllikup"},
                                                         {"Button3", "TSkriva"},
                                                         {"Button13", "TReserver"},
                                                         {"Button1", "TInformation"}};
    for (const auto& [button, window] : modal) {
        // Clears the record so that each button's list holds only the window that button opened.
        TestDialogs().Reset();
        Click(button);
        EXPECT_EQ(TestDialogs().modalWindows, QStringList{QString::fromLatin1(window)}) << button;
    }

    Click("CKnapp");  // the about box is modeless
    EXPECT_TRUE(AboutC->isVisible());
}

TEST_F(MainActionsTest, EveryChangeOfASwitchShowsTheResultsStale)
{
    // The four condition switches, each clicked twice: once to tick and once to untick. Both
    // directions must make the results stale.
    for (QCheckBox* box : {V65x->VlkstartnrJA, V65x->VlkvinstchJA, V65x->CBUtdelning, V65x->Vlkovrigt}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (int click = 1; click <= 2; ++click) {
            // Rebuilds the shown system before every click, so each click has built results it
            // must clear.
            ShowBuiltSystem();
            box->click();
            EXPECT_EQ(box->isChecked(), click == 1);
            ExpectStale();
            EXPECT_EQ(Text("LReducgrad"), QStringLiteral("50 %"));  // the grade is left alone
        }
    }
}

TEST_F(MainActionsTest, ConditionButtonsTickTheirSwitchAndOpenTheirWindow)
{
    struct Case {
        const char* button;
        QCheckBox* box;
        QWidget* window;
    };
    const Case cases[] = {
        {"Button16", V65x->VlkstartnrJA, Radvillkor},
        {"Button14", V65x->VlkvinstchJA, Chansvillkor},
        {"Button17", V65x->Vlkovrigt, ovrigavillkor},
    };
    // For each button, the first pass starts with the switch unticked and the second with it
    // already ticked by the first pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QCheckBox* box = c.box;
        ShowBuiltSystem();
        // Unticked: "Ja" to giving up the single rows ticks it, which marks the results stale.
        TestDialogs().answers.push_back(true);
        Click(c.button);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(c.window->isVisible());
        ExpectStale();

        // Hidden so that the second click's visibility check proves the button opened the window
        // again.
        c.window->hide();
        ShowBuiltSystem();
        Click(c.button);  // already ticked: opens the window and resets nothing
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(c.window->isVisible());
        ExpectStillBuilt();
    }
}

// Opening a condition window to look loses nothing unasked: where the button's tick would give
// up single rows or coupons cut by hand not saved, the question of every other change comes first; "Nej"
// opens the window with its switch unticked and the system kept, also once the window has been activated and
// closed again.
TEST_F(MainActionsTest, ConditionButtonsAskBeforeTheirTickGivesUpTheSystem)
{
    // Both questions end in four spaces and are compared exactly against what the seam recorded.
    const QString singleRowsQuestion = QStringLiteral("Enkelraderna raderas. Är det OK?    ");
    const QString couponsQuestion = QStringLiteral("Kupongerna raderas. Är det OK?    ");
    struct Button {
        const char* name;
        QCheckBox* box;
        QWidget* window;
    };
    const Button buttons[] = {
        {"Button16", V65x->VlkstartnrJA, Radvillkor},
        {"Button14", V65x->VlkvinstchJA, Chansvillkor},
        {"Button29", V65x->CBUtdelning, Infoutd},
        {"Button17", V65x->Vlkovrigt, ovrigavillkor},
    };
    struct System {
        const char* name;
        flag singleRows;
        flag coupons;
        flag cut;
        flag saved;
        QString question;  // empty: nothing would be lost that the file or a rebuild does not hold
    };
    // Only single rows not saved and coupons cut by hand and not saved raise a question. Saved
    // ones, uncut coupons and no system are given up without asking.
    const System systems[] = {
        {"single rows", 1, 0, 0, 0, singleRowsQuestion},
        {"single rows saved", 1, 0, 0, 1, QString()},
        {"coupons cut by hand", 0, 1, 1, 0, couponsQuestion},
        {"coupons cut by hand and saved", 0, 1, 1, 1, QString()},
        {"coupons not cut", 0, 1, 0, 0, QString()},
        {"no system", 0, 0, 0, 0, QString()},
    };
    // 4 buttons × 6 systems × 2 answers gives 48 runs, each from a clean start.
    for (const Button& button : buttons)
        for (const System& system : systems)
            for (const bool yes : {true, false}) {
                SCOPED_TRACE(std::string(button.name) + ", " + system.name + (yes ? ", Ja" : ", Nej"));
                StartClean();
                // Streck in races 1 to 6 lets Button29 pass its streck check (see the payout test
                // below), so all four buttons reach the same question.
                for (int race = 1; race <= 6; ++race)
                    StreckValues[HorseIndex(race, 4)] = 25;
                SingleRowsBuilt = system.singleRows;
                CouponsBuilt = system.coupons;
                CouponsReduced = system.cut;
                CouponsSaved = system.saved;
                // "300" marks the shown count, so the checks can tell a kept system ("300") from a
                // cleared one ("x").
                ResultLabels.Radantal = QStringLiteral("300");
                ResultLabels.Kup =
                    system.singleRows == 1 ? QStringLiteral("enkelrader") : QStringLiteral("4");
                V65x->PaintResultLabels();
                // Queued even where no question comes. There the answer goes unused and the
                // expected questions list stays empty.
                TestDialogs().answers.push_back(yes);

                // A real mouse click followed by delivery of queued events, so work the button
                // posts for later has run before the checks.
                MouseClick(Find<QPushButton>(button.name));
                DeliverPendingEvents();
                EXPECT_TRUE(button.window->isVisible());
                // The window is closed and its events delivered before the checks, so the switch
                // and system must survive the window being shown and closed, not just opened.
                button.window->close();
                DeliverPendingEvents();

                EXPECT_EQ(TestDialogs().questions,
                          system.question.isEmpty() ? QStringList() : QStringList{system.question});
                // Only a question answered "Nej" keeps the system. Either no question or "Ja"
                // ticks the switch and clears everything.
                const bool kept = !system.question.isEmpty() && !yes;
                EXPECT_EQ(button.box->isChecked(), !kept);
                if (kept) {
                    EXPECT_EQ(SingleRowsBuilt, system.singleRows);
                    EXPECT_EQ(CouponsBuilt, system.coupons);
                    EXPECT_EQ(CouponsSaved, system.saved);
                    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("300"));
                } else {
                    EXPECT_EQ(SingleRowsBuilt, 0);
                    EXPECT_EQ(CouponsBuilt, 0);
                    EXPECT_EQ(CouponsSaved, 0);
                    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("x"));
                }
            }
}

TEST_F(MainActionsTest, PayoutIntervalNeedsStreckInRacesOneToSix)
{
    // Gives horse 4 of each race from 1 to lastRace a streck of 25. lastRace 0 gives none.
    const auto giveStreck = [](int lastRace) {
        for (int race = 1; race <= lastRace; ++race)
            StreckValues[HorseIndex(race, 4)] = 25;
    };
    struct Case {
        int racesWithStreck;
        bool opens;
    };
    // Zero races and five races must both refuse. Only all six races open the payout window.
    for (const Case c : {Case{0, false}, Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.racesWithStreck);
        StartClean();
        giveStreck(c.racesWithStreck);
        ShowBuiltSystem();
        // Needed because ShowBuiltSystem leaves single rows built, and the tick path asks before
        // giving them up.
        TestDialogs().answers.push_back(true);  // the single rows may go
        Click("Button29");
        // StreckPresent records the outcome of the check: 1 only in the six-race case.
        EXPECT_EQ(StreckPresent, c.opens ? 1 : 0);
        EXPECT_EQ(V65x->CBUtdelning->isChecked(), c.opens);
        EXPECT_EQ(Infoutd->isVisible(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(TestDialogs().messages.isEmpty());
            ExpectStale();
        } else {
            EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Streckfördelningen saknas.")});
            // A refusal leaves the switch unticked and the built system untouched.
            ExpectStillBuilt();
        }
    }
}

TEST_F(MainActionsTest, ListClicksToggleNejAndTheCountsFollow)
{
    MarkTwoCompositions();
    // ASSERT ends the test if the two compositions are not laid out as expected, since every later
    // press relies on row 2 being " 5  1  0  0".
    ASSERT_EQ(ListCell(2, 0), QStringLiteral(" 5  1  0  0"));
    ASSERT_EQ(Text("Lantalraderutan"), QStringLiteral("2"));

    ShowBuiltSystem();
    // A press in column 1 of row 2 marks that composition "Nej". CompositionNej is indexed by the
    // same one-based row, and the rows left drop from 2 to 1.
    PressListCell(2, 1);
    EXPECT_EQ(ListCell(2, 2), Nej);
    EXPECT_EQ(CompositionNej[2], 1);
    EXPECT_EQ(Text("NejPanel"), QStringLiteral("1 Nej"));
    EXPECT_EQ(Text("Lantalraderutan"), QStringLiteral("1"));
    ExpectStale();

    // The same row pressed in the other column toggles it back, so either column toggles the mark.
    PressListCell(2, 0);  // a second click allows it again
    EXPECT_EQ(ListCell(2, 2), QStringLiteral(" 100 %"));
    EXPECT_EQ(CompositionNej[2], 0);
    EXPECT_EQ(Text("NejPanel"), QStringLiteral("0 Nej"));
    EXPECT_EQ(Text("Lantalraderutan"), QStringLiteral("2"));

    // An empty row and the head change nothing, not even the results.
    ShowBuiltSystem();
    // Row 3 has no composition. Neither it nor a press on the header at (5, 5) may change counts,
    // results or messages.
    PressListCell(3, 0);
    SendMouse(V65x->ABClista->horizontalHeader(), QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(NejCount, 0);
    EXPECT_EQ(ListCell(3, 2), QString());
    ExpectStillBuilt();
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

TEST_F(MainActionsTest, NejOnAllShowsEveryCountItChanges)
{
    MarkTwoCompositions();
    // Row 1 is marked first, so "Nej on all" has one row already set and one to change.
    PressListCell(1, 0);  // one composition already "Nej"
    ASSERT_EQ(Text("NejPanel"), QStringLiteral("1 Nej"));

    ShowBuiltSystem();
    // No answer is queued, so the seam answers No: the count stays 1 and row 2 stays at 100 %.
    Click("Allanej");  // answered No
    EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska vi sätta \"Nej\" på allt i listan?")});
    EXPECT_EQ(NejCount, 1);
    EXPECT_EQ(ListCell(2, 2), QStringLiteral(" 100 %"));
    ExpectStillBuilt();

    TestDialogs().answers.push_back(true);
    Click("Allanej");
    EXPECT_EQ(ListCell(1, 2), Nej);
    EXPECT_EQ(ListCell(2, 2), Nej);
    EXPECT_EQ(NejCount, 2);
    EXPECT_EQ(Text("NejPanel"), QStringLiteral("2 Nej"));
    // With both compositions "Nej", no rows pass the group conditions, so both the panel count and
    // RowsAfterGroupConditions are 0.
    EXPECT_EQ(Text("Lantalraderutan"), QStringLiteral("0"));
    EXPECT_EQ(RowsAfterGroupConditions, 0);
    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("0"));  // RowsKept, which the reset cleared
    EXPECT_EQ(Text("LabelKup"), QStringLiteral("x"));
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(CouponsSaved, 0);
}

TEST_F(MainActionsTest, PanelClicksEditTheConditionsOnView)
{
    // Scroll value 97 puts conditions 97 to 100 in panel columns 1 to 4: Vnr column = 96 + column.
    V65x->RullistV->setValue(97);
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(Text(QStringLiteral("Vnr%1").arg(column).toLatin1()), QString::number(96 + column));

    Press(Find("V41A"));  // column 4 edits condition 100
    // After one cell is marked, the hit count can only be 0 or 1, so V40 and V41 turn lime while
    // V42 stays white on silver, and the count label reads 1.
    EXPECT_EQ(GroupCondCells[1][1][100], 1);
    ExpectLook("V41A", Magenta, Qt::black);
    ExpectLook("V40", LimeColour, Qt::black);  // 0 and 1 hits can now occur
    ExpectLook("V41", LimeColour, Qt::black);
    ExpectLook("V42", Qt::white, SilverColour);
    EXPECT_EQ(Text("Labelantalvlk"), QStringLiteral("Villkor, 1 st"));

    // Pressing a possible hit count forbids it: GroupCondForbiddenHits is indexed by hit count,
    // then condition, and V40 turns red.
    Press(Find("V40"));
    EXPECT_EQ(GroupCondForbiddenHits[0][100], 1);
    ExpectLook("V40", RedColour, Qt::black);

    ShowBuiltSystem();
    Press(Find("V42"));  // two hits cannot occur: nothing changes
    EXPECT_EQ(GroupCondForbiddenHits[2][100], 0);
    ExpectLook("V42", Qt::white, SilverColour);
    ExpectStillBuilt();

    // Scrolling away and back shows each condition from its tables.
    V65x->RullistV->setValue(96);
    EXPECT_EQ(Text("Vnr4"), QStringLiteral("99"));
    ExpectLook("V41A", Qt::white, SilverColour);
    ExpectLook("V40", Qt::white, SilverColour);
    V65x->RullistV->setValue(97);
    ExpectLook("V41A", Magenta, Qt::black);
    ExpectLook("V40", RedColour, Qt::black);

    // V23C: group C of race 3 in the second condition on view.
    V65x->RullistV->setValue(1);
    Press(Find("V23C"));
    EXPECT_EQ(GroupCondCells[3][3][2], 1);
    ExpectLook("V23C", Aqua, Qt::black);
    ExpectStale();
}

TEST_F(MainActionsTest, ClearButtonsAskAndClearOnYesOnly)
{
    struct Case {
        const char* button;
        QString question;
        // Captureless lambdas in the table below convert to these plain function pointers.
        void (*prepare)();
        void (*expectCleared)();
    };
    const Case cases[] = {
        {"Button10", QStringLiteral("Ska vi ta bort alla markeringar i ranken?"),
         [] {
             MarkTwoCompositions();
             // A start-number condition mark with its used flag, so the rank clear must also clear
             // the start-number conditions.
             StartNrCondMarks[4][2][1] = 1;
             StartNrCondUsed[1] = 1;
         },
         [] {
             for (const char* cell : {"R1101", "R3202", "R6101", "R7101"})
                 EXPECT_EQ(Text(cell), QString()) << cell;
             ExpectLook("R3202", Qt::white, Qt::black);
             for (const char* label : {"Avin1", "Avin7", "Bvin0"})
                 ExpectLook(label, Qt::white, SilverColour);
             EXPECT_EQ(Text("Antalkusar"), QStringLiteral("0"));
             EXPECT_EQ(Text("Label2"), QStringLiteral("hästar"));
             EXPECT_EQ(HorseGroups[3][0][2], 0);
             EXPECT_EQ(HorseGroups[7][GroupA][1], 1);  // the dummy race keeps its mark
             EXPECT_EQ(StartNrCondMarks[4][2][1], 0);
             EXPECT_EQ(StartNrCondUsed[1], 0);
         }},
        {"Button12", QStringLiteral("Ska vi ta bort alla villkor?"),
         [] {
             // Column 2 at scroll value 40 shows condition 41.
             V65x->RullistV->setValue(40);
             Press(Find("V22B"));  // condition 41
         },
         [] {
             EXPECT_EQ(GroupCondCells[2][2][41], 0);
             // Clearing all conditions keeps the scroll position and only redraws the panel.
             EXPECT_EQ(V65x->RullistV->value(), 40);
             EXPECT_EQ(Text("Vnr1"), QStringLiteral("40"));
             ExpectLook("V22B", Qt::white, SilverColour);
             ExpectLook("V20", Qt::white, SilverColour);
             EXPECT_EQ(Text("Labelantalvlk"), QStringLiteral("Villkor, 0 st"));
         }},
        {"Button7", QStringLiteral("Ska vi ta bort alla \"Nej\" i listan?"),
         [] {
             MarkTwoCompositions();
             PressListCell(2, 0);
         },
         [] {
             EXPECT_EQ(NejCount, 0);
             EXPECT_EQ(Text("NejPanel"), QStringLiteral("0 Nej"));
             EXPECT_EQ(ListCell(2, 2), QStringLiteral(" 100 %"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StartClean();
        c.prepare();
        ShowBuiltSystem();
        // The three panel texts are joined, so one comparison proves that the refused clear
        // changed none of them.
        const QString before = Text("Antalkusar") + Text("Labelantalvlk") + Text("NejPanel");

        // No answer is queued, so the question is answered No.
        Click(c.button);  // No
        EXPECT_EQ(TestDialogs().questions, QStringList{c.question});
        EXPECT_EQ(Text("Antalkusar") + Text("Labelantalvlk") + Text("NejPanel"), before);
        ExpectStillBuilt();

        TestDialogs().answers.push_back(true);
        Click(c.button);
        c.expectCleared();
        ExpectStale();
    }
}

TEST_F(MainActionsTest, GradingNeedsASystem)
{
    // Graded is reset to 0 even when grading is refused for lack of a system.
    Graded = 1;
    Click("Button5");
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Det finns inget system att rätta.")});
    EXPECT_FALSE(Retta2->isVisible());
    EXPECT_EQ(Graded, 0);

    TestDialogs().Reset();
    // Built single rows alone are enough to open grading.
    SingleRowsBuilt = 1;
    Click("Button5");
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_TRUE(Retta2->isVisible());
}

TEST_F(MainActionsTest, SeeCouponsOpensTheViewerOfTheSystem)
{
    struct Case {
        flag singleRows, coupons, groupSystem;
        int32 keptCount;
        const char* viewer;
        int32 currentCoupon;
    };
    const Case cases[] = {
        {1, 1, 1, 2, "TSeenkelrader", -1},  // single rows first; the coupon is not touched
        {0, 0, 1, 2, "TKuponger", 0},       // no system: no coupon to show
        {0, 1, 1, 0, "TKuponger", 0},       // no kept coupon
        {0, 1, 0, 2, "TKupongerE", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        TestDialogs().Reset();
        SingleRowsBuilt = c.singleRows;
        CouponsBuilt = c.coupons;
        GroupSystemBuilt = c.groupSystem;
        KeptCouponCount = c.keptCount;
        // The viewer for a kept coupon starts at KeptCoupons[1], so case 4 expects CurrentCoupon
        // 7.
        KeptCoupons[1] = 7;
        // -1 marks the coupon as untouched, so the single-rows case can show that the viewer never
        // set it.
        CurrentCoupon = -1;
        Click("Button4");
        EXPECT_EQ(TestDialogs().modalWindows, QStringList{QString::fromLatin1(c.viewer)});
        EXPECT_EQ(CurrentCoupon, c.currentCoupon);
    }
}

// "Spara system" writes the system without the graded round; the round belongs to the system
// until the file is written.
TEST_F(MainActionsTest, SavingTheSystemLeavesTheGradedRoundOut)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The only path that exists and can be written. The "failed" case points into a missing
    // subfolder so the write fails.
    const QString path = dir.filePath(QStringLiteral("utan.SV6"));
    const struct {
        const char* what;
        QString chosen;  // empty: the dialog is cancelled
        flag roundAfter;
    } saves[] = {
        {"cancelled", QString(), 1},
        {"failed", dir.filePath(QStringLiteral("saknas/utan.SV6")), 1},
        {"written", path, 0},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        TestDialogs().Reset();
        // Set again on each pass, so every outcome starts with the round in the system.
        SaveRoundInFile = RoundDataInFile = 1;
        // With no file name queued, the save dialog seam gives no file name, which stands for
        // Cancel.
        if (!save.chosen.isEmpty())
            TestDialogs().fileNames.push_back(save.chosen);
        Click("Button9");
        EXPECT_EQ(SaveRoundInFile, save.roundAfter);
        EXPECT_EQ(RoundDataInFile, save.roundAfter);
        // The busy cursor is restored whether the save was cancelled, failed or written.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file holds this CRLF-delimited line, the file's mark that the round was left
    // out.
    EXPECT_TRUE(file.readAll().contains("\r\nEjSparaomg\r\n"));
}

TEST_F(MainActionsTest, VaryingReductionAsksBeforeDroppingCouponsAndNeedsMarks)
{
    const QString question = QStringLiteral("Kupongerna raderas. Är det OK?    ");
    SaveRoundInFile = 1;
    CouponsBuilt = 1;
    CouponsReduced = 1;
    // No answer is queued, so the question is answered No. The saved-round flag, the coupons and
    // the grade label stay as they were.
    Click("Bereknaerader");  // answered No: nothing changes, the saved round neither
    EXPECT_EQ(TestDialogs().questions, QStringList{question});
    EXPECT_EQ(SaveRoundInFile, 1);
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_FALSE(V65x->LReducgrad->isHidden());
    EXPECT_FALSE(ReduceraF->isVisible());

    TestDialogs().Reset();
    TestDialogs().answers.push_back(true);
    // The question is answered "Ja", so the coupons go and the grade is hidden, but without marks
    // the reduction window still refuses to open.
    Click("Bereknaerader");  // no marks
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Markera först minst en häst i varje avdelning.")});
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_TRUE(V65x->LReducgrad->isHidden());
    EXPECT_FALSE(ReduceraF->isVisible());

    TestDialogs().Reset();
    // The marks cover every race, and CouponsBuilt is already 0, so this time nothing is asked.
    MarkTwoCompositions();
    Click("Bereknaerader");
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_TRUE(ReduceraF->isVisible());

    // Coupons not saved are asked about, cut by hand or not; saved ones go unasked.
    struct Coupons {
        flag reduced;
        flag saved;
        bool asked;
    };
    // Unsaved uncut coupons are asked about. Saved ones, whether cut or not, go without a
    // question, and in every case the coupons are dropped and the window opens.
    for (const Coupons& coupons : {Coupons{0, 0, true}, Coupons{1, 1, false}, Coupons{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "cut " << int(coupons.reduced) << " saved " << int(coupons.saved));
        // Closed so that each pass's visibility check proves that this click opened it.
        ReduceraF->close();
        TestDialogs().Reset();
        TestDialogs().answers.push_back(true);
        CouponsBuilt = 1;
        CouponsReduced = coupons.reduced;
        CouponsSaved = coupons.saved;
        Click("Bereknaerader");
        EXPECT_EQ(TestDialogs().questions, coupons.asked ? QStringList{question} : QStringList{});
        EXPECT_EQ(CouponsBuilt, 0);
        EXPECT_TRUE(ReduceraF->isVisible());
    }
}

TEST_F(MainActionsTest, NameAndDateAreStoredInTheCodePageWithoutMarkingTheSystemUnsaved)
{
    CouponsSaved = 1;
    // 49 ASCII characters plus é make 50, the most the name takes, and é is in the code page.
    const QString fifty = QString(49, QLatin1Char('n')) + QStringLiteral("é");
    V65x->Namn->setText(fifty);
    EXPECT_EQ(SystemName.str(), fifty);
    // Three more characters make 53. The field keeps the first 50, and the stored name does not
    // change.
    V65x->Namn->setText(fifty + QStringLiteral("xyz"));
    EXPECT_EQ(V65x->Namn->text(), fifty);
    EXPECT_EQ(SystemName.str(), fifty);

    // A 30-character text is stored as its first 25 characters, ending in "Sol".
    V65x->Datum->setText(QStringLiteral("Lördag 12 april 2025, Solvalla"));
    EXPECT_EQ(SystemDate.str(), QStringLiteral("Lördag 12 april 2025, Sol"));
    // Characters outside the code page are stored as '?', while ó and € pass through unchanged.
    V65x->Datum->setText(QStringLiteral("Łódź €"));  // Ł and ź are not in the code page
    EXPECT_EQ(SystemDate.str(), QStringLiteral("?ód? €"));
    // Editing the name and date leaves the system marked saved.
    EXPECT_EQ(CouponsSaved, 1);
}

TEST_F(MainActionsTest, SignalsToggleBetweenLimeAndRed)
{
    // Each press swaps between lime and red. Signalstreck is not pressed and keeps lime.
    Press(V65x->Signalodds);
    EXPECT_EQ(BackgroundOf(V65x->Signalodds), LimeColour);
    Press(V65x->Signalodds);
    EXPECT_EQ(BackgroundOf(V65x->Signalodds), RedColour);
    Press(V65x->Signalhest);
    EXPECT_EQ(BackgroundOf(V65x->Signalhest), RedColour);
    EXPECT_EQ(BackgroundOf(V65x->Signalstreck), LimeColour);
}

TEST_F(MainActionsTest, AbortSetsTheStopFlag)
{
    // Cleared first, so the 1 afterwards can only have come from the button.
    ReduceAbort = 0;
    Click("Avbrytknapp");
    EXPECT_EQ(ReduceAbort, 1);
}

}  // namespace
