/*
 * Tests the chance evaluation: EvaluateChances, its text and input helpers, PickChanceHorse and
 * ChancePassingRows. The tests check hand-worked setups and a row-by-row reference built on
 * ReductionKeepsRow. The ChanceTest fixture resets the shared globals before each test, and the
 * helpers then write marks, reduction points, the correct row and payouts straight into those
 * globals. The randomised and frame tests enumerate every marked row in odometer order, sum its
 * exact weight by hit count, and require the walk to pass exactly those rows with exactly those
 * sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "conditions/groupconditions.h"
#include "conditions/packedrow.h"
#include "conditions/patternplanes.h"
#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "conditions/startnrconditions.h"
#include "grading/chance.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "reduction/varyingreduction.h"
#include "support/heavyconditions.h"
#include "support/marks.h"
#include "support/rowmodel.h"

namespace {

class ChanceTest : public ::testing::Test {
protected:
    // All state lives in globals, so every test starts from ResetGlobals. Loops over several
    // setups must also call it themselves, since SetUp runs once per test.
    void SetUp() override { ResetGlobals(); }

    // Every race's start number 1 correct.
    static void ChooseFirstHorses()
    {
        // Only races 1-6 are set here. The evaluation is expected to leave ChanceCorrectRow[7] at
        // 1.
        for (int r = 1; r <= 6; ++r)
            ChanceCorrectRow[r] = 1;
    }
    // Race 1 with 60 and 40 points, the others one horse of 100 points; payouts 1000 / 10.
    static void DigestSetup()
    {
        // "AA" puts race 1's horses 1 and 2 in group A, while the other races mark only horse 1.
        // That makes two system rows, weighted 60 and 40 by race 1's points.
        MarkRaces({"AA", "A", "A", "A", "A", "A"});
        ReductionPoints[HorseIndex(1, 1)] = 60;
        ReductionPoints[HorseIndex(1, 2)] = 40;
        for (int r = 2; r <= 6; ++r)
            ReductionPoints[HorseIndex(r, 1)] = 100;
        ChooseFirstHorses();
        PayoutPerHits[2] = 1000;
        PayoutPerHits[1] = 10;
        ChanceSystemRows = 1;
    }
};

TEST_F(ChanceTest, DigestExampleGivesTheWorkedValues)
{
    DigestSetup();
    const ChanceResult result = EvaluateChances(ChanceBoxes{});
    ASSERT_EQ(result.outcome, ChanceOutcome::Evaluated);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.rowsPassed, 2);
    // These are 1000 × 60 and 10 × 40, with the sum 60400 also shown as the percentage of a
    // one-row stake.
    EXPECT_EQ(result.texts.Lverde7, "60000");
    EXPECT_EQ(result.texts.Lverde6, "400");
    EXPECT_EQ(result.texts.Lsumverde, "60400");
    EXPECT_EQ(result.texts.Lprocentavinsats, " 60400 % ");
    // An expected count of 0.6 and one of 0.4 both print as one chance in 2.
    EXPECT_EQ(result.texts.Lch7, "1 chans på 2");
    EXPECT_EQ(result.texts.Lch6, "1 chans på 2");
    EXPECT_EQ(result.texts.Lch5, "0");
    EXPECT_EQ(ChanceCorrectRow[7], 1);
}

TEST_F(ChanceTest, FourRightPayoutIsShownButNotSummed)
{
    DigestSetup();
    MarkHorse(2, 1, 2);  // race 2: horse 2 in A as well
    // Giving race 2's second horse points makes rows with fewer hits weigh something, so the
    // PayoutPerHits[0] figure has weight to show.
    ReductionPoints[HorseIndex(2, 2)] = 100;
    PayoutPerHits[0] = 7;
    const ChanceResult result = EvaluateChances(ChanceBoxes{});
    ASSERT_EQ(result.outcome, ChanceOutcome::Evaluated);
    EXPECT_NE(result.texts.Lverde5, "0");
    // The sum is asserted to be value6 plus value5 only.
    EXPECT_EQ(result.figures.valueSum, result.figures.value6 + result.figures.value5);
}

TEST_F(ChanceTest, CorrectRowOutsideTheSystemIsWorthNothing)
{
    DigestSetup();
    ChanceCorrectRow[3] = 9;  // not marked
    const ChanceResult result = EvaluateChances(ChanceBoxes{});
    ASSERT_EQ(result.outcome, ChanceOutcome::Evaluated);
    // With race 3's correct horse unmarked, no system row can be the correct row, so the 7-right
    // figures are zero.
    EXPECT_EQ(result.texts.Lch7, "0");
    EXPECT_EQ(result.texts.Lverde7, "0");
}

TEST_F(ChanceTest, AFinishedReductionSetsTheSystemRowCount)
{
    DigestSetup();
    SingleRowTarget = 2;
    // The reduction asked for 2 single rows ends with 2 rows and writes that count over
    // DigestSetup's 1.
    ASSERT_EQ(RunVaryingReduction(ReductionSettings{}).rows, 2);
    EXPECT_EQ(ChanceSystemRows, 2);
}

TEST_F(ChanceTest, RoundsHalvesToEven)
{
    const struct {
        long double value;
        const char* rounded;
    } values[] = {{12.5L, "12"}, {87.5L, "88"}, {2.5L, "2"}, {17.5L, "18"}, {0.0L, "0"}};
    for (const auto& v : values)
        EXPECT_EQ(RoundedText(v.value), QString::fromUtf8(v.rounded)) << static_cast<double>(v.value);
    const struct {
        long double expected;
        const char* text;
    } rows[] = {{0.4L, "1 chans på 2"}, {0.8L, "1"}, {2.5L, "2"}, {0.0L, "0"}, {0.01L, "1 chans på 100"}};
    for (const auto& r : rows)
        EXPECT_EQ(ExpectedRowsText(r.expected), QString::fromUtf8(r.text)) << static_cast<double>(r.expected);
}

TEST_F(ChanceTest, EditsAcceptOnlyTheirRanges)
{
    // Payouts are right-aligned in eight characters, and a nine-digit payout runs past that width.
    EXPECT_EQ(PayoutText(7), "       7");
    EXPECT_EQ(PayoutText(12345), "   12345");
    EXPECT_EQ(PayoutText(100000000), "100000000");
    // Rejected input (negative, above 100000000, not a number, 0 rows, or more than 1000000 rows)
    // returns the second argument unchanged. Leading spaces are accepted.
    EXPECT_EQ(AcceptedPayout("-1", 5), 5);
    EXPECT_EQ(AcceptedPayout("100000001", 5), 5);
    EXPECT_EQ(AcceptedPayout("   12", 5), 12);
    EXPECT_EQ(AcceptedSystemRows("abc", 100), 100);
    EXPECT_EQ(AcceptedSystemRows("0", 100), 100);
    EXPECT_EQ(AcceptedSystemRows("1000001", 100), 100);
    EXPECT_EQ(AcceptedSystemRows("250", 100), 250);
}

TEST_F(ChanceTest, PickingChoosesMovesAndRemoves)
{
    // Picking in an empty race sets the horse and returns 0. Picking another horse returns the old
    // one and replaces it. Picking the same horse again returns it and clears the race.
    EXPECT_EQ(PickChanceHorse(2, 5), 0);
    EXPECT_EQ(ChanceCorrectRow[2], 5);
    EXPECT_EQ(PickChanceHorse(2, 7), 5);
    EXPECT_EQ(ChanceCorrectRow[2], 7);
    EXPECT_EQ(PickChanceHorse(2, 7), 7);
    EXPECT_EQ(ChanceCorrectRow[2], 0);
}

// Each case breaks one precondition or more; the messages come in the order of the checks.
TEST_F(ChanceTest, MessagesComeInTheOrderOfTheChecks)
{
    const struct {
        const char* name;
        // Changes the globals or the boxes after DigestSetup has built the valid starting point.
        void (*breakIt)(ChanceBoxes&);
        ChanceOutcome outcome;
        QStringList messages;
        std::int64_t rowsPassed = 0;  // NoWeight only
    } cases[] = {
        {"no correct horse in race 4",
         [](ChanceBoxes&) { ChanceCorrectRow[4] = 0; },
         ChanceOutcome::Refused,
         {IncompleteRowMessage}},
        {"race 3 all 0 points",
         [](ChanceBoxes&) {
             for (int h = 1; h <= StartNumbers; ++h)
                 ReductionPoints[HorseIndex(3, h)] = 0;
         },
         ChanceOutcome::Refused,
         {OnlyZeroPointsMessage}},
        {"incomplete row and 0 points",
         [](ChanceBoxes&) {
             // Race 5's only horse with points drops to 0, yet only the incomplete-row message is
             // expected. That check refuses before the points check is reached.
             ChanceCorrectRow[2] = 0;
             ReductionPoints[HorseIndex(5, 1)] = 0;
         },
         ChanceOutcome::Refused,
         {IncompleteRowMessage}},
        {"payout without streck",
         [](ChanceBoxes& b) { b.payout = true; },
         ChanceOutcome::Evaluated,
         {NoStreckForPayoutMessage}},
        {"payout without streck and a race without marks",
         [](ChanceBoxes& b) {
             b.payout = true;
             MarkHorse(6, 1, 1);  // takes race 6's only mark away
         },
         ChanceOutcome::Refused,
         {NoStreckForPayoutMessage, NoMarkedRowMessage}},
        {"every passing row weighs 0",
         [](ChanceBoxes&) {
             ReductionPoints[HorseIndex(2, 1)] = 0;
             // Race 2's only marked horse now weighs 0, so both rows pass with zero weight, which
             // gives NoWeight with 2 rows passed.
             ReductionPoints[HorseIndex(2, 9)] = 50;  // not marked: the race is not all 0
         },
         ChanceOutcome::NoWeight,
         {OnlyZeroPointsMessage},
         2},
        {"no row passes the ticked restrictions, every race with points",
         [](ChanceBoxes&) {
             WinnerCountAllowed[7][GroupA] = 0;  // every row has all six winners in A
             RecomputePatternPlanes();
         },
         ChanceOutcome::NoWeight,
         {NoRowPassesMessage},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own clean globals, since SetUp ran only once for the whole loop.
        ResetGlobals();
        DigestSetup();
        ChanceBoxes boxes;
        c.breakIt(boxes);
        const ChanceResult result = EvaluateChances(boxes);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.messages, c.messages);
        // The result reports whether payout was ticked in the boxes the case passed.
        EXPECT_EQ(result.payoutUnticked, boxes.payout);
        if (c.outcome == ChanceOutcome::NoWeight) {
            EXPECT_EQ(result.rowsPassed, c.rowsPassed);
        }
    }
}

// The chance window's own group boxes say which condition groups count: a group ticked there
// counts though it is not active in the group-conditions window, and its conditions then count
// only in the group, not alone.
TEST_F(ChanceTest, AGroupTickedInTheWindowCountsThoughNotActiveInTheGroupWindow)
{
    // The rows 1 1 1 1 1 1 (the correct row) and 2 1 1 1 1 1.
    DigestSetup();
    // The condition is set for race 1 and then its usage is updated, which must happen before
    // group membership counts.
    SetStartNrCondition(1, {1}, {2}, {0});  // alone: race 1's horse 2 is wanted
    UpdateStartNrConditionUsage(1);
    ConditionGroupMembers[1][1] = 1;
    ConditionGroupLimits[1] = ConditionGroupLimits[2] = 0;  // group 1: none of its conditions met
    ConditionGroupActive[1] = 0;
    ChanceBoxes boxes;
    boxes.startNumbers = true;
    const RowNumbers correct{0, 1, 1, 1, 1, 1, 1, 1};
    RowNumbers other = correct;
    other[1] = 2;
    // While the condition counts alone, only the row with race 1's horse 2 passes. The correct row
    // is then out and the 7-right chance is 0.
    EXPECT_EQ(ChancePassingRows(boxes), std::vector<std::uint32_t>{PackRow(other)});
    EXPECT_EQ(EvaluateChances(boxes).texts.Lch7, "0");
    boxes.groups[1] = true;
    // Once group 1 is ticked, the condition counts only inside the group, whose limits keep the
    // correct row and drop the other.
    EXPECT_EQ(ChancePassingRows(boxes), std::vector<std::uint32_t>{PackRow(correct)});
    EXPECT_EQ(EvaluateChances(boxes).texts.Lch7, "1");
}

// The first report comes before the walk starts, so even a run far shorter than the time
// between reports is stopped by it.
TEST_F(ChanceTest, CancelAtTheFirstReportStopsEvenAShortRun)
{
    DigestSetup();
    int calls = 0;
    // The callback gets the progress count and stops the run by returning false.
    const ChanceResult result = EvaluateChances(ChanceBoxes{}, [&calls](std::int64_t) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.outcome, ChanceOutcome::Cancelled);
    EXPECT_EQ(result.messages, QStringList{ChanceCancelledMessage});
    EXPECT_EQ(result.rowsPassed, 0);
    EXPECT_TRUE(result.texts.Lch7.isEmpty());
    // After a cancel, the evaluation must no longer report itself as running.
    EXPECT_FALSE(ChanceRunning());
}

// ---- The walk accepts exactly the rows that the varying reduction's rules keep ----

template <typename T, std::size_t N>
void Scatter(T (&table)[N], std::mt19937& random, int percent, T value = 1)
{
    // Each entry independently gets value with a percent-in-100 chance, and the type's zero
    // otherwise.
    for (T& entry : table)
        entry = static_cast<int>(random() % 100) < percent ? value : T{};
}

// Fills every condition table with reproducible random values, mostly permissive so that many rows
// survive. Winner counts are allowed 95 % of the time, and forbidden hits and counts are set 2-15
// % of the time. Each table stays inside its shown ranges.
void RandomConditions(std::mt19937& random)
{
    auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g)
            WinnerCountAllowed[k][g] = chance(95) ? 1 : 0;
    Scatter(CompositionNej, random, 5);
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= RaceSlots; ++r)
            for (int g = 1; g <= 4; ++g)
                GroupCondCells[r][g][c] = chance(30) ? 1 : 0;
        for (int k = 0; k <= 7; ++k) {
            GroupCondForbiddenHits[k][c] = chance(10) ? 1 : 0;
            GroupCondUnreachableHits[k][c] = chance(20) ? 1 : 0;
        }
        UpdateGroupConditionReach(c);
    }
    for (int c = 1; c <= 4; ++c) {
        StartNrCondActive[c] = chance(80) ? 1 : 0;
        StartNrCondUsed[c] = 1;
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= 4; ++h)
                StartNrCondMarks[r][h][c] = chance(30) ? 1 : 0;
        for (int k = 0; k <= 7; ++k) {
            StartNrCondForbiddenCounts[k][c] = chance(10) ? 1 : 0;
            StartNrCondUnreachableCounts[k][c] = chance(15) ? 1 : 0;
        }
        for (int g = 1; g <= 3; ++g)
            ConditionGroupMembers[g][c] = chance(40) ? 1 : 0;
    }
    for (int g = 1; g <= 3; ++g) {
        ConditionGroupActive[g] = chance(50) ? 1 : 0;
        // The low limit is 0 or 1 and the high limit 1 to 3, so low never exceeds high.
        ConditionGroupLimits[2 * g - 1] = static_cast<byte>(random() % 2);
        ConditionGroupLimits[2 * g] = static_cast<byte>(1 + random() % 3);
    }
    const int exponents[] = {0, 3, 6, 2};
    for (int c = 1; c <= 2; ++c) {
        CondActive[c] = 1;
        CondSumActive[c] = chance(70) ? 1 : 0;
        CondProdActive[c] = chance(70) ? 1 : 0;
        CondSumMode[c] = chance(50) ? 1 : 0;
        CondProdMode[c] = chance(50) ? 1 : 0;
        CondSumMin[c] = static_cast<int32>(random() % 40);
        // The sum maximum is the minimum plus 0-59, so the interval is never empty.
        CondSumMax[c] = CondSumMin[c] + static_cast<int32>(random() % 60);
        CondProdMinMantissa[c] = static_cast<int32>(1 + random() % 9);
        CondProdMaxMantissa[c] = static_cast<int32>(1 + random() % 99);
        // Both exponents come from the fixed set {0, 3, 6, 2}.
        CondProdMinExp[c] = exponents[random() % 4];
        CondProdMaxExp[c] = exponents[random() % 4];
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>(random() % 12);
    }
    // Streck values are present and the game is v64, so the payout interval can take part.
    StreckPresent = 1;
    GameType = QStringLiteral("v64");
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            StreckValues[HorseIndex(r, h)] = static_cast<int32>(random() % 40);
    PayoutMin = chance(50) ? static_cast<int32>(random() % 5000) : 0;
    PayoutMax = chance(50) ? static_cast<int32>(1000000 + random() % 99000000) : 100000000;
    ConditionSwitches.payout = chance(70);
    for (int h = 1; h <= StartNumbers; ++h)
        for (int k = 0; k <= 7; ++k)
            NrCountForbidden[h][k] = chance(2) ? 1 : 0;
    NrSetCondCount = 2;
    for (int s = 1; s <= 2; ++s) {
        for (int h = 1; h <= StartNumbers; ++h)
            NrSetCondMarks[h][s] = chance(30) ? 1 : 0;
        NrSetCondLow[s] = static_cast<byte>(random() % 2);
        NrSetCondHigh[s] = static_cast<byte>(1 + random() % 5);
        NrSetCondRequire[s] = chance(40) ? 1 : 0;
        // A set is marked remove only when it is not already marked require.
        NrSetCondRemove[s] = !NrSetCondRequire[s] && chance(40) ? 1 : 0;
    }
    for (int k = 1; k <= 7; ++k)
        EqualNrRule[k] = chance(5) ? 1 : 0;
    for (int k = 0; k <= 7; ++k)
        OddCountForbidden[k] = chance(5) ? 1 : 0;
    for (int k = 1; k <= 3; ++k)
        PairRules[k] = chance(60) ? 0 : static_cast<int32>(1 + random() % 2);
    // Must come last, so the derived planes reflect every table written above.
    RecomputePatternPlanes();
}

// The rows of the marked horses that the reduction's rules keep, judged one by one by the
// reference model: packed, in odometer order, and their weights summed exactly by the hits in
// races 1-6.
struct RowByRow {
    std::vector<std::uint32_t> rows;
    int rejected = 0;
    // Index 0-6 is the number of hits among races 1-6.
    std::array<std::uint64_t, 7> weightByHits{};

    // The total weight over all hit counts.
    std::uint64_t Weight() const
    {
        return std::accumulate(weightByHits.begin(), weightByHits.end(), std::uint64_t{0});
    }
};

RowByRow JudgeRowByRow(const ChanceBoxes& boxes)
{
    // Copies the boxes into the reduction's restriction flags in the order ReductionRestrictions
    // expects.
    const ReductionRestrictions on{boxes.winnerCounts, boxes.abcdList, boxes.groupConditions,
                                   boxes.startNumbers, boxes.points,   boxes.otherNumbers};
    // Payout counts only when both the window's box and the global switch are on.
    const bool payout = boxes.payout && ConditionSwitches.payout;
    std::array<std::vector<int>, 7> marked;
    // A horse counts as marked when group index 0 of HorseGroups holds a positive value. Each race
    // 1-6 needs at least one such horse, or marked[r][0] below is out of range.
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            if (HorseGroups[r][0][h] > 0)
                marked[r].push_back(h);
    RowByRow result;
    std::array<std::size_t, 7> at{};
    for (;;) {
        // Position 7 is always 1. packed starts at 1, which is that position's low nibble.
        RowNumbers row{0, 0, 0, 0, 0, 0, 0, 1};
        std::uint32_t packed = 1;
        std::uint64_t weight = 1;
        int hits = 0;
        for (int r = 1; r <= 6; ++r) {
            row[r] = marked[r][at[r]];
            // Race r goes in the nibble at shift 4 × (7 − r). For example, the row 1 1 1 1 1 1
            // with 1 last packs to 0x1111111.
            packed |= static_cast<std::uint32_t>(row[r]) << (4 * (7 - r));
            weight *= ReductionPoints[HorseIndex(r, row[r])];
            // A bool adds 1 for each race whose horse is the correct one.
            hits += row[r] == ChanceCorrectRow[r];
        }
        if (ReductionKeepsRow(on, payout, row)) {
            result.rows.push_back(packed);
            result.weightByHits[static_cast<std::size_t>(hits)] += weight;
        } else {
            ++result.rejected;
        }
        // Race 6 advances fastest. A race that rolls over resets to 0 and carries left, and the
        // walk ends when race 1 rolls over, after every row has been visited once.
        int r = 6;
        while (r >= 1 && ++at[r] == marked[r].size())
            at[r--] = 0;
        if (r < 1)
            return result;
    }
}

TEST_F(ChanceTest, AcceptsExactlyTheRowsThatTheReductionsRulesKeep)
{
    // The fixed seed makes the 40 setups the same on every run.
    std::mt19937 random(20261211);
    int withRows = 0, withRejections = 0;
    for (int setup = 0; setup < 40; ++setup) {
        SCOPED_TRACE(setup);
        ResetGlobals();
        std::array<std::string, 6> races;
        for (std::string& race : races) {
            race.assign(4, '.');
            // Writes 1-3 random group letters into the first four horses. A repeated position
            // leaves fewer marks, but never none.
            for (int marked = 1 + static_cast<int>(random() % 3); marked > 0; --marked)
                race[random() % 4] = "ABCD"[random() % 4];
        }
        MarkRaces(races);
        RandomConditions(random);
        for (int r = 1; r <= 6; ++r) {
            ChanceCorrectRow[r] = static_cast<byte>(1 + random() % 4);
            for (int h = 1; h <= 4; ++h)
                ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(random() % 5);
            // Horse 15 is never marked, but its single point keeps every race from being all zero,
            // so the zero-points refusal never fires.
            ReductionPoints[HorseIndex(r, 15)] = 1;
        }
        // The flags are given in ChanceBoxes field order, with the sixth always on.
        ChanceBoxes boxes{random() % 2 == 0, random() % 2 == 0,
                          random() % 2 == 0, random() % 2 == 0,
                          random() % 2 == 0, true,
                          random() % 2 == 0, {}};
        // Group boxes follow the groups that RandomConditions made active.
        for (int g = 1; g <= 3; ++g)
            boxes.groups[static_cast<std::size_t>(g)] = ConditionGroupActive[g] == 1;

        const RowByRow expected = JudgeRowByRow(boxes);
        // These counters check that the random setups really exercise both kept and rejected rows.
        withRows += !expected.rows.empty();
        withRejections += expected.rejected > 0;
        EXPECT_EQ(ChancePassingRows(boxes), expected.rows);
        const ChanceResult result = EvaluateChances(boxes);
        EXPECT_EQ(result.rowsPassed, static_cast<std::int64_t>(expected.rows.size()));
        // Any outcome other than Evaluated must be NoWeight, and the reference weight must then be
        // exactly 0.
        if (result.outcome == ChanceOutcome::Evaluated) {
            EXPECT_EQ(result.figures.weight, static_cast<long double>(expected.Weight()));
            EXPECT_EQ(result.figures.weight6, static_cast<long double>(expected.weightByHits[6]));
        } else {
            EXPECT_EQ(result.outcome, ChanceOutcome::NoWeight);
            EXPECT_EQ(expected.Weight(), 0);
        }
    }
    // At least 10 of the 40 setups must have passing rows, and at least 10 must have rejections.
    EXPECT_GE(withRows, 10);
    EXPECT_GE(withRejections, 10);
}

// A condition of every kind the chance window counts, over start numbers up to 15: start-number
// conditions alone and in the three groups, points sums and products, the payout interval, the
// other number rules, ABCD group conditions, winner counts and the ABCD list.
void EveryKindOfCondition()
{
    SetStartNrCondition(1, {1, 6}, {2, 9, 15}, {2});
    SetStartNrCondition(2, {3, 4, 6}, {1, 8, 12}, {0});
    SetStartNrCondition(3, {2, 5, 6}, {3, 9, 14}, {0});
    SetStartNrCondition(4, {1, 2, 3, 6}, {4, 5, 15}, {3, 4});
    SetStartNrCondition(5, {4, 5, 6}, {6, 7, 10, 13}, {0});
    for (int c = 1; c <= 5; ++c)
        UpdateStartNrConditionUsage(c);
    ConditionGroupMembers[1][2] = ConditionGroupMembers[1][3] = 1;
    ConditionGroupMembers[2][4] = 1;
    ConditionGroupMembers[3][5] = 1;
    // Entries 2g − 1 and 2g are group g's low and high limits: group 1 is 1-2, group 2 is 1-1 and
    // group 3 is 0-1. Entry 0 is unused.
    const byte limits[] = {0, 1, 2, 1, 1, 0, 1};
    for (int g = 1; g <= 3; ++g) {
        ConditionGroupActive[g] = 1;
        ConditionGroupLimits[2 * g - 1] = limits[2 * g - 1];
        ConditionGroupLimits[2 * g] = limits[2 * g];
    }
    for (int c = 1; c <= 2; ++c) {
        CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
        CondSumMode[c] = PointsModeRequire;
        CondSumMin[c] = 12;
        CondSumMax[c] = 40;
        CondProdMode[c] = PointsModeRemove;
        CondProdMinMantissa[c] = 20;
        CondProdMinExp[c] = 3;
        CondProdMaxMantissa[c] = 1;
        CondProdMaxExp[c] = 6;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>((r * c + 3 * h) % 10);
    }
    StreckPresent = 1;
    GameType = QStringLiteral("v64");
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            StreckValues[HorseIndex(r, h)] = (7 * h + r) % 20 + 1;
    PayoutMin = 1000000;
    PayoutMax = 50000000;
    ConditionSwitches.payout = true;
    NrCountForbidden[15][2] = 1;
    NrSetCondCount = 1;
    NrSetCondMarks[1][1] = NrSetCondMarks[2][1] = NrSetCondMarks[3][1] = 1;
    NrSetCondRequire[1] = 1;
    NrSetCondHigh[1] = 3;
    EqualNrRule[3] = 1;
    OddCountForbidden[6] = 1;
    PairRules[3] = 2;
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 6; ++r)
            GroupCondCells[r][c == 1 ? GroupA : GroupB][c] = 1;
        UpdateGroupConditionReach(c);
        // Group condition 1 forbids 5 hits and group condition 2 forbids 0 hits.
        GroupCondForbiddenHits[c == 1 ? 5 : 0][c] = 1;
    }
    WinnerCountAllowed[5][GroupB] = 0;
    CompositionNej[CompositionIndex(2, 2, 2)] = 1;
    RecomputePatternPlanes();
}

// Frames with start numbers up to 15 and a condition of every kind: the walk, which judges the
// horses of race 6 together, passes exactly the rows the reduction's rules keep one by one, and
// the evaluation's figures are their exact sums, as they always were.
TEST_F(ChanceTest, WalkJudgesRaceSixAsTheTestJudgesEachRow)
{
    struct Figures {
        std::int64_t passed;
        long double weight, weight4, weight5, weight6;
    };
    const struct {
        const char* name;
        std::array<std::string, 6> races;
        std::array<byte, 6> correct;  // a passing row, so that W6 weighs
        // Literal expected figures. They catch a change that moves the reference and the walk
        // together.
        Figures figures;
    } frames[] = {
        {"race 6 full",
         {"A.......B......", "..A.........C..", ".B..A..........", "......C.....A..", "A.............D",
          "AAAABBBBCCCCDDD"},
         {1, 3, 2, 7, 15, 9},
         {127, 3227240, 1052268, 227766, 9702}},
        {"race 6 scattered, high numbers",
         {"........A.B..CD", "..........A.B.C", "A......B......D", ".........C.A..B", ".......A.....BA",
          ".A......B.....C"},
         {11, 13, 8, 12, 14, 2},
         {124, 13882376, 6620520, 2184624, 112320}},
        {"races 1 and 2 wide",
         {"ABCDA..........", "..ABCD.........", "............AB.", "...C.....A.....", "..B...........A",
          ".....A.B.C.D..A"},
         {3, 4, 13, 4, 3, 8},
         {209, 3139630, 256036, 49416, 4320}},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        MarkRaces(frame.races);
        EveryKindOfCondition();
        for (int r = 1; r <= 6; ++r) {
            ChanceCorrectRow[r] = frame.correct[static_cast<std::size_t>(r - 1)];
            for (int h = 1; h <= StartNumbers; ++h)
                ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(1 + (h * r) % 13);
        }
        // Every restriction is ticked, along with groups 1-3. Group index 0 is unused.
        ChanceBoxes boxes{true, true, true, true, true, true, true, {false, true, true, true}};

        const RowByRow expected = JudgeRowByRow(boxes);
        // Each frame must both keep and reject rows, so that race 6's joint judging is really
        // tested.
        EXPECT_GT(expected.rows.size(), 0U);
        EXPECT_GT(expected.rejected, 0);
        EXPECT_EQ(ChancePassingRows(boxes), expected.rows);
        const ChanceResult result = EvaluateChances(boxes);
        ASSERT_EQ(result.outcome, ChanceOutcome::Evaluated);
        EXPECT_EQ(result.rowsPassed, static_cast<std::int64_t>(expected.rows.size()));
        EXPECT_EQ(result.figures.weight, static_cast<long double>(expected.Weight()));
        EXPECT_EQ(result.figures.weight6, static_cast<long double>(expected.weightByHits[6]));
        EXPECT_EQ(result.figures.weight5, static_cast<long double>(expected.weightByHits[5]));
        EXPECT_EQ(result.figures.weight4, static_cast<long double>(expected.weightByHits[4]));
        // The figures are checked against the literal values as well as the row-by-row reference.
        EXPECT_EQ(result.rowsPassed, frame.figures.passed);
        EXPECT_EQ(result.figures.weight, frame.figures.weight);
        EXPECT_EQ(result.figures.weight4, frame.figures.weight4);
        EXPECT_EQ(result.figures.weight5, frame.figures.weight5);
        EXPECT_EQ(result.figures.weight6, frame.figures.weight6);
    }
}

}  // namespace
