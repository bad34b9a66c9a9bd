// The start-number conditions as their window changes them: marks, counts that cannot occur,
// active flags, comments, copy, paste, delete, clear all, the groups and their limits, and
// what each change does to the shown results.

#include <gtest/gtest.h>

#include "conditions/construction.h"
#include "conditions/startnrconditions.h"
#include "core/clearing.h"
#include "marks/marking.h"
#include "model/notify.h"
#include "model/variabl.h"

namespace {

// Marks one horse the way a click in the main grid does. ToggleGroupMark takes only the race, so
// the group and horse reach it through ClickedMarkCode, which must be set first.
void MarkHorse(int race, int horse, int group)
{
    ClickedMarkCode = MarkCode(group, horse);
    ToggleGroupMark(race);
}

// Start numbers 1..horses of races 1-6 in group A.
void MarkHorses(int horses)
{
    // With horses = 2, every one of races 1-6 has two choices, which gives the 2^6 = 64 unreduced
    // rows the construction test starts from.
    for (int race = 1; race <= 6; ++race)
        for (int horse = 1; horse <= horses; ++horse)
            MarkHorse(race, horse, GroupA);
}

// Counts shown and a system built, as after "Flerkupong".
void ShowBuiltSystem()
{
    // These are nonzero, built-looking values, so ResultsShowStale can only pass after a call has
    // really reset the results.
    ResultLabels = {"12", "12", "3", "0 %", true};
    CouponsBuilt = CouponsSaved = UnreducedPercentValid = 1;
    RowsKept = RowsConstructed = 12;
}

bool ResultsShowStale()
{
    // All four checks must hold, so a reset that clears the labels but leaves CouponsBuilt set
    // still fails.
    return ResultLabels.Radantal == "x" && ResultLabels.Kup == "x" && !ResultLabels.PriceVisible &&
           CouponsBuilt == 0;
}

int32 CountRows()
{
    // Only the start-number switch is turned on here. The accepted row count is what the tests
    // compare.
    ConstructionSwitches switches;
    switches.startNumbers = true;
    BuildCouponsAfterRows = 0;
    return ConstructSystemRows(switches).rowsAccepted;
}

class StartNrConditions : public ::testing::Test {
protected:
    // The tables are global, so each test starts from ResetGlobals. Observers are cleared so that
    // subscriptions from earlier tests are not counted.
    void SetUp() override
    {
        ResetGlobals();
        ClearObservers();
    }
    // The subscribed lambdas capture a local counter by reference, so they are dropped before that
    // counter goes out of scope.
    void TearDown() override { ClearObservers(); }
};

TEST_F(StartNrConditions, PressOnAMarkedHorseInPanelTwo)
{
    MarkHorse(2, 4, GroupB);
    ShowBuiltSystem();
    SingleRowsBuilt = 1;
    int changes = 0;
    Events::StartNrConditionsChanged.Subscribe(nullptr, [&] { ++changes; });

    // The arguments are condition, panel, race and horse. The stored code is panel*1000 + race*100
    // + horse, so 2000 + 200 + 4 = 2204. The first mark also makes condition 8 active.
    ASSERT_TRUE(PressStartNrMark(8, 2, 2, 4));  // pair 7/8 shown: panel 2 is condition 8
    EXPECT_EQ(ClickedStartNrCode, 2204);
    EXPECT_EQ(StartNrCondActive[8], 1);
    EXPECT_EQ(StartNrCondActiveCount, 1);
    // Marks are indexed [race][horse][condition].
    EXPECT_EQ(StartNrCondMarks[2][4][8], 1);
    EXPECT_EQ(StartNrMarkGroup(8, 2, 4), GroupB);
    EXPECT_EQ(StartNrCondUsedCount, 1);
    EXPECT_EQ(StartNrUsedHeading(), "Villkor på startnr, 1 st");
    EXPECT_EQ(StartNrActiveCaption(), "aktiva: 1 st");
    EXPECT_TRUE(ResultsShowStale());
    // The press resets the shown counts and RowsKept, but SingleRowsBuilt stays set.
    EXPECT_EQ(SingleRowsBuilt, 1) << "this window's reset keeps the single rows";
    EXPECT_EQ(RowsKept, 0);
    EXPECT_EQ(changes, 1);

    // A second press on the same horse removes the mark again.
    ASSERT_TRUE(PressStartNrMark(8, 2, 2, 4));
    EXPECT_EQ(StartNrCondMarks[2][4][8], 0);
    EXPECT_EQ(StartNrCondActive[8], 1) << "removing marks never makes a condition inactive";
    EXPECT_EQ(StartNrCondUsedCount, 0);
}

TEST_F(StartNrConditions, PressOnAHorseInNoGroupOnlyStoresTheCode)
{
    // Horse 9 of race 5 is in no group, so the press is refused. It still stores 1000 + 500 + 9 =
    // 1509.
    EXPECT_FALSE(PressStartNrMark(3, 1, 5, 9));
    EXPECT_EQ(ClickedStartNrCode, 1509);
    EXPECT_EQ(StartNrCondMarks[5][9][3], 0);
    EXPECT_EQ(StartNrCondActive[3], 0);
    EXPECT_EQ(ResultLabels.Raderoreduc, "0") << "no reset";
}

TEST_F(StartNrConditions, CountsAboveTheMarkedSlotsCannotOccur)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> marks;  // (slot, start number)
        int slots;
    } cases[] = {
        {"no mark", {}, 0},
        {"one race", {{1, 1}}, 1},
        {"several marks in one race count once", {{1, 1}, {1, 2}, {1, 3}}, 1},
        {"three races", {{1, 1}, {3, 2}, {6, 3}}, 3},
        {"the dummy slot counts", {{2, 1}, {7, 1}}, 2},
    };
    // The cases share the global tables, so each case starts from a reset.
    for (const Case& c : cases) {
        ResetGlobals();
        for (auto [r, n] : c.marks)
            StartNrCondMarks[r][n][5] = 1;
        UpdateStartNrConditionUsage(5);
        EXPECT_EQ(StartNrCondMarkedSlots(5), c.slots) << c.name;
        EXPECT_EQ(StartNrCondUsed[5], c.slots > 0 ? 1 : 0) << c.name;
        for (int k = 0; k <= 7; ++k) {
            // Counts from 0 up to the number of marked slots can occur, counting 0 itself only if
            // at least one slot is marked. With three races, counts 0-3 are reachable and 4-7 are
            // impossible. With no mark, even 0 is impossible.
            const bool reachable = c.slots > 0 && k <= c.slots;
            EXPECT_EQ(StartNrCondUnreachableCounts[k][5], reachable ? 0 : 1) << c.name << ", count " << k;
            EXPECT_EQ(StartNrCountLook(5, k) == CountLook::Impossible, !reachable)
                << c.name << ", count " << k;
        }
    }
}

