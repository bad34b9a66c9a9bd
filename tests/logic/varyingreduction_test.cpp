#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "conditions/groupconditions.h"
#include "conditions/packedrow.h"
#include "conditions/patternplanes.h"
#include "conditions/pointsconditions.h"
#include "conditions/winnercounts.h"
#include "marks/marking.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "platform/random.h"
#include "reduction/allowedrows.h"
#include "reduction/normalise.h"
#include "reduction/percentdisplays.h"
#include "reduction/rowdifferenceindex.h"
#include "reduction/varyingreduction.h"
#include "support/heavyconditions.h"
#include "support/rowmodel.h"

namespace {

using Row = std::array<int, RaceSlots + 1>;

void Mark(int race, int startNr, int group = 1)
{
    ClickedMarkCode = MarkCode(group, startNr);
    ASSERT_TRUE(ToggleGroupMark(race));
}

// Start numbers 1..count of races 1-6 marked in group A with one point each.
void MarkHorses(int count)
{
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= count; ++h) {
            Mark(r, h);
            ReductionPoints[HorseIndex(r, h)] = 1;
        }
}

std::vector<Row> StoredRows()
{
    std::vector<Row> rows;
    for (int32 i = 1; i <= SingleRowCount; ++i) {
        Row row{};
        for (int r = 1; r <= RaceSlots; ++r)
            row[r] = RowStore[r][i];
        rows.push_back(row);
    }
    return rows;
}

int SharedRaces(const Row& a, const Row& b)
{
    int shared = 0;
    for (int r = 1; r <= 6; ++r)
        shared += a[r] == b[r];
    return shared;
}

// Stops the run at its first report, when the target cannot be reached.
ReductionProgress StopAtFirstReport()
{
    ReductionProgress progress;
    progress.progress = [](int32) { return false; };
    return progress;
}

// Never stops a run that ends by itself; stops, after some seconds, one that would not end.
ReductionProgress StopAfterManyReports()
{
    ReductionProgress progress;
    progress.progress = [reports = 0](int32) mutable { return ++reports < 200; };
    return progress;
}

ReductionSettings FixedCode(int rowDifference = 1)
{
    ReductionSettings settings;
    settings.fixedCode = true;
    settings.rowDifference = rowDifference;
    return settings;
}

// Per race 1-6 the points of start numbers 1.. (a leading empty entry for race 0).
using FramePoints = std::array<std::vector<int>, 7>;

// Races 1 and 2: A 1-3, B 4-5; race 3: A 1-2, B 3-4; race 4: A 1-2, B 3; race 5: A 1, B 2;
// race 6: A 1. Of the 600 rows, the 264 with two or four B winners are allowed.
constexpr int LongShotFrameRows = 264;
void MarkLongShotFrame(const FramePoints& points)
{
    const int aHorses[7] = {0, 3, 3, 2, 2, 1, 1};
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= static_cast<int>(points[r].size()); ++h) {
            Mark(r, h, h <= aHorses[r] ? 1 : 2);
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(points[r][h - 1]);
        }
    for (int k = 0; k <= 7; ++k)
        WinnerCountAllowed[k][2] = k == 2 || k == 4 ? 1 : 0;
    RecomputePatternPlanes();
}

// Points as streck give them: a favourite in every race and long shots beside it, so that
// many allowed rows have a chance of one in 10^8 to 10^10.
const FramePoints LongShots = {
    {{}, {96, 1, 1, 1, 1}, {96, 1, 1, 1, 1}, {97, 1, 1, 1}, {98, 1, 1}, {99, 1}, {100}}};
const FramePoints EvenerPoints = {
    {{}, {40, 20, 20, 10, 10}, {40, 20, 20, 10, 10}, {40, 20, 20, 20}, {50, 25, 25}, {60, 40}, {100}}};

int BWinners(const Row& row)
{
    int count = 0;
    for (int r = 1; r <= 6; ++r)
        count += HorseGroups[r][0][row[r]] == 2;
    return count;
}

// A row's chance as the product of its races' normalised chances in percent.
double ChanceInPercents(const Row& row)
{
    double chance = 1;
    for (int r = 1; r <= 6; ++r)
        chance *= ReductionChance[HorseIndex(r, row[r])];
    return chance;
}

// The stored packed rows folded into one number (FNV-1a over their bytes).
std::uint64_t StoredRowsFingerprint()
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int32 i = 1; i <= SingleRowCount; ++i)
        for (int b = 0; b < 4; ++b) {
            hash ^= (static_cast<std::uint32_t>(PackedRows[i]) >> (8 * b)) & 0xFF;
            hash *= 1099511628211ull;
        }
    return hash;
}

class ReductionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
};

TEST_F(ReductionTest, NormalisationGivesWholePercentsThatAddUpTo100)
{
    struct Case {
        std::vector<int> points;  // of start numbers 1.. in race 1, all marked
        std::vector<int> chances;
    };
    const std::vector<Case> cases = {
        {{1, 1}, {50, 50}},
        {{1, 1, 1}, {34, 33, 33}},
        {{1, 1, 1, 0}, {33, 33, 33, 1}},
        {{1, 1, 1, 1, 1, 1}, {16, 16, 17, 17, 17, 17}},
        {{1, 1, 1, 1, 1, 1, 1}, {15, 15, 14, 14, 14, 14, 14}},
        {{1, 3, 4}, {12, 38, 50}},
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        for (int h = 1; h <= static_cast<int>(c.points.size()); ++h) {
            Mark(1, h);
            ReductionPoints[HorseIndex(1, h)] = static_cast<byte>(c.points[h - 1]);
        }
        ReductionPoints[HorseIndex(1, 15)] = 50;  // not marked: ignored
        NormalizeReducePoints();
        for (int h = 1; h <= static_cast<int>(c.chances.size()); ++h)
            EXPECT_EQ(ReductionChance[HorseIndex(1, h)], c.chances[h - 1]) << "horse " << h;
        EXPECT_EQ(ReductionChance[HorseIndex(1, 15)], 0);
    }
}

TEST_F(ReductionTest, GeneratorDrawsTheKnownSequenceFromTheCode)
{
    RandSeed() = 765;
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(RandomBelow(100));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 72, 13, 1, 30}));
}

