// Work not saved that no rebuild makes again (single rows, coupons cut by hand in "Reducera
// kuponger") is given up only after a question: by "Flerkupong", by a change of the marks in the
// main window's grid or the race-data window, of a condition by a click in the main window (a
// switch's press is taken, so that its release after the box changes nothing) or in a condition
// window. "Nej" leaves everything as it was.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/forms.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ovrigavlk.h"
#include "conditions/ui/radvlk.h"
#include "core/ui/huvf.h"
#include "marks/marking.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "racedata/ui/datavisa.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reduc.h"
#include "reduction/ui/reducu.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

const QString SingleRowsQuestion = QStringLiteral("Enkelraderna raderas. Är det OK?    ");
const QString CouponsQuestion = QStringLiteral("Kupongerna raderas. Är det OK?    ");

enum class Built { UncutCoupons, CutCoupons, SingleRows };

struct System {
    const char* name;
    Built built;
    bool saved;
};

class GivingUpWork : public WindowSetTest {
protected:
    // Start numbers 1 and 2 of races 1-6 in groups A and B, six A winners ruled out: 63 rows on
    // several coupons.
    static void MarkSystemOfSeveralCoupons()
    {
        for (int race = 1; race <= 6; ++race) {
            Mark(race, GroupA, 1);
            Mark(race, GroupB, 2);
        }
        Press(V65x->WinnerCountLabels[7][GroupA]);
    }

    static void Flerkupong() { MouseClick(V65x->Berekna); }

    // The question, if one comes, is a real box, answered by a click on "Ja" or "Nej".
    static void AnswerTheBoxWith(bool yes)
    {
        TestDialogs().realBoxes = true;
        TestDialogs().answers = {yes};
    }

    // The first coupon dropped in "Reducera kuponger".
    static void CutFirstCoupon()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(Reducera, [] { V65x->KnReducera->click(); }));
        Reducera->SValjbortfrom->setValue(1);
        Reducera->SValjborttom->setValue(1);
        Reducera->Button4->click();
        Reducera->close();
        ASSERT_EQ(CouponKept[1], 0);
    }

    // Ten single rows drawn by the varying reduction.
    static void DrawSingleRows()
    {
        for (int race = 1; race <= 6; ++race)
            for (int horse : {1, 2})
                ReductionPoints[HorseIndex(race, horse)] = 50;
        ASSERT_TRUE(ShowAndWaitUntilActive(ReduceraF, [] { V65x->Bereknaerader->click(); }));
        ReduceraF->Editradantal->setText(QStringLiteral("10"));
        ReduceraF->Konstrueraknapp->click();
        ReduceraF->close();
        ASSERT_EQ(Text("LabelRadantal"), QStringLiteral("10"));
    }

    static void Save(const QTemporaryDir& dir)
    {
        TestDialogs().fileNames = {dir.filePath(QStringLiteral("system"))};
        Click("Button9");  // "Spara system"
        ASSERT_EQ(CouponsSaved, 1);
    }

    // The system built as the case says, on the marks above; no question asked yet.
    static void Build(const System& system, const QTemporaryDir& dir)
    {
        MarkSystemOfSeveralCoupons();
        if (system.built == Built::SingleRows) {
            DrawSingleRows();
        } else {
            Flerkupong();
            ASSERT_GT(CouponCount, 1);
        }
        if (system.built == Built::CutCoupons)
            CutFirstCoupon();
        if (system.saved)
            Save(dir);
        TestDialogs().Reset();
    }

    // The counts shown and each coupon's rows and keep flag.
    static QStringList ShownSystem()
    {
        QStringList shown{Text("LabelRadantal"), Text("LabelKup"), Text("LReducgrad"),
                          QString::number(SingleRowsBuilt), QString::number(CouponsBuilt)};
        for (int32 k = 1; k <= CouponCount; ++k)
            shown << QStringLiteral("%1 rows, kept %2").arg(CouponRowCounts[k]).arg(CouponKept[k]);
        return shown;
    }
};