TEST_F(StartNrConditions, OnlyReachableCountsToggleAndForbiddenFlagsOutliveTheirReach)
{
    // Horses 1-2 are put in group A first; otherwise every press below would be refused as a horse
    // in no group.
    MarkHorses(2);
    PressStartNrMark(1, 1, 1, 1);
    EXPECT_FALSE(ToggleStartNrForbiddenCount(1, 2)) << "one marked race: count 2 cannot occur";
    ASSERT_TRUE(ToggleStartNrForbiddenCount(1, 1));
    EXPECT_EQ(StartNrCountLook(1, 1), CountLook::Forbidden);
    // The Impossible look takes precedence over the forbidden flag. The flag itself stays in
    // StartNrCondForbiddenCounts.
    PressStartNrMark(1, 1, 1, 1);  // its only mark removed: count 1 unreachable, still forbidden
    EXPECT_EQ(StartNrCountLook(1, 1), CountLook::Impossible);
    EXPECT_EQ(StartNrCondForbiddenCounts[1][1], 1);
    // A mark in race 2 gives one marked slot again, so count 1 becomes reachable and shows as
    // Forbidden once more.
    PressStartNrMark(1, 1, 2, 2);
    EXPECT_EQ(StartNrCountLook(1, 1), CountLook::Forbidden);
    ASSERT_TRUE(ToggleStartNrForbiddenCount(1, 1));
    EXPECT_EQ(StartNrCountLook(1, 1), CountLook::Allowed);
}