// Race 1's second horse has no points and is never drawn: one of the two rows can be kept, and
// the run ends by itself with it.
TEST_F(ReductionTest, OneDrawableRowIsKeptAndTheRunEndsByItself)
{
    MarkHorses(1);
    Mark(1, 2);
    SingleRowTarget = 2;
    CouponsSaved = 1;
    const ReductionResult result = RunVaryingReduction(FixedCode(), StopAfterManyReports());
    EXPECT_EQ(result.outcome, ReductionOutcome::NoMoreRows);
    EXPECT_EQ(result.message, QStringLiteral("Bara 1 rad klarar begränsningarna och radskillnaden."));
    EXPECT_EQ(result.rows, 1);
    EXPECT_GT(result.candidates, 1);
    EXPECT_EQ(SingleRowCount, 1);
    EXPECT_EQ(SingleRowTarget, 1);
    EXPECT_EQ(SingleRowsBuilt, 1);
    EXPECT_EQ(CouponsSaved, 0);  // the new rows are not saved
    EXPECT_EQ(ResultLabels.Radantal, "1");
    EXPECT_EQ(ResultLabels.Kup, "enkelrader");
    EXPECT_EQ(StoredRows().front(), (Row{0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(PackedRows[1], 0x1111111);
}

// A target between the rows that the restrictions and the row difference allow and the
// system's rows: the run keeps every row it can and ends by itself, naming them.
TEST_F(ReductionTest, ARunThatCanAddNoMoreRowsEndsByItselfAndKeepsThem)
{
    auto onlyAllowedACounts = [](int fewest) {
        for (int k = 0; k <= 7; ++k)
            WinnerCountAllowed[k][1] = k >= fewest ? 1 : 0;
        RecomputePatternPlanes();
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int rowDifference;
        int32 target;
        int32 rows;
        QString message;
    };
    const std::vector<Case> cases = {
        {"the winner counts allow the row of A horses and the six with one B",
         [&] {
             MarkHorses(1);
             for (int r = 1; r <= 6; ++r) {
                 Mark(r, 2, 2);
                 ReductionPoints[HorseIndex(r, 2)] = 1;
             }
             onlyAllowedACounts(6);
         },
         1, 10, 7, QStringLiteral("Bara 7 rader klarar begränsningarna och radskillnaden.")},
        {"two rows of 64 differ in five races", [] { MarkHorses(2); }, 5, 3, 2,
         QStringLiteral("Bara 2 rader klarar begränsningarna och radskillnaden.")},
        {"no row passes",
         [&] {
             MarkHorses(2);
             onlyAllowedACounts(8);
         },
         1, 5, 0, QStringLiteral("Ingen rad klarar begränsningarna.")},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        c.prepare();
        SingleRowTarget = c.target;
        const ReductionResult result =
            RunVaryingReduction(FixedCode(c.rowDifference), StopAfterManyReports());
        EXPECT_EQ(result.outcome, ReductionOutcome::NoMoreRows) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(SingleRowCount, c.rows) << c.name;
        EXPECT_EQ(SingleRowTarget, c.rows) << c.name;
        EXPECT_EQ(SingleRowsBuilt, c.rows >= 1 ? 1 : 0) << c.name;
        const std::vector<Row> rows = StoredRows();
        EXPECT_EQ(std::set<Row>(rows.begin(), rows.end()).size(), static_cast<std::size_t>(c.rows)) << c.name;
    }
}

// Long shots that the draws would take hours to find: the run ends after few draws with every
// row it can keep, whether the target is above the allowed rows or equal to them.
TEST_F(ReductionTest, LongShotsEndTheRunQuicklyWithEveryRowItCanKeep)
{
    struct Case {
        int32 target;
        ReductionOutcome outcome;
        QString message;
    };
    const std::vector<Case> cases = {
        {300, ReductionOutcome::NoMoreRows,
         QStringLiteral("Bara 264 rader klarar begränsningarna och radskillnaden.")},
        {LongShotFrameRows, ReductionOutcome::RowsDrawn, QString()},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        MarkLongShotFrame(LongShots);
        SingleRowTarget = c.target;
        const ReductionResult result = RunVaryingReduction(FixedCode(), StopAfterManyReports());
        EXPECT_EQ(result.outcome, c.outcome) << c.target;
        EXPECT_EQ(result.message, c.message) << c.target;
        EXPECT_EQ(result.rows, LongShotFrameRows) << c.target;
        EXPECT_LT(result.candidates, 100000) << c.target;
        const std::vector<Row> rows = StoredRows();
        EXPECT_EQ(std::set<Row>(rows.begin(), rows.end()).size(), std::size_t{LongShotFrameRows}) << c.target;
        for (const Row& row : rows)
            ASSERT_TRUE(BWinners(row) == 2 || BWinners(row) == 4) << c.target;
    }
}

// A run whose draws would find the rows it wants only slowly stops drawing after its share of
// candidates and keeps the likeliest of the rows still allowed.
TEST_F(ReductionTest, AfterItsCandidatesARunKeepsTheLikeliestRowsLeft)
{
    MarkLongShotFrame(LongShots);
    SingleRowTarget = 200;
    ReductionSettings settings = FixedCode();
    settings.maxCandidates = 200000;
    const ReductionResult result = RunVaryingReduction(settings);
    EXPECT_EQ(result.outcome, ReductionOutcome::RowsDrawn);
    EXPECT_EQ(result.rows, 200);
    EXPECT_EQ(result.candidates, settings.maxCandidates);
    const std::vector<Row> rows = StoredRows();
    EXPECT_EQ(std::set<Row>(rows.begin(), rows.end()).size(), 200u);
    // Every allowed row with a chance of at least one in 10^7 is kept.
    int likely = 0;
    for (const Row& row : rows)
        likely += ChanceInPercents(row) >= 1e5;
    EXPECT_EQ(likely, 108);
}

// A run that reaches its budget before it has tested enough rows alone to walk walks before it
// keeps the rows left, which judges nearly every row: no row is tested alone after the draws.
TEST_F(ReductionTest, AtItsBudgetARunWalksBeforeItKeepsTheRowsLeft)
{
    MarkHorses(8);  // 8^6 rows: the walk at the soonest after 256 rows tested alone
    SingleRowTarget = 3000;
    ReductionSettings settings = FixedCode();
    settings.maxCandidates = 100;
    const ReductionResult result = RunVaryingReduction(settings);
    EXPECT_EQ(result.rows, 3000);
    EXPECT_EQ(result.rowsTested, 262144);
    EXPECT_LE(result.rowsTestedAlone, result.candidates);
}

// The rows kept without drawing go by chance, the likeliest first, and among rows of one chance
// by ascending start numbers, race 1 first.
TEST_F(ReductionTest, RowsOfEqualChanceAreKeptInAscendingOrder)
{
    MarkHorses(2);
    ReductionPoints[HorseIndex(6, 2)] = 3;  // race 6: 25 % and 75 %, the others 50 % each
    SingleRowTarget = 3;
    ReductionSettings settings = FixedCode();
    settings.maxCandidates = 0;
    EXPECT_EQ(RunVaryingReduction(settings).rows, 3);
    const std::vector<Row> expected = {
        {0, 1, 1, 1, 1, 1, 2, 1}, {0, 1, 1, 1, 1, 2, 2, 1}, {0, 1, 1, 1, 2, 1, 2, 1}};
    EXPECT_EQ(StoredRows(), expected);
}

// The plain run of a fixed code: `candidates` draws, each kept unless the restrictions (as
// `allowed` has them) remove it or it shares too many races with a kept row, then, short of the
// target, every row left sorted whole by chance, the likeliest first and ties by ascending start
// numbers, race 1 first, and kept in that order unless too close to a row kept meanwhile.
struct PlainRun {
    std::vector<Row> rows;   // sorted
    std::uint32_t seed = 0;  // the generator after the run
};

PlainRun PlainRunOf(std::vector<Row> kept, int rowDifference, int32 target, std::int64_t candidates,
                    const std::function<bool(const Row&)>& allowed)
{
    const auto tooClose = [&](const Row& row) {
        return std::any_of(kept.begin(), kept.end(),
                           [&](const Row& other) { return SharedRaces(row, other) > 6 - rowDifference; });
    };
    std::array<std::vector<int>, RaceSlots + 1> horses;  // with a chance
    std::array<std::array<int, 100>, RaceSlots + 1> draw{};
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int h = 1, sum = 0, d = 0; h <= StartNumbers; ++h) {
            const int chance = ReductionChance[HorseIndex(r, h)];
            if (chance > 0)
                horses[r].push_back(h);
            for (sum += chance; d < std::min(sum, 100); ++d)
                draw[r][d] = h;
        }
    }
    RandSeed() = static_cast<std::uint32_t>(RandomCode);
    for (std::int64_t c = 0; c < candidates && static_cast<int32>(kept.size()) < target; ++c) {
        Row row{};
        for (int r = 1; r <= RaceSlots; ++r)
            row[r] = draw[r][RandomBelow(100)];
        if (allowed(row) && !tooClose(row))
            kept.push_back(row);
    }
    PlainRun run;
    run.seed = RandSeed();
    std::size_t drawable = 1;
    for (int r = 1; r <= 6; ++r)
        drawable *= horses[r].size();
    std::vector<Row> left;
    for (std::size_t i = 0; i < drawable; ++i) {
        Row row{0, 0, 0, 0, 0, 0, 0, 1};
        std::size_t rest = i;
        for (int r = 6; r >= 1; --r) {
            row[r] = horses[r][rest % horses[r].size()];
            rest /= horses[r].size();
        }
        if (allowed(row) && !tooClose(row))
            left.push_back(row);
    }
    const auto chance = [](const Row& row) {
        std::uint64_t product = 1;
        for (int r = 1; r <= 6; ++r)
            product *= ReductionChance[HorseIndex(r, row[r])];
        return product;
    };
    std::sort(left.begin(), left.end(), [&](const Row& a, const Row& b) {
        return chance(a) != chance(b) ? chance(a) > chance(b) : a < b;
    });
    for (const Row& row : left)
        if (static_cast<int32>(kept.size()) < target && !tooClose(row))
            kept.push_back(row);
    run.rows = kept;
    std::sort(run.rows.begin(), run.rows.end());
    return run;
}

// At its budget a run keeps the rows left as the plain run's full sort by chance keeps them: the
// same rows, outcome and generator, with many ties of chance, rows that the restrictions remove
// (every row left of one chance among them), rows kept before, and many more rows left too close
// to one another than the target wants.
TEST_F(ReductionTest, AtItsBudgetARunKeepsTheRowsThatAFullSortByChanceKeeps)
{
    const auto everyHorse = [](int horses, const std::function<int(int r, int h)>& points) {
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= horses; ++h) {
                Mark(r, h);
                ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(points(r, h));
            }
    };
    const auto fewPoints = [](int r, int h) { return 1 + h * r % 3; };
    const auto favourite = [](int, int h) { return h == 1 ? 20 : 1; };
    const auto longShotsOfOneChance = [](int, int h) { return h == 1 ? 96 : 1; };
    const auto anyRow = [](const Row&) { return true; };
    const auto twoOrFourB = [](const Row& row) { return BWinners(row) == 2 || BWinners(row) == 4; };
    const auto noFavourite = [](const Row& row) {
        return std::find(row.begin() + 1, row.end() - 1, 1) == row.end() - 1;
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<bool(const Row&)> allowed;
        int rowDifference;
        int32 target;
        std::int64_t candidates;
        bool extend;
    };
    const std::vector<Case> cases = {
        {"ties, no draw", [&] { everyHorse(5, fewPoints); }, anyRow, 3, 150, 0, false},
        {"ties, after draws", [&] { everyHorse(5, fewPoints); }, anyRow, 2, 700, 500, false},
        {"a favourite among long shots", [&] { everyHorse(5, favourite); }, anyRow, 2, 900, 1000, false},
        {"row difference 1", [&] { everyHorse(4, favourite); }, anyRow, 1, 4000, 300, false},
        {"more rows wanted than can be kept", [&] { everyHorse(4, fewPoints); }, anyRow, 4, 4000, 200, false},
        {"row difference 5", [&] { everyHorse(7, fewPoints); }, anyRow, 5, 1000, 0, false},
        {"a forbidden favourite: long shots of one chance",
         [&] {
             everyHorse(5, longShotsOfOneChance);
             SetStartNrCondition(1, {1, 2, 3, 4, 5, 6}, {1}, {1, 2, 3, 4, 5, 6});
             for (int k = 0; k <= 7; ++k)
                 StartNrCondUnreachableCounts[k][1] = 0;
         },
         noFavourite, 3, 60, 2000, false},
        {"removed rows", [] { MarkLongShotFrame(LongShots); }, twoOrFourB, 1, 200, 300, false},
        {"removed rows, row difference 2", [] { MarkLongShotFrame(EvenerPoints); }, twoOrFourB, 2, 100, 50,
         false},
        {"extended",
         [&] {
             everyHorse(5, fewPoints);
             SingleRowTarget = 40;
             RunVaryingReduction(FixedCode(3));
         },
         anyRow, 3, 300, 100, true},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        c.prepare();
        RandomCode = 765;
        SingleRowTarget = c.target;
        ReductionSettings settings = FixedCode(c.rowDifference);
        settings.restrictions.startNumbers = true;  // the conditions that a case sets
        settings.maxCandidates = c.candidates;
        settings.extend = c.extend;
        const std::vector<Row> before = c.extend ? StoredRows() : std::vector<Row>{};
        const ReductionResult result = RunVaryingReduction(settings);
        const std::uint32_t seed = RandSeed();
        const PlainRun plain = PlainRunOf(before, c.rowDifference, c.target, c.candidates, c.allowed);
        EXPECT_EQ(StoredRows(), plain.rows) << c.name;
        EXPECT_EQ(seed, plain.seed) << c.name;
        EXPECT_EQ(result.outcome, static_cast<int32>(plain.rows.size()) < c.target
                                      ? ReductionOutcome::NoMoreRows
                                      : ReductionOutcome::RowsDrawn)
            << c.name;
        EXPECT_EQ(result.candidates, c.candidates) << c.name;
    }
}