// The file keeps saved coupons: "Flerkupong" rebuilds them unasked, as it does uncut ones.
TEST_F(GivingUpWork, FlerkupongAsksBeforeGivingUpCouponsCutByHandAndRebuildsUncutOnesUnasked)
{
    struct Case {
        System system;
        QString question;
    };
    const Case cases[] = {
        {{"uncut coupons", Built::UncutCoupons, false}, QString()},
        {{"cut coupons", Built::CutCoupons, false}, CouponsQuestion},
        {{"cut coupons saved", Built::CutCoupons, true}, QString()},
    };
    MarkSystemOfSeveralCoupons();
    Flerkupong();
    const QStringList uncut = ShownSystem();
    for (const Case& c : cases)
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(c.system.name) + (yes ? ", Ja" : ", Nej"));
            StartClean();
            const QTemporaryDir dir;
            Build(c.system, dir);
            const QStringList before = ShownSystem();
            SaveRoundInFile = 1;  // a graded round goes with the coupons
            AnswerTheBoxWith(yes);

            Flerkupong();
            EXPECT_EQ(TestDialogs().questions,
                      c.question.isEmpty() ? QStringList() : QStringList{c.question});
            const bool kept = !c.question.isEmpty() && !yes;
            EXPECT_EQ(ShownSystem(), kept ? before : uncut);
            EXPECT_EQ(SaveRoundInFile, kept ? 1 : 0);
        }
}

TEST_F(GivingUpWork, AChangeOfMarksAsksBeforeGivingUpWorkNotSaved)
{
    // Each moves start number 2 of race 3 from group B to group C.
    struct Way {
        const char* where;
        std::function<void()> click;
    };
    const Way ways[] = {
        {"the main window's grid", [] { Mark(3, GroupC, 2); }},
        {"the race-data window", [] { Press(Data->R[3][GroupC][2]); }},
    };
    struct Case {
        System system;
        QString question;
    };
    const Case cases[] = {
        {{"single rows", Built::SingleRows, false}, SingleRowsQuestion},
        {{"cut coupons", Built::CutCoupons, false}, CouponsQuestion},
        {{"single rows saved", Built::SingleRows, true}, QString()},
        {{"cut coupons saved", Built::CutCoupons, true}, QString()},
        {{"uncut coupons", Built::UncutCoupons, false}, QString()},
    };
    for (const Way& way : ways)
        for (const Case& c : cases)
            for (const bool yes : {true, false}) {
                SCOPED_TRACE(std::string(way.where) + ", " + c.system.name + (yes ? ", Ja" : ", Nej"));
                StartClean();
                const QTemporaryDir dir;
                Build(c.system, dir);
                const QStringList before = ShownSystem();
                AnswerTheBoxWith(yes);

                way.click();
                EXPECT_EQ(TestDialogs().questions,
                          c.question.isEmpty() ? QStringList() : QStringList{c.question});
                const bool kept = !c.question.isEmpty() && !yes;
                const int group = kept ? GroupB : GroupC;
                const int other = kept ? GroupC : GroupB;
                EXPECT_EQ(HorseGroupOf(3, 2), group);
                EXPECT_EQ(V65x->MarkCells[3][group][2]->text(), QStringLiteral("2"));
                EXPECT_EQ(V65x->MarkCells[3][other][2]->text(), QString());
                EXPECT_NE(BackgroundOf(Data->R[3][group][2]), QColor(Qt::white));
                EXPECT_EQ(BackgroundOf(Data->R[3][other][2]), QColor(Qt::white));
                if (kept) {
                    EXPECT_EQ(ShownSystem(), before);
                } else {
                    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("x"));
                    EXPECT_EQ(SingleRowsBuilt, 0);
                    EXPECT_EQ(CouponsBuilt, 0);
                }
            }
}