TEST_F(StartNrConditions, ActiveFlagChangesAloneResetTheResults)
{
    ShowBuiltSystem();
    // A call that changes nothing returns false and leaves the built results alone.
    EXPECT_FALSE(SetStartNrConditionActive(4, false)) << "already inactive";
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_TRUE(SetStartNrConditionActive(4, true));
    EXPECT_EQ(StartNrCondActiveCount, 1);
    EXPECT_TRUE(ResultsShowStale());
    ShowBuiltSystem();
    EXPECT_FALSE(SetStartNrConditionActive(4, true)) << "showing the flag again is no change";
    EXPECT_EQ(CouponsBuilt, 1);
}

TEST_F(StartNrConditions, ActivationDropsMarksOfHorsesInNoGroup)
{
    MarkHorses(3);
    PressStartNrMark(6, 1, 4, 3);
    PressStartNrMark(7, 2, 4, 3);
    PressStartNrMark(7, 2, 1, 1);
    CopyStartNrCondition(7, QStringLiteral("kopia"));
    // Horse 3 of race 4 is already in group A, so this toggle takes it out of every group. The
    // condition marks on it then point to a horse in no group.
    MarkHorse(4, 3, GroupA);  // unmarked in the main grid

    // Condition 6 loses its only mark and becomes unused, with even count 0 unreachable, yet it
    // stays active. Condition 7 keeps its race-1 mark.
    RefreshStartNrConditionsOnActivation();
    EXPECT_EQ(StartNrCondMarks[4][3][6], 0);
    EXPECT_EQ(StartNrCondMarks[4][3][7], 0);
    EXPECT_EQ(StartNrCondMarks[1][1][7], 1);
    EXPECT_EQ(StartNrCondUsed[6], 0);
    EXPECT_EQ(StartNrCondUsedCount, 1);
    EXPECT_EQ(StartNrCondUnreachableCounts[0][6], 1);
    EXPECT_EQ(StartNrCondActive[6], 1);
    EXPECT_FALSE(PasteStartNrCondition(9)) << "activation empties the copy buffer";
    EXPECT_EQ(StartNrCondUsed[9], 0);
}

TEST_F(StartNrConditions, CopyAndPasteCarryMarksCountsAndTheCutComment)
{
    MarkHorses(3);
    PressStartNrMark(2, 1, 1, 2);
    PressStartNrMark(2, 1, 5, 3);
    ToggleStartNrForbiddenCount(2, 0);
    const QString longComment = QStringLiteral("Ett villkor med en kommentar som är längre än fyrtio tecken");
    // Only the first 40 characters are stored.
    SetStartNrConditionComment(2, longComment);
    EXPECT_EQ(StartNrCondComments[2].str(), longComment.left(40));
    CopyStartNrCondition(2, longComment);
    EXPECT_EQ(StartNrCondActive[2], 1);
    ShowBuiltSystem();

    // The paste brings the marks, forbidden counts and comment, and then recomputes usage. Two
    // marked races make count 2 reachable.
    ASSERT_TRUE(PasteStartNrCondition(3));
    EXPECT_EQ(StartNrCondMarks[1][2][3], 1);
    EXPECT_EQ(StartNrCondMarks[5][3][3], 1);
    EXPECT_EQ(StartNrCondForbiddenCounts[0][3], 1);
    EXPECT_EQ(StartNrCondComments[3].str(), longComment.left(40));
    EXPECT_EQ(StartNrCondUsed[3], 1);
    EXPECT_EQ(StartNrCondUnreachableCounts[2][3], 0);
    EXPECT_EQ(StartNrCondActive[3], 0) << "the active flag is not pasted";
    EXPECT_TRUE(ResultsShowStale()) << "a paste changes rows like any other edit";
}