// However many conditions are ticked, a run gives each drawable row to them at most once and
// draws against their verdicts; conditions that remove no row leave the rows as they were.
TEST_F(ReductionTest, ARunTestsEachDrawableRowOnceHoweverManyConditions)
{
    constexpr std::int64_t LongShotFrameDrawableRows = 600;
    std::uint64_t withoutConditions = 0;
    for (const int conditions : {0, 20, 100}) {
        ResetGlobals();
        MarkLongShotFrame(LongShots);
        SingleRowTarget = 200;
        ReductionSettings settings = FixedCode();
        settings.maxCandidates = 200000;
        AddConditionsThatRemoveNoRow(conditions, settings);
        const ReductionResult result = RunVaryingReduction(settings);
        EXPECT_EQ(result.rows, 200) << conditions;
        EXPECT_EQ(result.candidates, settings.maxCandidates) << conditions;
        EXPECT_EQ(result.rowsTested, LongShotFrameDrawableRows) << conditions;
        if (conditions == 0)
            withoutConditions = StoredRowsFingerprint();
        EXPECT_EQ(StoredRowsFingerprint(), withoutConditions) << conditions;
    }
}

// Nine horses in every race, rows without start numbers 1-3 allowed (46 656 of 531 441): a run
// tests rows alone as it draws them and walks the rows left only where testing alone would cost
// more. A small target is reached after about a thousand rows tested alone, far fewer than the
// walk costs; a large one would test tens of thousands, so the run walks early.
TEST_F(ReductionTest, ARunWalksTheRowsLeftOnlyWhereTestingAloneWouldCostMore)
{
    constexpr std::int64_t DrawableRows = 531441;
    struct Case {
        int32 target;
        bool walks;
    };
    for (const Case c : {Case{100, false}, Case{40000, true}}) {
        ResetGlobals();
        MarkHorses(9);
        SetStartNrCondition(1, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, {1, 2, 3, 4, 5, 6});
        for (int k = 0; k <= 7; ++k)
            StartNrCondUnreachableCounts[k][1] = 0;
        SingleRowTarget = c.target;
        ReductionSettings settings = FixedCode();
        settings.restrictions.startNumbers = true;
        const ReductionResult result = RunVaryingReduction(settings);
        EXPECT_EQ(result.rows, c.target);
        if (c.walks)
            EXPECT_EQ(result.rowsTested, DrawableRows) << c.target;
        else
            EXPECT_LT(result.rowsTested, 2000) << c.target;
    }
}