// The main window's other clicks that reset the results ask the same; a click that toggles
// nothing (a hit count that cannot occur) asks nothing.
TEST_F(GivingUpWork, AConditionClickInTheMainWindowAsksBeforeGivingUpWorkNotSaved)
{
    struct Way {
        const char* where;
        std::function<void()> click;
        std::function<QString()> state;  // what the click changes
    };
    // Condition 2 selects group A of race 1 before the system is built, so that its hit count
    // 0 can occur; condition 1 selects nothing, so none of its hit counts can.
    const auto selectRaceOneA = [] { Press(V65x->ConditionCells[2][1][GroupA]); };
    const Way ways[] = {
        {"a winner count", [] { Press(V65x->WinnerCountLabels[1][GroupB]); },
         [] { return QString::number(WinnerCountAllowed[1][GroupB]); }},
        {"an ABCD condition's cell", [] { Press(V65x->ConditionCells[1][3][GroupA]); },
         [] { return QString::number(GroupCondCells[3][GroupA][1]); }},
        {"an ABCD condition's hit count", [] { Press(V65x->HitCountLabels[2][0]); },
         [] { return QString::number(GroupCondForbiddenHits[0][2]); }},
        {"an ABCD list entry",
         [] {
             QTableWidget* list = V65x->ABClista;
             MouseClick(list->viewport(), list->visualItemRect(list->item(0, 0)).center());
         },
         [] { return AbcdListCells[1][2]; }},
        {"a condition switch, clicked", [] { MouseClick(V65x->Vlkovrigt); },
         [] { return QString::number(V65x->Vlkovrigt->isChecked()); }},
        {"a condition switch, by the space bar", [] { SendKey(V65x->CBUtdelning, Qt::Key_Space); },
         [] { return QString::number(V65x->CBUtdelning->isChecked()); }},
    };
    for (const Way& way : ways)
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(way.where) + (yes ? ", Ja" : ", Nej"));
            StartClean();
            selectRaceOneA();
            const QTemporaryDir dir;
            Build({"single rows", Built::SingleRows, false}, dir);
            const QStringList before = ShownSystem();
            const QString stateBefore = way.state();
            AnswerTheBoxWith(yes);

            way.click();
            EXPECT_EQ(TestDialogs().questions, QStringList{SingleRowsQuestion});
            EXPECT_EQ(way.state() == stateBefore, !yes);
            if (yes)
                EXPECT_EQ(SingleRowsBuilt, 0);
            else
                EXPECT_EQ(ShownSystem(), before);
        }

    StartClean();
    const QTemporaryDir dir;
    Build({"single rows", Built::SingleRows, false}, dir);
    const QStringList before = ShownSystem();
    AnswerTheBoxWith(true);
    Press(V65x->HitCountLabels[1][0]);
    EXPECT_EQ(TestDialogs().questions, QStringList());
    EXPECT_EQ(ShownSystem(), before);
}

// The main window's clear buttons ask their own question first, then the one before giving up
// work not saved; "Nej" to either clears nothing.
TEST_F(GivingUpWork, AClearButtonAsksBeforeGivingUpWorkNotSaved)
{
    const char* const buttons[] = {"Button10", "Button12", "Button7", "Allanej"};
    for (const char* button : buttons)
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(button) + (yes ? ", Ja" : ", Nej"));
            StartClean();
            const QTemporaryDir dir;
            Build({"single rows", Built::SingleRows, false}, dir);
            const QStringList before = ShownSystem();
            TestDialogs().answers = {true, yes};

            Click(button);
            ASSERT_EQ(TestDialogs().questions.size(), 2);
            EXPECT_EQ(TestDialogs().questions[1], SingleRowsQuestion);
            if (yes)
                EXPECT_EQ(SingleRowsBuilt, 0);
            else
                EXPECT_EQ(ShownSystem(), before);
            EXPECT_EQ(HorseGroupOf(1, 1), yes && std::string(button) == "Button10" ? 0 : GroupA);
        }
}