TEST_F(StartNrConditions, CommentsAreKeptInWindows1252)
{
    // Å and € exist in Windows-1252 and are kept. ő does not, so it is stored as '?'.
    SetStartNrConditionComment(1, QStringLiteral("Åby € ő"));
    EXPECT_EQ(StartNrCondComments[1].str(), QStringLiteral("Åby € ?"));
}

TEST_F(StartNrConditions, DeleteEmptiesTheConditionButKeepsItActive)
{
    MarkHorses(2);
    PressStartNrMark(4, 1, 3, 2);
    ToggleStartNrForbiddenCount(4, 1);
    SetStartNrConditionComment(4, QStringLiteral("bort"));
    ShowBuiltSystem();
    // Delete empties the marks, counts and comment, and resets the results. The active flag is
    // left as it was.
    DeleteStartNrCondition(4);
    EXPECT_EQ(StartNrCondMarks[3][2][4], 0);
    EXPECT_EQ(StartNrCondForbiddenCounts[1][4], 0);
    EXPECT_TRUE(StartNrCondComments[4].str().isEmpty());
    EXPECT_EQ(StartNrCondUsed[4], 0);
    EXPECT_EQ(StartNrCondUnreachableCounts[0][4], 1);
    EXPECT_EQ(StartNrCondActive[4], 1);
    EXPECT_TRUE(ResultsShowStale());
}

TEST_F(StartNrConditions, ClearAllLeavesEveryConditionAsAtStartButTheActiveFlags)
{
    MarkHorses(3);
    for (int c : {1, 50, 100}) {
        // Each press activates its condition, which is why three flags survive the clear.
        // Conditions 1, 50 and 100 mark races 2, 3 and 5.
        PressStartNrMark(c, 1, c % 6 + 1, 2);
        ToggleStartNrForbiddenCount(c, 1);
        SetStartNrConditionComment(c, QStringLiteral("c"));
    }
    // This is written directly to condition 77, which is not touched above, to show that the clear
    // covers every condition up to ConditionCount.
    StartNrCondForbiddenCounts[5][77] = 1;  // a forbidden count of a condition not shown
    ShowBuiltSystem();

    ClearAllStartNrConditions();
    EXPECT_TRUE(ResultsShowStale());
    EXPECT_EQ(StartNrCondUsedCount, 0);
    for (int c = 1; c <= ConditionCount; ++c) {
        EXPECT_EQ(StartNrCondUsed[c], 0);
        EXPECT_TRUE(StartNrCondComments[c].str().isEmpty());
        EXPECT_EQ(StartNrCondMarkedSlots(c), 0);
        for (int k = 0; k <= 7; ++k) {
            EXPECT_EQ(StartNrCondForbiddenCounts[k][c], 0);
            EXPECT_EQ(StartNrCondUnreachableCounts[k][c], 1) << "condition " << c << ", count " << k;
        }
    }
    EXPECT_EQ(StartNrCondActiveCount, 3);
    EXPECT_EQ(StartNrCondActive[50], 1);
}

TEST_F(StartNrConditions, GroupLimitEdits)
{
    struct Case {
        const char* text;
        int stored;    // the limit stored after the change
        bool kept;     // the edit keeps the typed text
        bool differs;  // the exit check finds a text that is not the stored limit
    } cases[] = {
        {"150", 100, true, true}, {"07", 7, true, true}, {"7", 7, true, false}, {"", 42, true, true},
        {"a", 42, false, true},   {"-3", 0, true, true}, {"0", 0, true, false},
    };
    for (const Case& c : cases) {
        // The limit is reset to 42 before each case, so an empty or refused text shows that the
        // old limit is left in place.
        ConditionGroupLimits[3] = 42;
        // Here "150" is stored as 100 and "-3" as 0. "07" is stored as 7 but differs from the
        // stored text. "a" is not kept at all.
        EXPECT_EQ(TakeConditionGroupLimit(3, QString::fromUtf8(c.text)), c.kept) << c.text;
        EXPECT_EQ(ConditionGroupLimits[3], c.stored) << c.text;
        EXPECT_EQ(ConditionGroupLimitTextDiffers(3, QString::fromUtf8(c.text)), c.differs) << c.text;
    }
}