// The rows that could still be kept are sought at most once per row kept: until the next row is
// kept, the same rows would be found again.
TEST_F(ReductionTest, ARunSeeksTheRowsLeftAtMostOncePerRowKept)
{
    MarkLongShotFrame(LongShots);
    SingleRowTarget = 200;
    ReductionSettings settings = FixedCode();
    settings.maxCandidates = 2000000;
    const ReductionResult result = RunVaryingReduction(settings);
    EXPECT_EQ(result.candidates, settings.maxCandidates);
    EXPECT_GT(result.searches, 1);
    EXPECT_LE(result.searches, result.rows + 1);
}

// Code 765 on the long-shot frame: the draws alone end the run to 140 rows after 43 656 261
// candidates and the run to 150 rows after 57 962 364, too many to draw in a test. The budget
// lets such runs end by themselves, with the rows they always gave.
TEST_F(ReductionTest, TheBudgetLetsRunsThatEndedWithinSecondsEndAsBefore)
{
    EXPECT_GT(ReductionSettings{}.maxCandidates, 57962364);
}

// Where the draws used to end the run, the rows of a fixed code stay those it always gave.
TEST_F(ReductionTest, AFixedCodeGivesTheRowsItAlwaysGave)
{
    const auto everyHorse = [](int horses) {
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= horses; ++h) {
                Mark(r, h);
                ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(1 + h * r % 5);
            }
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int32 code;
        int rowDifference;
        int32 target;
        bool extend;
        ReductionOutcome outcome;
        int32 rows;
        std::uint64_t fingerprint;
    };
    const auto drawn = ReductionOutcome::RowsDrawn;
    const auto noMore = ReductionOutcome::NoMoreRows;
    const std::vector<Case> cases = {
        {"every allowed row wanted", [] { MarkLongShotFrame(EvenerPoints); }, 765, 1, 264, false, drawn, 264,
         0x3e506f5404e820f5},
        {"more than the allowed rows wanted", [] { MarkLongShotFrame(EvenerPoints); }, 42, 1, 300, false,
         noMore, 264, 0x3e506f5404e820f5},
        {"row difference 2", [] { MarkLongShotFrame(EvenerPoints); }, 765, 2, 60, false, drawn, 60,
         0xd91098d66e745e2d},
        {"row difference 3, fewer rows than wanted", [] { MarkLongShotFrame(EvenerPoints); }, 1234, 3, 99,
         false, noMore, 18, 0x7752c3a898614c34},
        {"long shots, 50 rows", [] { MarkLongShotFrame(LongShots); }, 765, 1, 50, false, drawn, 50,
         0x469dd8d9c66906e5},
        {"long shots, row difference 2", [] { MarkLongShotFrame(LongShots); }, 9999, 2, 20, false, drawn, 20,
         0x536ac369dc3c8553},
        {"15 horses, row difference 3", [&] { everyHorse(15); }, 765, 3, 2000, false, drawn, 2000,
         0x38c36ce78556e288},
        {"4 horses, row difference 2, fewer rows than wanted", [&] { everyHorse(4); }, 765, 2, 1000, false,
         noMore, 603, 0x13d39d423bec0ad1},
        {"extended",
         [] {
             MarkLongShotFrame(EvenerPoints);
             RandomCode = 5;
             SingleRowTarget = 20;
             RunVaryingReduction(FixedCode(2));
         },
         31, 2, 99, true, noMore, 84, 0xafd06c9fd7b83be0},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        c.prepare();
        RandomCode = c.code;
        SingleRowTarget = c.target;
        ReductionSettings settings = FixedCode(c.rowDifference);
        settings.extend = c.extend;
        const ReductionResult result = RunVaryingReduction(settings);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(StoredRowsFingerprint(), c.fingerprint) << c.name;
    }
}

TEST_F(ReductionTest, StoppedBeforeTheFirstRowLeavesNoSystem)
{
    MarkHorses(2);
    for (int k = 0; k <= 7; ++k)
        WinnerCountAllowed[k][1] = 0;  // no row passes
    RecomputePatternPlanes();
    SingleRowTarget = 5;
    ResultLabels.Radantal = "x";
    ReductionProgress progress;
    progress.started = [] { ReduceAbort = 1; };
    const ReductionResult result = RunVaryingReduction(FixedCode(), progress);
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(SingleRowsBuilt, 0);
    EXPECT_EQ(SingleRowTarget, 0);
    EXPECT_EQ(ResultLabels.Radantal, "x");
}

TEST_F(ReductionTest, RowDifferenceFiveLetsTwoRowsShareAtMostOneRace)
{
    MarkHorses(15);
    SingleRowTarget = MaxSingleRows;
    RunVaryingReduction(FixedCode(5), StopAtFirstReport());
    const std::vector<Row> rows = StoredRows();
    ASSERT_GT(rows.size(), 50u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            ASSERT_LE(SharedRaces(rows[i], rows[j]), 1);
}

TEST_F(ReductionTest, TheSameCodeGivesTheSameRowsSortedAndDistinct)
{
    MarkHorses(4);
    SingleRowTarget = 300;
    RunVaryingReduction(FixedCode(2));
    const std::vector<Row> first = StoredRows();
    SingleRowTarget = 300;
    RunVaryingReduction(FixedCode(2));
    EXPECT_EQ(StoredRows(), first);
    EXPECT_EQ(first.size(), 300u);
    for (int32 i = 2; i <= SingleRowCount; ++i)
        ASSERT_LT(PackedRows[i - 1], PackedRows[i]);
    for (const Row& row : first)
        EXPECT_EQ(row[7], 1);
}

TEST_F(ReductionTest, ExtendingKeepsTheOldRowsAndSortsOldAndNewTogether)
{
    MarkHorses(5);
    SingleRowTarget = 50;
    RunVaryingReduction(FixedCode(1));
    const std::vector<Row> old = StoredRows();
    SingleRowTarget = 120;
    ReductionSettings extend = FixedCode(1);
    extend.extend = true;
    EXPECT_EQ(RunVaryingReduction(extend).rows, 120);
    const std::vector<Row> all = StoredRows();
    for (const Row& row : old)
        EXPECT_NE(std::find(all.begin(), all.end(), row), all.end());
    EXPECT_EQ(std::set<Row>(all.begin(), all.end()).size(), 120u);
    for (int32 i = 2; i <= SingleRowCount; ++i)
        ASSERT_LT(PackedRows[i - 1], PackedRows[i]);
}

TEST_F(ReductionTest, RefusedRunsSayWhyAndDrawNothing)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool extend;
        QString message;
    };
    const std::vector<Case> cases = {
        {"only zero points in races 2 and 5",
         [] {
             for (int h = 1; h <= 3; ++h) {
                 ReductionPoints[HorseIndex(2, h)] = 0;
                 ReductionPoints[HorseIndex(5, h)] = 0;
             }
         },
         false, ZeroPercentMessage(5)},
        {"target 0", [] { SingleRowTarget = 0; }, false, "Radantal?"},
        {"extend to the present count",
         [] {
             SingleRowsBuilt = 1;
             SingleRowCount = 500;
             SingleRowTarget = 500;
         },
         true, "500 rader kan inte utökas till 500."},
        {"extend coupons",
         [] {
             CouponsBuilt = 1;
             SingleRowCount = 40;
             SingleRowTarget = 60;
         },
         true, NoSingleRowsToExtendMessage},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        MarkHorses(3);
        SingleRowTarget = 10;
        c.prepare();
        const int32 countBefore = SingleRowCount;
        ReductionSettings settings = FixedCode();
        settings.extend = c.extend;
        const ReductionResult result = RunVaryingReduction(settings);
        EXPECT_EQ(result.outcome, ReductionOutcome::Refused) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.candidates, 0) << c.name;
        EXPECT_EQ(SingleRowCount, countBefore) << c.name;
    }
}

