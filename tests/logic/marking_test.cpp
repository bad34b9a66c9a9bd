/*
 * Checks what clicking a mark does to a race's groups and to everything derived from them: the
 * recount of unreduced rows and ABCD patterns, the list cells, the marked-horse count, the reserve
 * signal, and the stale reset that discards a built system. The fixture resets all globals,
 * rebuilds the ABCD list and subscribes observers that record HorseMarked, CountsRecomputed,
 * ReductionInputsChanged and MarksCleared, so tests can check both the tables and the
 * notifications. Table-driven tests call Reset for every case because the state is global.
 * TearDown drops the observers, whose handlers hold this.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "conditions/abcdlist.h"
#include "conditions/stale.h"
#include "conditions/winnercounts.h"
#include "core/clearing.h"
#include "marks/marking.h"
#include "marks/recount.h"
#include "model/notify.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "support/marks.h"

namespace {

// A click given as race, group and horse. In changed the group is always 0, because HorseMarked
// passes only race and horse.
struct Mark {
    int race, group, horse;
};

class Marking : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { ClearObservers(); }

    // A clean start: every table at its default, the list set up, fresh observers.
    void Reset()
    {
        changed.clear();
        recounts = clears = 0;
        reduceResets.clear();
        ResetGlobals();
        // Observers are removed before subscribing, so a handler left from an earlier case cannot
        // count an event twice.
        ClearObservers();
        InitAbcdList();
        Events::HorseMarked.Subscribe(nullptr, [this](int race, int horse) {
            changed.push_back({race, 0, horse});
        });
        Events::CountsRecomputed.Subscribe(nullptr, [this] { ++recounts; });
        Events::ReductionInputsChanged.Subscribe(nullptr,
                                                 [this](bool zero) { reduceResets.push_back(zero); });
        Events::MarksCleared.Subscribe(nullptr, [this] { ++clears; });
    }

    static bool Click(int race, int group, int horse) { return MarkHorse(race, group, horse); }
    static void MarkAll(const std::vector<Mark>& marks)
    {
        for (const Mark& m : marks)
            Click(m.race, m.group, m.horse);
    }
    // One horse in group A in each of the six races.
    static void OneAEverywhere()
    {
        for (int r = 1; r <= 6; ++r)
            Click(r, GroupA, 1);
    }
    // Sets the state a finished construction leaves: labels with counts, every built and saved
    // flag on, and 12 rows. A test can then tell which of these a reset clears.
    static void SetBuiltState()
    {
        ResultLabels = {"12", "12", "3", "25 %", true};
        CouponsBuilt = SingleRowsBuilt = CouponsSaved = UnreducedPercentValid = 1;
        RowsKept = RowsConstructed = 12;
    }
    static void ExpectStale()
    {
        EXPECT_EQ(ResultLabels.Radantal, "x");
        EXPECT_EQ(ResultLabels.Raderoreduc, "x");
        EXPECT_EQ(ResultLabels.Kup, "x");
        EXPECT_FALSE(ResultLabels.PriceVisible);
        // The four flags are 0 or 1, so a sum of 0 means every one of them is cleared.
        EXPECT_EQ(CouponsBuilt + SingleRowsBuilt + CouponsSaved + UnreducedPercentValid, 0);
        EXPECT_EQ(RowsKept + RowsConstructed, 0);
    }

    // Filled by the observers subscribed in Reset.
    std::vector<Mark> changed;
    int recounts = 0;
    int clears = 0;
    // One entry per ReductionInputsChanged, holding that notice's argument.
    std::vector<bool> reduceResets;
};

// HorseGroups invariants of one race: row 0 names the group, the flags agree, the sizes count.
void ExpectConsistent(int race)
{
    // For horses 1 to 15 and groups 1 to 4: [race][0][h] holds horse h's group, [race][g][h] is 1
    // only for that group, and [race][g][0] is the group's size.
    for (int g = 1; g <= 4; ++g) {
        int size = 0;
        for (int h = 1; h <= 15; ++h) {
            EXPECT_EQ(HorseGroups[race][g][h], HorseGroups[race][0][h] == g ? 1 : 0);
            size += HorseGroups[race][g][h];
        }
        EXPECT_EQ(HorseGroups[race][g][0], size);
    }
}

TEST_F(Marking, NewMarkRemovalAndMove)
{
    struct Case {
        const char* what;
        std::vector<Mark> before;
        Mark click;
        int group;  // group of the clicked horse afterwards
        // Sizes of groups 1 to 4 after the click; index 0 is not read.
        int sizes[5];
    };
    const Case cases[] = {
        {"new mark", {}, {2, GroupA, 7}, GroupA, {0, 1, 0, 0, 0}},
        {"same cell removes", {{2, GroupA, 7}}, {2, GroupA, 7}, 0, {0, 0, 0, 0, 0}},
        {"move A to C", {{2, GroupA, 7}}, {2, GroupC, 7}, GroupC, {0, 0, 0, 1, 0}},
        {"second horse in D", {{2, GroupD, 1}}, {2, GroupD, 15}, GroupD, {0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        MarkAll(c.before);
        // Cleared so the assertion below can see that the click sets it again.
        ReserveOrderReset[c.click.race] = 0;
        // The marks made beforehand also notified, so clearing here leaves only the clicked mark
        // to be counted: one HorseMarked and one recount per click, removals included.
        changed.clear();
        recounts = 0;
        EXPECT_TRUE(Click(c.click.race, c.click.group, c.click.horse));
        EXPECT_EQ(HorseGroupOf(c.click.race, c.click.horse), c.group);
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(HorseGroups[c.click.race][g][0], c.sizes[g]);
        ExpectConsistent(c.click.race);
        EXPECT_EQ(ReserveOrderReset[c.click.race], 1);
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].race, c.click.race);
        EXPECT_EQ(changed[0].horse, c.click.horse);
        EXPECT_EQ(recounts, 1);
    }
}

TEST_F(Marking, WhatTheWindowsPaintForAHorse)
{
    Click(1, GroupA, 7);
    // The caption shows the horse number only in the cell of the horse's own group.
    EXPECT_EQ(MarkCellCaption(1, GroupA, 7), "7");
    EXPECT_EQ(MarkCellCaption(1, GroupB, 7), "");
    EXPECT_EQ(GroupColour(HorseGroupOf(1, 7)), (Rgb{255, 0, 255}));
    // Horse 8 is unmarked, in group 0: its data row is pale cream and its group colour is white.
    EXPECT_EQ(DataRowColour(HorseGroupOf(1, 8)), PaleCream);
    EXPECT_EQ(GroupColour(HorseGroupOf(1, 8)), White);
    EXPECT_EQ(GroupColour(GroupB), (Rgb{255, 255, 0}));
    EXPECT_EQ(GroupColour(GroupC), (Rgb{0, 255, 255}));
    EXPECT_EQ(GroupColour(GroupD), (Rgb{192, 192, 192}));
}

TEST_F(Marking, CodeOrRaceOutsideTheTablesChangesNothing)
{
    struct Case {
        int race, code;
    };
    const Case cases[] = {{1, 0},    {1, 100}, {1, 116}, {1, 500}, {1, 99},  {1, -101},
                          {1, 1516}, {1, 416}, {0, 101}, {8, 101}, {-1, 101}};
    OneAEverywhere();
    THorseGroupRecord before[RaceSlots + 1];
    // A byte copy of every race's groups, so that memcmp afterwards proves no refused click wrote
    // anything.
    std::memcpy(before, HorseGroups, sizeof before);
    std::fill(std::begin(ReserveOrderReset), std::end(ReserveOrderReset), flag{0});
    // With a built state in place, the unchanged Radantal at the end shows that no stale reset
    // ran.
    SetBuiltState();
    changed.clear();
    recounts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClickedMarkCode = c.code;
        EXPECT_FALSE(ToggleGroupMark(c.race));
    }
    EXPECT_EQ(std::memcmp(before, HorseGroups, sizeof before), 0);
    for (flag f : ReserveOrderReset)
        EXPECT_EQ(f, 0);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(recounts, 0);
    EXPECT_EQ(ResultLabels.Radantal, "12");
}

TEST_F(Marking, RecountCases)
{
    struct ListRow {
        const char* text;
        const char* rows;
        const char* percent;
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;
        // Unreduced rows are the product of the marked horses in each race. An unmarked race 6
        // therefore gives 0, and three horses in race 1 give 3.
        int unreduced;
        std::vector<ListRow> list;
        const char* horses;
        const char* unit;
    };
    const Case cases[] = {
        {"race 6 unmarked", {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}}, 0, {}, "5", "hästar"},
        {"one A per race",
         {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}},
         1,
         {{" 6  0  0  0", "        1", " 100 %"}},
         "6",
         "hästar"},
        {"two A and a B in race 1",
         {{1, 1, 1}, {1, 1, 2}, {1, 2, 3}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}},
         3,
         {{" 6  0  0  0", "        2", " 100 %"}, {" 5  1  0  0", "        1", " 100 %"}},
         "8",
         "hästar"},
        {"one horse", {{3, 4, 2}}, 0, {}, "1", "häst"},
        {"none", {}, 0, {}, "0", "hästar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        MarkAll(c.marks);
        RecomputeAfterMarking();
        EXPECT_EQ(UnreducedRowCount, c.unreduced);
        EXPECT_EQ(UnreducedRowCountText(), QString::number(c.unreduced));
        EXPECT_EQ(RowsAfterGroupConditions, c.unreduced);
        EXPECT_EQ(RowsAfterConditionsText(), QString::number(c.unreduced));
        // The pattern counts from 1 to PatternCount add up to the unreduced total.
        EXPECT_EQ(std::accumulate(PatternRowCounts + 1, PatternRowCounts + PatternCount + 1, 0LL),
                  c.unreduced);
        for (std::size_t i = 0; i < c.list.size(); ++i) {
            EXPECT_EQ(AbcdListCells[i + 1][0], c.list[i].text);
            EXPECT_EQ(AbcdListCells[i + 1][1], c.list[i].rows);
            EXPECT_EQ(AbcdListCells[i + 1][2], c.list[i].percent);
        }
        // List rows after the filled ones, up to row 120, must all be empty.
        for (std::size_t i = c.list.size() + 1; i <= 120; ++i)
            for (const QString& cell : AbcdListCells[i])
                EXPECT_TRUE(cell.isEmpty());
        // The count is the number of marks, and the unit is singular only for one horse.
        EXPECT_EQ(ShowMarkedHorseCount().count, c.horses);
        EXPECT_EQ(ShowMarkedHorseCount().unit, c.unit);
    }
}

TEST_F(Marking, RecountMarksEverythingStaleEvenAfterAConstruction)
{
    OneAEverywhere();
    SetBuiltState();
    reduceResets.clear();
    // A new B horse in race 1 after a built state: the recount resets everything and sets the
    // grade to 0 %.
    Click(1, GroupB, 2);
    ExpectStale();
    EXPECT_EQ(ResultLabels.Reducgrad, "0 %");
    ASSERT_EQ(reduceResets.size(), 1u);
    EXPECT_TRUE(reduceResets[0]) << "valid unreduced percentages are zeroed when the window closes";
    // Clicking the same cell removes the mark. The percentages are no longer valid, so the second
    // notice carries false.
    Click(1, GroupB, 2);
    ASSERT_EQ(reduceResets.size(), 2u);
    EXPECT_FALSE(reduceResets[1]);
}

TEST_F(Marking, HasRowsPlaneFollowsTheMarks)
{
    OneAEverywhere();
    // Race 4 now has an A and a C, so two patterns, six A and five A with one C, hold one row
    // each.
    Click(4, GroupC, 2);
    int withRows = 0;
    for (int p = 1; p <= PatternCount; ++p) {
        const bool expected = PatternRowCounts[p] > 0;
        EXPECT_EQ(AbcdPatternPlanes[PlaneHasRows][p], expected ? 1 : 0);
        withRows += expected;
    }
    EXPECT_EQ(withRows, 2);
    EXPECT_EQ(UnreducedRowCount, 2);
}

TEST_F(Marking, ReserveSignal)
{
    struct Case {
        byte mode;
        bool allRaces;
        bool shown;
    };
    // Only mode 2 with all six races marked shows the signal; mode 1, mode 3, or race 6 left
    // unmarked do not.
    const Case cases[] = {{2, true, true}, {1, true, false}, {3, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        Reset();
        ReserveMode = c.mode;
        for (int r = 1; r <= (c.allRaces ? 6 : 5); ++r)
            Click(r, GroupA, 1);
        EXPECT_EQ(ReserveSignalShown, c.shown) << int(c.mode);
    }
}

TEST_F(Marking, StaleResetCopies)
{
    struct Case {
        const char* what;
        StaleResetOptions options;
        bool singleRowsCleared, totalsCleared, gradeZeroed;
    };
    // Every option clears the labels and the coupon flags. They differ in whether single rows and
    // the row totals go, and in whether the grade falls to 0 %.
    const Case cases[] = {
        {"other conditions", StaleOtherConditions, true, true, false},
        {"start numbers", StaleStartNr, false, true, false},
        {"points", StalePoints, true, false, true},
        {"main window", StaleMain, true, true, false},
        {"after marking", StaleAfterMarking, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        int notified = 0;
        Events::ResultsStale.Subscribe(nullptr, [&] { ++notified; });
        SetBuiltState();
        EXPECT_TRUE(MarkRowsStale(c.options));
        EXPECT_EQ(ResultLabels.Radantal, "x");
        EXPECT_EQ(ResultLabels.Raderoreduc, "x");
        EXPECT_EQ(ResultLabels.Kup, "x");
        EXPECT_FALSE(ResultLabels.PriceVisible);
        EXPECT_EQ(CouponsBuilt + CouponsSaved + UnreducedPercentValid, 0);
        EXPECT_EQ(SingleRowsBuilt, c.singleRowsCleared ? 0 : 1);
        EXPECT_EQ(RowsKept, c.totalsCleared ? 0 : 12);
        EXPECT_EQ(RowsConstructed, c.totalsCleared ? 0 : 12);
        EXPECT_EQ(ResultLabels.Reducgrad, c.gradeZeroed ? "0 %" : "25 %");
        EXPECT_EQ(notified, 1);
        // Only an option with onceGuard leaves the guard flag set.
        EXPECT_EQ(ResultsStaleShown, c.options.onceGuard ? 1 : 0);
    }
}

// One rule for every caller: only work not saved that no rebuild makes again is asked about,
// and a reset that keeps single rows asks only about coupons cut by hand.
TEST_F(Marking, TheQuestionBeforeGivingUpWorkAsksOnlyAboutWorkNotSaved)
{
    struct Case {
        const char* what;
        flag singleRows, coupons, cut, saved;
        // the question when the whole system goes, when only coupons go, when the coupon system is left
        QString system, coupon, couponSystem;
    };
    const Case cases[] = {
        {"single rows", 1, 0, 0, 0, SingleRowsGoQuestion, QString(), QString()},
        {"single rows saved", 1, 0, 0, 1, QString(), QString(), QString()},
        {"coupons cut by hand", 0, 1, 1, 0, CouponsGoQuestion, CouponsGoQuestion, CouponsGoQuestion},
        {"coupons cut by hand and saved", 0, 1, 1, 1, QString(), QString(), QString()},
        {"uncut coupons", 0, 1, 0, 0, QString(), QString(), CouponsGoQuestion},
        {"uncut coupons saved", 0, 1, 0, 1, QString(), QString(), QString()},
        {"no system", 0, 0, 0, 0, QString(), QString(), QString()},
    };
    // The lambda captures nothing: it records each question in asked and returns answer, and both
    // are set for each pass.
    static QStringList asked;
    static bool answer = false;
    const YesNoQuestion ask = [](const QString& question) {
        asked << question;
        return answer;
    };
    for (const Case& c : cases)
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? ", Ja" : ", Nej"));
            Reset();
            SingleRowsBuilt = c.singleRows;
            CouponsBuilt = c.coupons;
            CouponsReduced = c.cut;
            CouponsSaved = c.saved;
            EXPECT_EQ(QuestionBeforeGivingUpWork(), c.system);
            // A start-number reset keeps single rows, so only cut coupons raise its question. The
            // main-window reset asks the same as the whole-system call.
            EXPECT_EQ(QuestionBeforeGivingUpWork(GivenUpBy(StaleStartNr)), c.coupon);
            EXPECT_EQ(QuestionBeforeGivingUpWork(GivenUpBy(StaleMain)), c.system);
            EXPECT_EQ(QuestionBeforeGivingUpWork(GivenUp::CouponSystem), c.couponSystem);
            asked.clear();
            answer = yes;
            // With no question, MayGiveUpUnsavedWork allows the loss without asking. Otherwise it
            // asks the whole-system question exactly once and follows the answer.
            EXPECT_EQ(MayGiveUpUnsavedWork(ask), c.system.isEmpty() || yes);
            EXPECT_EQ(asked, c.system.isEmpty() ? QStringList() : QStringList{c.system});
        }
}

TEST_F(Marking, GuardedResetRunsOncePerArming)
{
    int notified = 0;
    Events::ResultsStale.Subscribe(nullptr, [&] { ++notified; });
    EXPECT_TRUE(MarkRowsStale());
    EXPECT_FALSE(MarkRowsStale()) << "second change before the window re-arms the guard";
    EXPECT_EQ(ResultsStaleShown, 1);
    EXPECT_EQ(notified, 1);
    // Clearing the flag by hand re-arms the guard, so the next guarded reset runs.
    ResultsStaleShown = 0;
    EXPECT_TRUE(MarkRowsStale());
    EXPECT_EQ(ResultLabels.Radantal, "x");
    EXPECT_EQ(notified, 2);
    MarkRowsStaleStartNr();
    EXPECT_EQ(notified, 3) << "the unguarded copies ignore the guard";
    // Counts shown again since the last reset: the guard no longer holds the next one back.
    SetBuiltState();
    // SetBuiltState leaves the flag at 1, yet the reset below still runs because counts were shown
    // again.
    EXPECT_EQ(ResultsStaleShown, 1);
    EXPECT_TRUE(MarkRowsStale()) << "a change after a construction shows x again";
    EXPECT_EQ(ResultLabels.Radantal, "x");
    EXPECT_EQ(CouponsBuilt, 0);
    // Right after that reset the guard holds again, so the notice count stays at 4.
    EXPECT_FALSE(MarkRowsStale());
    EXPECT_EQ(notified, 4);
}

TEST_F(Marking, FirstResetBeforeAnyConstruction)
{
    // After ResetGlobals the label reads 0. The first main reset turns it to x and clears
    // CouponsSaved.
    EXPECT_EQ(ResultLabels.Raderoreduc, "0");
    MarkRowsStaleMain();
    EXPECT_EQ(ResultLabels.Raderoreduc, "x");
    EXPECT_EQ(CouponsSaved, 0);
}

TEST_F(Marking, ClearAllMarks)
{
    OneAEverywhere();
    Click(4, GroupB, 3);
    Click(2, GroupD, 9);
    // Start-number condition tables are set so the test can see which of them ClearAllMarks resets
    // and which it leaves alone.
    StartNrCondMarks[4][3][5] = 1;
    StartNrCondForbiddenCounts[1][5] = 1;
    StartNrCondUnreachableCounts[0][5] = 0;
    StartNrCondUsed[5] = 1;
    StartNrCondUsedCount = 1;
    StartNrCondActive[5] = 1;
    // Group D is disallowed for winner count 0 so the test can see it allowed again afterwards.
    WinnerCountAllowed[0][GroupD] = 0;
    SingleRowCount = 40;
    SetBuiltState();
    // Zeroed so the test can see the clear set the flag for races 1 to 7.
    std::fill(std::begin(ReserveOrderReset), std::end(ReserveOrderReset), flag{0});

    ClearAllMarks();

    for (int r = 1; r <= 6; ++r)
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(HorseGroups[r][g][0], 0);
    // Race 7 keeps horse 1 in group A as its only mark, so it multiplies row counts by one.
    EXPECT_EQ(HorseGroups[7][0][1], GroupA);
    EXPECT_EQ(HorseGroups[7][1][0], 1);
    ExpectStale();
    EXPECT_EQ(UnreducedRowCount, 0);
    EXPECT_EQ(RowsAfterGroupConditions, 0);
    EXPECT_EQ(SingleRowCount, 0);
    EXPECT_EQ(ShowMarkedHorseCount().count, "0");
    EXPECT_EQ(ShowMarkedHorseCount().unit, "hästar");
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(WinnerCountAllowed[k][g], 1);
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(ReserveOrderReset[r], 1);
    EXPECT_EQ(StartNrCondMarks[4][3][5], 0);
    EXPECT_EQ(StartNrCondForbiddenCounts[1][5], 0);
    // Unreachable counts go back to 1, not to 0.
    EXPECT_EQ(StartNrCondUnreachableCounts[0][5], 1);
    EXPECT_EQ(StartNrCondUsed[5], 0);
    EXPECT_EQ(StartNrCondUsedCount, 0);
    EXPECT_EQ(StartNrCondActive[5], 1) << "active flags are not touched";
    // After the clear, every pattern has no rows, has its winner counts allowed, and takes no
    // part.
    for (int p = 1; p <= PatternCount; ++p) {
        ASSERT_EQ(AbcdPatternPlanes[PlaneHasRows][p], 0);
        ASSERT_EQ(AbcdPatternPlanes[PlaneWinnerCounts][p], 1);
        ASSERT_EQ(AbcdPatternPlanes[PlaneTakesPart][p], 0);
    }
    EXPECT_TRUE(AbcdListCells[1][0].isEmpty());
    EXPECT_EQ(clears, 1);

    // Re-marks the horse that the start-number mark belonged to.
    Click(4, GroupB, 3);
    EXPECT_EQ(StartNrCondMarks[4][3][5], 0) << "a start-number mark does not come back with the horse";
    // Race 4 now holds B horse 3 and A horse 1, which gives 2 rows.
    OneAEverywhere();
    EXPECT_EQ(UnreducedRowCount, 2) << "race 7 still multiplies by one";
}

TEST_F(Marking, ClearAllMarksWhenNothingIsMarkedStillMarksStale)
{
    // Even with no marks, the clear resets a built system and sends MarksCleared once.
    SetBuiltState();
    ClearAllMarks();
    ExpectStale();
    EXPECT_EQ(clears, 1);
}

}  // namespace