TEST_F(StartNrConditions, GroupChangesResetOnlyWhenTheyChangeSomething)
{
    ShowBuiltSystem();
    EXPECT_FALSE(SetConditionGroupActive(2, false));
    EXPECT_FALSE(TakeConditionGroupLimit(1, QStringLiteral("x")));
    // The call returns true because the text is kept, but the value is unchanged, so CouponsBuilt
    // stays 1.
    EXPECT_TRUE(TakeConditionGroupLimit(2, QStringLiteral("100")));  // the stored value already
    EXPECT_EQ(CouponsBuilt, 1);
    struct Change {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        bool (*apply)();
    } changes[] = {
        {"aktiv box", [] { return SetConditionGroupActive(2, true); }},
        {"member box", [] { return SetConditionGroupMember(3, 12, true); }},
        {"limit", [] { return TakeConditionGroupLimit(5, QStringLiteral("4")); }},
    };
    for (const Change& change : changes) {
        // Each change starts from a built-looking state, so each one has to cause the reset by
        // itself.
        ShowBuiltSystem();
        EXPECT_TRUE(change.apply()) << change.name;
        EXPECT_TRUE(ResultsShowStale()) << change.name;
    }
    EXPECT_EQ(ConditionGroupLimits[5], 4);
}

TEST_F(StartNrConditions, MemberBoxesTakeClicksOnlyForActiveConditions)
{
    SetConditionGroupMember(1, 12, true);
    // The member box for condition 12 stays disabled until condition 12 is active.
    EXPECT_FALSE(ConditionGroupBoxEnabled(12));
    SetStartNrConditionActive(12, true);
    EXPECT_TRUE(ConditionGroupBoxEnabled(12));
    SetStartNrConditionActive(12, false);
    EXPECT_EQ(ConditionGroupMembers[1][12], 1) << "a disabled box keeps its tick";
}

TEST_F(StartNrConditions, TheConstructionReadsTheGroupTables)
{
    MarkHorses(2);  // 64 rows
    for (int race = 1; race <= 3; ++race) {
        const int c = race;
        PressStartNrMark(c, 1, race, 1);
        // Forbidding count 0 means the row must pick horse 1 in that race. All three conditions
        // hold in 64 / 2^3 = 8 rows.
        ToggleStartNrForbiddenCount(c, 0);  // met when the row picks 1 in its race
    }
    EXPECT_EQ(CountRows(), 8) << "all three required alone";

    SetConditionGroupActive(1, true);
    for (int c = 1; c <= 3; ++c)
        SetConditionGroupMember(1, c, true);
    // Limit entries 1 and 2 act as the lowest and highest number of members that must be met. With
    // 2 and 3, races 1-3 allow 3 ways with exactly two met and 1 with all three, times the 8 free
    // combinations of races 4-6: 8 * 4 = 32.
    TakeConditionGroupLimit(1, QStringLiteral("2"));
    TakeConditionGroupLimit(2, QStringLiteral("3"));
    EXPECT_EQ(CountRows(), 8 * (3 + 1)) << "two or three of them";

    TakeConditionGroupLimit(1, QStringLiteral("3"));
    TakeConditionGroupLimit(2, QStringLiteral("2"));
    EXPECT_EQ(CountRows(), 0) << "low above high removes every row";

    SetConditionGroupActive(1, false);
    EXPECT_EQ(CountRows(), 8) << "an inactive group's members are tested alone again";

    // Only conditions 1 and 3 now bind, so the count is 64 / 2^2 = 16.
    SetStartNrConditionActive(2, false);
    EXPECT_EQ(CountRows(), 16);
}

TEST_F(StartNrConditions, ClearingAllMarksSwitchesTheGroupsOff)
{
    MarkHorses(1);
    SetConditionGroupActive(3, true);
    int changes = 0;
    Events::StartNrConditionsChanged.Subscribe(nullptr, [&] { ++changes; });
    // Clearing the main marks also turns every condition group off, and it notifies
    // StartNrConditionsChanged exactly once.
    ClearAllMarks();
    EXPECT_EQ(ConditionGroupActive[3], 0);
    EXPECT_EQ(changes, 1);
}

}  // namespace