// A small system with several restrictions ticked: every kept row passes each of them
// (checked here straight from the tables) and keeps the row difference to every other row.
TEST_F(ReductionTest, EveryKeptRowPassesEveryTickedRestriction)
{
    for (int r = 1; r <= 6; ++r) {
        Mark(r, 1, 1);
        Mark(r, 2, 2);
        Mark(r, 3, 3);
        for (int h = 1; h <= 3; ++h)
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(h);
    }
    WinnerCountAllowed[4][1] = 0;  // not exactly three A in races 1-6
    CompositionNej[CompositionIndex(1, 6, 0)] = 1;
    RecomputePatternPlanes();
    OddCountForbidden[6] = 1;
    NrSetCondCount = 1;  // a set further down the list still counts
    NrSetCondRemove[4] = 1;
    NrSetCondLow[4] = 3;
    NrSetCondHigh[4] = 6;
    NrSetCondMarks[2][4] = 1;
    CondActive[1] = 1;
    CondSumActive[1] = 1;
    CondSumMode[1] = 1;
    CondSumMin[1] = 0;
    CondSumMax[1] = 14;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            CondPoints[r][h][1] = static_cast<byte>(h);
    SingleRowTarget = UnreducedRowCount;
    ReductionSettings settings = FixedCode(2);
    settings.restrictions.otherNumbers = true;
    settings.restrictions.points = true;
    RunVaryingReduction(settings, StopAtFirstReport());

    const std::vector<Row> rows = StoredRows();
    ASSERT_GT(rows.size(), 10u);
    for (const Row& row : rows) {
        int groups[5] = {};
        int odd = 0, twos = 0, sum = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            ++groups[HorseGroups[r][0][row[r]]];
        for (int r = 1; r <= 6; ++r) {
            odd += row[r] % 2;
            twos += row[r] == 2;
            sum += row[r];
        }
        EXPECT_EQ(WinnerCountAllowed[groups[1]][1], 1);
        EXPECT_EQ(CompositionNej[CompositionIndex(groups[1], groups[2], groups[3])], 0);
        EXPECT_NE(odd, 6);
        EXPECT_LT(twos, 3);
        EXPECT_LE(sum, 14);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            ASSERT_LE(SharedRaces(rows[i], rows[j]), 4);
}

// Two horses in every race (64 rows): each case excludes some rows, and a run for every
// other row keeps exactly those.
TEST_F(ReductionTest, StartNumberAndPayoutRestrictionsExcludeExactlyTheirRows)
{
    const Row allOnes{0, 1, 1, 1, 1, 1, 1, 1};
    const Row allTwos{0, 2, 2, 2, 2, 2, 2, 1};
    struct Case {
        const char* name;
        std::function<void(ReductionSettings&)> prepare;
        std::vector<Row> excluded;
    };
    // One start-number condition over start number 1 of every race: 6 and 0 hits forbidden.
    const auto forbidSixAndNoHits = [](ReductionSettings& s) {
        s.restrictions.startNumbers = true;
        StartNrCondActive[1] = 1;
        for (int r = 1; r <= 6; ++r)
            StartNrCondMarks[r][1][1] = 1;
        for (int k = 0; k <= 6; ++k)
            StartNrCondUnreachableCounts[k][1] = 0;
        StartNrCondForbiddenCounts[6][1] = StartNrCondForbiddenCounts[0][1] = 1;
    };
    const std::vector<Case> cases = {
        {"start numbers: 6 and 0 hits forbidden", forbidSixAndNoHits, {allOnes, allTwos}},
        {"start numbers: an unreachable count rejects nothing",
         [&](ReductionSettings& s) {
             forbidSixAndNoHits(s);
             StartNrCondUnreachableCounts[0][1] = 1;
         },
         {allOnes}},
        {"payout minimum of 1 kr",
         [](ReductionSettings& s) {
             s.payoutSwitch = true;
             PayoutMin = 1;
         },
         {allOnes}},
        {"payout switch off", [](ReductionSettings&) { PayoutMin = 1; }, {}},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        MarkHorses(2);
        for (int r = 1; r <= 6; ++r) {
            StreckValues[HorseIndex(r, 1)] = 90;
            StreckValues[HorseIndex(r, 2)] = 10;
        }
        StreckPresent = 1;
        ReductionSettings settings = FixedCode();
        c.prepare(settings);
        SingleRowTarget = 64 - static_cast<int32>(c.excluded.size());
        EXPECT_EQ(RunVaryingReduction(settings).rows, SingleRowTarget) << c.name;
        const std::vector<Row> rows = StoredRows();
        for (const Row& row : c.excluded)
            EXPECT_EQ(std::find(rows.begin(), rows.end(), row), rows.end()) << c.name;
    }
}

// Where the reduction differs from the construction on purpose: the dummy race adds nothing to
// a points sum, and a horse with 0 % streck counts as 1 in the payout product (the construction
// counts it as 0). In each case every one of the 64 rows passes only because of that.
TEST_F(ReductionTest, DummyRaceAddsNoPointsAndZeroStreckCountsAsOne)
{
    struct Case {
        const char* name;
        std::function<void(ReductionSettings&)> prepare;
    };
    const std::vector<Case> cases = {
        {"the dummy race is left out of the points sum",
         [](ReductionSettings& s) {
             s.restrictions.points = true;
             CondActive[1] = CondSumActive[1] = 1;
             CondSumMode[1] = PointsModeRequire;
             CondSumMin[1] = 6;
             CondSumMax[1] = 12;
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 2; ++h)
                     CondPoints[r][h][1] = static_cast<byte>(h);
             CondPoints[RaceSlots][1][1] = 50;
         }},
        {"a horse with 0 % streck counts as 1",
         [](ReductionSettings& s) {
             s.payoutSwitch = true;
             PayoutMax = 99999999;  // rejects a product below 2 600 (V64)
             for (int r = 1; r <= 6; ++r) {
                 StreckValues[HorseIndex(r, 1)] = 90;
                 StreckValues[HorseIndex(r, 2)] = r == 1 ? 0 : 10;
             }
             StreckPresent = 1;
         }},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        MarkHorses(2);
        ReductionSettings settings = FixedCode();
        c.prepare(settings);
        SingleRowTarget = 64;
        EXPECT_EQ(RunVaryingReduction(settings, StopAtFirstReport()).rows, 64) << c.name;
    }
}

// "Med rättningskod" seeds the generator from the code, a negative code as its two's complement.
TEST_F(ReductionTest, ANegativeCodeSeedsTheRunWithItsTwosComplement)
{
    MarkHorses(6);
    RandomCode = -7;
    SingleRowTarget = 40;
    RunVaryingReduction(FixedCode());
    const std::vector<Row> fromCode = StoredRows();
    RandSeed() = 4294967289u;
    SingleRowTarget = 40;
    RunVaryingReduction(ReductionSettings{});
    EXPECT_EQ(StoredRows(), fromCode);
    RandomCode = 7;
    SingleRowTarget = 40;
    RunVaryingReduction(FixedCode());
    EXPECT_NE(StoredRows(), fromCode);
}