// Every control of the condition windows that changes a condition asks as the main window does,
// also while the condition's switch is off: the windows are opened by their buttons, whose tick
// of the switch was declined. The start-number conditions, their groups and the payout interval
// keep single rows, so they ask only about coupons cut by hand. "Nej" leaves the control, the
// condition and the system as they were, a spin box's and a typed value too.
TEST_F(GivingUpWork, AChangeInAConditionWindowAsksBeforeGivingUpWorkNotSaved)
{
    // Types the text over the whole text of the field.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    const auto checked = [](QCheckBox* box) { return QString::number(box->isChecked()); };
    struct Control {
        const char* what;
        const char* button;          // the main window's button that opens the window
        std::function<void()> open;  // what opens it further, after the button
        std::function<void()> change;
        std::function<QString()> state;  // the control as shown and the condition it changes
        bool keepsSingleRows;
    };
    const auto openGroups = [] { Radvillkor->Button9->click(); };
    const Control controls[] = {
        {"\"Övrigt\", a count label", "Button17", nullptr,
         [] { MouseClick(ovrigavillkor->CountLabels[3][2]); },
         [] { return QString::number(NrCountForbidden[3][2]); }, false},
        {"\"Övrigt\", \"1 par\" \"Ta bort\"", "Button17", nullptr,
         [] { MouseClick(ovrigavillkor->PairRemoveBoxes[1]); },
         [checked] { return checked(ovrigavillkor->PairRemoveBoxes[1]) + QString::number(PairRules[1]); },
         false},
        {"\"Övrigt\", Down on \"Högst\"", "Button17", nullptr,
         [] { SendKey(ovrigavillkor->HighEdits[1], Qt::Key_Down); },
         [] { return ovrigavillkor->HighEdits[1]->text() + QString::number(NrSetCondHigh[1]); }, false},
        {"\"Övrigt\", a click on the down arrow of \"Högst\"", "Button17", nullptr,
         [] {
             QSpinBox* edit = ovrigavillkor->HighEdits[2];
             MouseClick(edit, {edit->width() - 4, edit->height() - 4});
         },
         [] { return ovrigavillkor->HighEdits[2]->text() + QString::number(NrSetCondHigh[2]); }, false},
        {"\"Poängvillkor\", \"aktiv\" of \"Radprodukt\"", "Button14", nullptr,
         [] { MouseClick(Chansvillkor->CBProduktaktiv); },
         [checked] { return checked(Chansvillkor->CBProduktaktiv) + QString::number(CondProdActive[1]); },
         false},
        {"\"Poängvillkor\", a typed point", "Button14", nullptr,
         [type] { type(Chansvillkor->vch[2][1]->findChild<QLineEdit*>(), QStringLiteral("7")); },
         [] { return Chansvillkor->vch[2][1]->text() + QString::number(CondPoints[2][1][1]); }, false},
        {"\"Villkor på startnummer\", a mark", "Button16", nullptr,
         [] { Press(Radvillkor->MarkLabels[1][2][1]); },
         [] { return QString::number(StartNrCondMarks[2][1][1]); }, true},
        {"\"Villkor på startnummer\", \"aktiv\"", "Button16", nullptr,
         [] { MouseClick(Radvillkor->Aktiv[1]); },
         [checked] { return checked(Radvillkor->Aktiv[1]) + QString::number(StartNrCondActive[1]); }, true},
        {"\"Gruppvillkor\", \"aktiv\"", "Button16", openGroups,
         [] { MouseClick(Gruppvillkor->ActiveBoxes[2]); },
         [checked] {
             return checked(Gruppvillkor->ActiveBoxes[2]) + QString::number(ConditionGroupActive[2]);
         },
         true},
        {"\"Gruppvillkor\", a typed limit", "Button16", openGroups,
         [type] { type(Gruppvillkor->LowEdits[1], QStringLiteral("4")); },
         [] { return Gruppvillkor->LowEdits[1]->text() + QString::number(ConditionGroupLimits[1]); }, true},
        {"\"Utdelningsintervall\", a typed limit", "Button29", nullptr,
         [type] { type(Infoutd->Edit1, QStringLiteral("500")); },
         [] { return Infoutd->Edit1->text() + QString::number(PayoutMin); }, true},
    };
    const System systems[] = {
        {"single rows", Built::SingleRows, false},
        {"cut coupons", Built::CutCoupons, false},
        {"cut coupons saved", Built::CutCoupons, true},
    };
    for (const Control& control : controls)
        for (const System& system : systems)
            for (const bool yes : {true, false}) {
                if (system.saved && !yes)
                    continue;  // nothing is asked
                SCOPED_TRACE(std::string(control.what) + ", " + system.name + (yes ? ", Ja" : ", Nej"));
                StartClean();
                for (int race = 1; race <= 6; ++race)
                    StreckValues[HorseIndex(race, 1)] = StreckValues[HorseIndex(race, 2)] = 50;
                const QTemporaryDir dir;
                Build(system, dir);
                const bool singleRows = system.built == Built::SingleRows;
                const QString question = system.saved                            ? QString()
                                         : singleRows && control.keepsSingleRows ? QString()
                                         : singleRows                            ? SingleRowsQuestion
                                                                                 : CouponsQuestion;
                // The button's tick of the switch would give up the system: declined.
                AnswerTheBoxWith(false);
                MouseClick(Find<QPushButton>(control.button));
                if (control.open)
                    control.open();
                DeliverPendingEvents();
                const QStringList askedByTheButton = TestDialogs().questions;
                const QStringList before = ShownSystem();
                const QString stateBefore = control.state();
                TestDialogs().Reset();
                AnswerTheBoxWith(yes);

                control.change();
                DeliverPendingEvents();
                EXPECT_EQ(TestDialogs().questions,
                          question.isEmpty() ? QStringList() : QStringList{question});
                const bool kept = !question.isEmpty() && !yes;
                EXPECT_EQ(control.state() == stateBefore, kept) << control.state().toStdString();
                if (kept) {
                    EXPECT_EQ(ShownSystem(), before);
                } else if (!system.saved) {
                    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("x"));
                    EXPECT_EQ(CouponsBuilt, 0);
                    EXPECT_EQ(SingleRowsBuilt, singleRows && control.keepsSingleRows ? 1 : 0);
                }
                EXPECT_EQ(askedByTheButton.isEmpty(), system.saved)
                    << askedByTheButton.join(u'|').toStdString();
            }
}

}  // namespace