TEST_F(ReductionTest, AWholeRangeRemoveSetDoesNotStopEveryRow)
{
    MarkHorses(3);
    NrSetCondCount = 1;
    NrSetCondRemove[1] = 1;
    NrSetCondLow[1] = 0;
    NrSetCondHigh[1] = 7;
    NrSetCondMarks[1][1] = 1;
    SingleRowTarget = 20;
    ReductionSettings settings = FixedCode();
    settings.restrictions.otherNumbers = true;
    EXPECT_EQ(RunVaryingReduction(settings, StopAtFirstReport()).rows, 20);
}

// Per race 1-6 the marked start numbers; the dummy race slot 7 has its one horse.
DrawableHorses MarkedHorses()
{
    DrawableHorses horses;
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            if (HorseGroups[r][0][h] > 0)
                horses[r].push_back(static_cast<std::uint8_t>(h));
    horses[RaceSlots] = {1};
    return horses;
}

// Calls visit(row) for every row of the horses.
void ForEachRow(const DrawableHorses& horses, const std::function<void(const Row&)>& visit)
{
    std::function<void(int, Row&)> descend = [&](int slot, Row& row) {
        for (const int h : horses[slot]) {
            row[slot] = h;
            if (slot == RaceSlots)
                visit(row);
            else
                descend(slot + 1, row);
        }
    };
    Row row{};
    descend(1, row);
}

// Start-number condition c, ticked, marking the given start numbers in race slot r
// (marks[r]) and forbidding the given counts of hits.
void SetStartNrCondition(int c, const std::array<std::vector<int>, RaceSlots + 1>& marks,
                         const std::vector<int>& forbidden)
{
    StartNrCondActive[c] = 1;
    for (int k = 0; k <= 7; ++k)
        StartNrCondUnreachableCounts[k][c] = 0;
    for (const int k : forbidden)
        StartNrCondForbiddenCounts[k][c] = 1;
    for (int r = 1; r <= RaceSlots; ++r)
        for (const int h : marks[r])
            StartNrCondMarks[r][h][c] = 1;
}

// Points conditions 1-4, points 1-11 in races 1-6: 1 and 2 sums, 3 and 4 products (the dummy
// slot's horses 1 and 2 multiplying by 3 and 2), the bounds the sums or products of two rows:
// 1 and 3 keep the rows from `low` to `high`, 2 and 4 remove them.
void SetPointsBoundsAtRows(const Row& low, const Row& high)
{
    for (int c = 1; c <= 4; ++c) {
        CondActive[c] = 1;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>((h * 7 + r * 3 * c) % 11 + 1);
    }
    for (int c = 3; c <= 4; ++c) {
        CondPoints[RaceSlots][1][c] = 3;
        CondPoints[RaceSlots][2][c] = 2;
    }
    for (int c = 1; c <= 2; ++c) {
        CondSumActive[c] = 1;
        CondSumMode[c] = c == 1 ? PointsModeRequire : PointsModeRemove;
        CondSumMin[c] = std::min(PointsRowSum(c, low), PointsRowSum(c, high));
        CondSumMax[c] = std::max(PointsRowSum(c, low), PointsRowSum(c, high));
    }
    for (int c = 3; c <= 4; ++c) {
        CondProdActive[c] = 1;
        CondProdMode[c] = c == 3 ? PointsModeRequire : PointsModeRemove;
        CondProdMinMantissa[c] =
            static_cast<int32>(std::min(PointsRowProduct(c, low), PointsRowProduct(c, high)));
        CondProdMaxMantissa[c] =
            static_cast<int32>(std::max(PointsRowProduct(c, low), PointsRowProduct(c, high)));
        CondProdMinExp[c] = CondProdMaxExp[c] = 0;
    }
}

// Frames with restrictions of every kind, each tested at the walk's horses of race 6 (hits,
// sums and products at the edges of their bounds, the dummy slot's horse): the verdicts on
// every row, whether a row was tested alone or in the walk, and whether the walk was stopped
// first, are the candidate test's own, and each row is tested once. A verdict costs at most the
// row's own test: rows asked for one by one are each tested alone, never by a walk that a verdict
// sets off.
TEST_F(ReductionTest, AllowedRowsGiveTheCandidateTestsVerdictOnEveryRow)
{
    struct Case {
        const char* name;
        std::function<void(ReductionSettings&)> prepare;
        int dummyHorses = 1;  // start numbers 1.. of race slot 7 that the rows take
    };
    const std::vector<Case> cases = {
        {"winner counts and start numbers in a group",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 3; ++h)
                     Mark(r, h, h);
             WinnerCountAllowed[3][1] = 0;
             RecomputePatternPlanes();
             s.restrictions.startNumbers = true;
             for (int c = 1; c <= 3; ++c) {
                 StartNrCondActive[c] = 1;
                 for (int r = c; r <= c + 3; ++r)
                     StartNrCondMarks[r][1 + (r + c) % 3][c] = 1;
                 for (int k = 0; k <= 7; ++k)
                     StartNrCondUnreachableCounts[k][c] = 0;
                 StartNrCondForbiddenCounts[c][c] = 1;
             }
             s.groups.active[1] = true;
             s.groups.member[1][2] = s.groups.member[1][3] = true;
             s.groups.low[1] = 1;
             s.groups.high[1] = 1;
         }},
        {"start numbers alone: no hit, every hit, and the dummy race's hit",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 4; ++h)
                     Mark(r, h, 1 + (h + r) % 2);
             s.restrictions.startNumbers = true;
             SetStartNrCondition(1, {{{}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {}}}, {0, 6});
             SetStartNrCondition(2, {{{}, {}, {}, {}, {3}, {4}, {1, 3}, {1}}}, {1, 4});
             SetStartNrCondition(3, {{{}, {4}, {4}, {}, {}, {}, {}, {}}}, {2});
         }},
        {"start numbers in two groups, counts at both bounds",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 4; ++h)
                     Mark(r, h);
             s.restrictions.startNumbers = true;
             for (int c = 1; c <= 5; ++c) {
                 std::array<std::vector<int>, RaceSlots + 1> marks;
                 for (int r = 1; r <= 6; ++r)
                     marks[r] = {1 + (r + c) % 4, 1 + (r * c) % 4};
                 SetStartNrCondition(c, marks, {c % 3, 2 + c % 3});
             }
             SetStartNrCondition(6, {{{}, {}, {}, {}, {}, {1}, {2}, {}}}, {2});
             s.groups.active[1] = s.groups.active[3] = true;
             s.groups.member[1][1] = s.groups.member[1][2] = s.groups.member[1][3] = true;
             s.groups.member[3][3] = s.groups.member[3][4] = s.groups.member[3][5] = true;
             s.groups.low[1] = 1;
             s.groups.high[1] = 2;
             s.groups.low[3] = s.groups.high[3] = 2;
         }},
        {"points sum and product, payout with streck",
         [](ReductionSettings& s) {
             const int horses[7] = {0, 1, 4, 2, 5, 3, 2};
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= horses[r]; ++h) {
                     Mark(r, h, 1 + h % 2);
                     StreckValues[HorseIndex(r, h)] = 10 * h;
                     for (int c = 1; c <= 2; ++c)
                         CondPoints[r][h][c] = static_cast<byte>(h + r * c);
                 }
             s.restrictions.points = true;
             CondActive[1] = CondSumActive[1] = 1;
             CondSumMode[1] = PointsModeRequire;
             CondSumMin[1] = 30;
             CondSumMax[1] = 40;
             CondActive[2] = CondProdActive[2] = 1;
             CondProdMode[2] = PointsModeRemove;
             CondProdMinMantissa[2] = 300;
             CondProdMinExp[2] = 3;
             CondProdMaxMantissa[2] = 2;
             CondProdMaxExp[2] = 6;
             StreckPresent = 1;
             s.payoutSwitch = true;
             PayoutMin = 100;
         }},
        {"sums and products kept and removed from one row's value to another's",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 5; ++h)
                     Mark(r, h);
             s.restrictions.points = true;
             SetPointsBoundsAtRows({0, 2, 1, 3, 2, 1, 2, 1}, {0, 3, 4, 2, 3, 5, 3, 1});
         }},
        {"payout between a lowest and a highest",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 4; ++h) {
                     Mark(r, h);
                     StreckValues[HorseIndex(r, h)] = 5 + 10 * ((h + r) % 4);
                 }
             StreckPresent = 1;
             s.payoutSwitch = true;
             PayoutMin = 40;
             PayoutMax = 4000;
         }},
        {"number counts, sets, odd counts and equal numbers",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= (r == 3 ? 6 : 4); ++h)
                     Mark(r, h, 1 + (h + r) % 4);
             CompositionNej[CompositionIndex(2, 2, 1)] = 1;
             RecomputePatternPlanes();
             s.restrictions.otherNumbers = true;
             NrCountForbidden[2][3] = 1;
             NrSetCondCount = 1;
             NrSetCondRequire[1] = 1;
             NrSetCondLow[1] = 1;
             NrSetCondHigh[1] = 4;
             NrSetCondMarks[1][1] = NrSetCondMarks[4][1] = 1;
             OddCountForbidden[4] = 1;
             EqualNrRule[4] = 1;
         }},
        {"two horses in the dummy race: groups, hits, products and streck of their own",
         [](ReductionSettings& s) {
             for (int r = 1; r <= 6; ++r)
                 for (int h = 1; h <= 3; ++h) {
                     Mark(r, h, 1 + (h + r) % 3);
                     StreckValues[HorseIndex(r, h)] = 10 * h;
                 }
             HorseGroups[RaceSlots][0][1] = 1;
             HorseGroups[RaceSlots][0][2] = 2;
             StreckValues[HorseIndex(RaceSlots, 1)] = 10;
             StreckValues[HorseIndex(RaceSlots, 2)] = 90;
             WinnerCountAllowed[4][2] = 0;
             RecomputePatternPlanes();
             s.restrictions.startNumbers = s.restrictions.points = true;
             SetStartNrCondition(1, {{{}, {1}, {1}, {1}, {1}, {1}, {1}, {2}}}, {6});
             SetPointsBoundsAtRows({0, 1, 2, 3, 1, 2, 3, 1}, {0, 3, 3, 2, 2, 1, 3, 2});
             CondSumActive[1] = CondSumActive[2] = CondProdActive[3] = 0;
             StreckPresent = 1;
             s.payoutSwitch = true;
             PayoutMin = 30;
         },
         2},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        ReductionSettings settings;
        c.prepare(settings);
        const CandidateTest test(settings.restrictions, settings.payoutSwitch, settings.groups);
        DrawableHorses horses = MarkedHorses();
        horses[RaceSlots].clear();
        for (int h = 1; h <= c.dummyHorses; ++h)
            horses[RaceSlots].push_back(static_cast<std::uint8_t>(h));
        // Stopped after two rows of races 1-5, tested alone meanwhile, then walked to the end.
        int goOnLeft = 2;
        AllowedRows allowed(test, horses, [&] { return goOnLeft-- > 0; });
        std::int64_t row = 0;
        ForEachRow(horses, [&](const Row& r) {
            if (row++ % 3 == 0) {
                ASSERT_EQ(allowed.Judge(r), test.Passes(r)) << c.name;
            }
        });
        EXPECT_FALSE(allowed.TestAll()) << c.name;
        goOnLeft = std::numeric_limits<int>::max();
        EXPECT_TRUE(allowed.TestAll()) << c.name;
        EXPECT_EQ(allowed.RowsTested(), allowed.Count()) << c.name;
        AllowedRows alone(test, horses, [] { return true; });
        std::int64_t passing = 0;
        ForEachRow(horses, [&](const Row& r) {
            const bool passes = test.Passes(r);
            ASSERT_EQ(allowed.Judge(r), passes) << c.name;
            ASSERT_EQ(alone.Judge(r), passes) << c.name;
            passing += passes;
        });
        EXPECT_EQ(row, allowed.Count()) << c.name;
        EXPECT_EQ(allowed.RowsTested(), allowed.Count()) << c.name;
        EXPECT_EQ(alone.RowsTested(), alone.Count()) << c.name;
        EXPECT_EQ(alone.RowsTestedAlone(), alone.Count()) << c.name;
        EXPECT_GT(passing, 0) << c.name;
        EXPECT_LT(passing, allowed.Count()) << c.name;
    }
}

// Every kind of condition at once, each removing rows, on 15 horses in every race (groups
// AAAABBBBCCCCDDD): the 100 start-number conditions in three groups (each group's limits
// removing rows at both ends) and every other number rule,
// 100 points conditions each with a sum and a product, the payout interval and 100 ABCD group
// conditions. Where the reduction reads the tables otherwise than the construction (see
// CandidateTest), the frame gives both readings the same meaning: no count is unreachable, the
// dummy slot has no points and no streck, and every product bound has an exponent in range.
ReductionSettings EveryConditionOn15Horses()
{
    AllNumberConditions();
    for (int c = 1; c <= ConditionCount; ++c) {
        CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
        CondSumMode[c] = PointsModeRequire;
        CondProdMode[c] = c % 3 == 0 ? PointsModeRemove : PointsModeRequire;
        CondSumMin[c] = 12 + c % 5;
        CondSumMax[c] = 45 + c % 7;
        CondProdMinMantissa[c] = c % 3 == 0 ? 10 * c : 1;
        CondProdMinExp[c] = 3;
        CondProdMaxMantissa[c] = c % 3 == 0 ? 10 * c + 5 : 100 + c;
        CondProdMaxExp[c] = c % 3 == 0 ? 3 : 6;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>((h + 2 * r + c) % 10 + 1);
        for (int r = 1; r <= RaceSlots; ++r)
            for (int g = 1; g <= 4; ++g)
                GroupCondCells[r][g][c] = (r + g + c) % 4 == 0 ? 1 : 0;
        GroupCondForbiddenHits[c % 3 + 4][c] = 1;
        for (int k = 0; k <= 7; ++k)
            StartNrCondUnreachableCounts[k][c] = 0;
        UpdateGroupConditionReach(c);
    }
    RecomputePatternPlanes();
    const byte limits[] = {0, 22, 27, 23, 28, 21, 26};  // group g: limits[2g - 1]..limits[2g] met
    std::copy(std::begin(limits), std::end(limits), std::begin(ConditionGroupLimits));
    SetStreckAndPayoutInterval(QStringLiteral("v64"), 100, 5000000);
    ReductionSettings settings;
    settings.restrictions.startNumbers = settings.restrictions.points = settings.restrictions.otherNumbers =
        true;
    settings.payoutSwitch = true;
    settings.groups = CurrentStartNrGroupSettings();
    return settings;
}

// With a condition of every kind, on frames whose races 1 and 6 take all 15 horses: the verdict
// of AllowedRows's walk (which records the rows below a level that a sum, a product or the payout
// interval removes at once, and judges race 6's horses together) is the candidate test's verdict
// on each row alone and the reference model's (ReductionKeepsRow).
TEST_F(ReductionTest, TheWalkWithEveryConditionGivesEachRowsOwnVerdict)
{
    const ReductionSettings settings = EveryConditionOn15Horses();
    const CandidateTest test(settings.restrictions, settings.payoutSwitch, settings.groups);
    for (const std::vector<std::uint8_t>& middle : {std::vector<std::uint8_t>{1, 2}, {5, 11}}) {
        DrawableHorses horses;
        for (const int r : {1, 6})
            for (int h = 1; h <= StartNumbers; ++h)
                horses[r].push_back(static_cast<std::uint8_t>(h));
        for (int r = 2; r <= 5; ++r)
            horses[r] = middle;  // races 2-5
        horses[RaceSlots] = {1};
        AllowedRows walked(test, horses, [] { return true; });
        ASSERT_TRUE(walked.TestAll());
        EXPECT_EQ(walked.RowsTested(), walked.Count());
        std::int64_t rows = 0, passing = 0;
        ForEachRow(horses, [&](const Row& row) {
            const bool passes = ReductionKeepsRow(settings.restrictions, settings.payoutSwitch, row);
            ASSERT_EQ(test.Passes(row), passes) << "row " << rows;
            ASSERT_EQ(walked.Judge(row), passes) << "row " << rows;
            ++rows;
            passing += passes;
        });
        EXPECT_EQ(walked.RowsTestedAlone(), 0);
        EXPECT_EQ(rows, walked.Count());
        EXPECT_GT(passing, rows / 100);
        EXPECT_LT(passing, rows * 3 / 4);
    }
}

// A row found too close to a kept row is turned away, before it was tested or after: it is
// answered false from then on, as the walk leaves it, and every other row keeps its verdict, also
// when a row was turned away twice and one passing row is left among those that share races 1-4
// with it.
TEST_F(ReductionTest, ARowTurnedAwayAloneStopsPassing)
{
    ResetGlobals();
    MarkHorses(2);
    const CandidateTest test(ReductionRestrictions{}, false, {});
    const DrawableHorses horses = MarkedHorses();
    AllowedRows allowed(test, horses, [] { return true; });
    RowDifferenceIndex kept(1);  // too close: the same row
    const Row a{0, 1, 1, 1, 1, 1, 1, 1}, b{0, 1, 1, 1, 1, 1, 2, 1}, c{0, 1, 1, 1, 1, 2, 1, 1};
    kept.Add(PackRow(a));
    EXPECT_FALSE(allowed.JudgeForKeeping(PackRow(a), allowed.PlaceOf(a), kept));
    EXPECT_FALSE(allowed.JudgeForKeeping(PackRow(a), allowed.PlaceOf(a), kept));
    EXPECT_TRUE(allowed.JudgeForKeeping(PackRow(b), allowed.PlaceOf(b), kept));
    ASSERT_TRUE(allowed.TestAll());
    EXPECT_EQ(allowed.RowsTested(), allowed.Count());
    EXPECT_FALSE(allowed.Judge(a));
    kept.Add(PackRow(b));
    kept.Add(PackRow(c));
    for (const Row& row : {a, b, b, c})
        EXPECT_FALSE(allowed.JudgeForKeeping(PackRow(row), allowed.PlaceOf(row), kept));
    std::int64_t keepable = 0;
    ForEachRow(horses, [&](const Row& row) {
        const bool away = row == a || row == b || row == c;
        EXPECT_EQ(allowed.JudgeForKeeping(PackRow(row), allowed.PlaceOf(row), kept), !away);
        keepable += !away;
    });
    EXPECT_EQ(keepable, 64 - 3);
}

// A points condition is left out of the test only where it removes no row: bounds at the lowest
// or highest sum or product that a row can reach still remove the rows there.
TEST_F(ReductionTest, PointsBoundsAtTheReachableEndsStillRemoveTheirRows)
{
    const Row ones{0, 1, 1, 1, 1, 1, 1, 1};
    const Row fifteens{0, 15, 15, 15, 15, 15, 15, 1};
    struct Case {
        bool sum;  // else product
        int32 mode, min, max;
        bool onesPass, fifteensPass;
    };
    // Start number h has h points in every race: sums 6-90, products 1-11 390 625.
    const int32 require = PointsModeRequire, remove = PointsModeRemove;
    const std::vector<Case> cases = {
        {true, require, 6, 90, true, true},
        {true, require, 7, 90, false, true},
        {true, require, 6, 89, true, false},
        {true, remove, 91, 99, true, true},
        {true, remove, 90, 99, true, false},
        {true, remove, 0, 6, false, true},
        {false, require, 1, 11390625, true, true},
        {false, require, 2, 11390625, false, true},
        {false, require, 1, 11390624, true, false},
        {false, remove, 11390626, 99999999, true, true},
        {false, remove, 11390625, 99999999, true, false},
        {false, remove, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        CondActive[1] = 1;
        (c.sum ? CondSumActive : CondProdActive)[1] = 1;
        CondSumMode[1] = CondProdMode[1] = c.mode;
        CondSumMin[1] = CondProdMinMantissa[1] = c.min;
        CondSumMax[1] = CondProdMaxMantissa[1] = c.max;
        CondProdMinExp[1] = CondProdMaxExp[1] = 0;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][1] = static_cast<byte>(h);
        ReductionRestrictions on;
        on.points = true;
        const CandidateTest test(on, false, StartNrGroupSettings{});
        const std::string name =
            (c.sum ? "sum " : "product ") + std::to_string(c.min) + "-" + std::to_string(c.max);
        EXPECT_EQ(test.Passes(ones), c.onesPass) << name;
        EXPECT_EQ(test.Passes(fifteens), c.fifteensPass) << name;
    }
}

TEST_F(ReductionTest, IndexFindsExactlyTheRowsThatShareTooManyRaces)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> number(1, 4);
    for (int difference = 1; difference <= 5; ++difference) {
        RowDifferenceIndex index(difference);
        std::vector<Row> kept;
        std::vector<std::uint32_t> packedKept;
        for (int i = 0; i < 400; ++i) {
            Row row{0, 0, 0, 0, 0, 0, 0, 1};
            for (int r = 1; r <= 6; ++r)
                row[r] = number(random);
            const bool tooClose = std::any_of(
                kept.begin(), kept.end(), [&](const Row& k) { return SharedRaces(k, row) > 6 - difference; });
            ASSERT_EQ(index.TooClose(PackRow(row)), tooClose) << "difference " << difference;
            std::vector<std::uint32_t> withRow(packedKept);
            withRow.push_back(PackRow(row));
            ASSERT_EQ(index.AnyTwoTooClose(withRow), tooClose) << "difference " << difference;
            if (!tooClose) {
                index.Add(PackRow(row));
                kept.push_back(row);
                packedKept.push_back(PackRow(row));
            }
        }
    }
}

TEST_F(ReductionTest, ReducedPercentagesRoundHalfToEvenAndIgnoreBadNumbers)
{
    SingleRowCount = 8;
    for (int32 i = 1; i <= 8; ++i) {
        RowStore[1][i] = i <= 1 ? 3 : (i <= 4 ? 4 : 5);  // 1, 3 and 4 of 8 rows
        RowStore[2][i] = i == 8 ? 99 : 1;
        RowStore[7][i] = 1;
    }
    ShowReducedPercentages();
    EXPECT_EQ(SystemStreckPercent[HorseIndex(1, 3)], 12);
    EXPECT_EQ(SystemStreckPercent[HorseIndex(1, 4)], 38);
    EXPECT_EQ(SystemStreckPercent[HorseIndex(1, 5)], 50);
    EXPECT_EQ(SystemStreckPercent[HorseIndex(2, 1)], 88);
    EXPECT_EQ(SystemStreckPercent[HorseIndex(7, 1)], 100);

    SingleRowCount = 0;
    SystemStreckPercent[HorseIndex(1, 3)] = 77;
    ShowReducedPercentages();
    EXPECT_EQ(SystemStreckPercent[HorseIndex(1, 3)], 77);
}

}  // namespace
