// The varying reduction against the literal way of testing the row difference: every
// candidate compared, slot by slot, with every kept row. Both draw the same candidates from
// the same code, so both keep the same rows; the literal run checks that they do.
// Beside them, runs whose allowed rows are mostly long shots, which the draws alone would take
// hours to find, with and without many conditions that remove no row, a favourite among long
// shots in every race that ends at the budget with millions of rows left (also with the favourite
// forbidden, so that the rows left have one chance), runs with a condition
// of every kind, many of each, whose target the conditions do not let the run reach, and the same
// with small targets that a run reaches after a few thousand rows, and with targets between, also
// with points 15 down to 1 and with long shots; some of those also as
// "Konstruera system" of the reduction window starts them; ordinary points (one each, and 15 down
// to 1) at the budget; beside the bare draws of a run at its budget.
#include <benchmark/benchmark.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "conditions/groupconditions.h"
#include "conditions/packedrow.h"
#include "conditions/patternplanes.h"
#include "conditions/pointsconditions.h"
#include "marks/marking.h"
#include "model/variabl.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"
#include "reduction/allowedrows.h"
#include "reduction/normalise.h"
#include "reduction/ui/reducu.h"
#include "reduction/ui/slumpis.h"
#include "reduction/varyingreduction.h"
#include "support/heavyconditions.h"
#include "support/windowbench.h"

namespace {

constexpr int32 Code = 765;

// 15 horses in every race, one point each.
void MarkEveryHorse()
{
    ResetGlobals();
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h) {
            ClickedMarkCode = MarkCode(1, h);
            ToggleGroupMark(r);
            ReductionPoints[HorseIndex(r, h)] = 1;
        }
    RandomCode = Code;
}

// 15 horses in every race, start number h with 16 - h points: fifteen chances a race.
void MarkDescendingPoints()
{
    MarkEveryHorse();
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(StartNumbers + 1 - h);
}

// 15 horses in every race, start number 1 the favourite with 86 points and the others long
// shots with 1 each: the draws find few new rows after the likeliest, so a run with a large
// target ends at its budget and takes most of its rows in order of chance from millions left.
void MarkFavouritesAmongLongShots()
{
    MarkEveryHorse();
    for (int r = 1; r <= 6; ++r)
        ReductionPoints[HorseIndex(r, 1)] = 86;
}

// MarkFavouritesAmongLongShots with start number 1 forbidden in every race by a start-number
// condition: every allowed row is a long shot of the same chance, so a run ends at its budget and
// keeps the rows left in ascending order of their start numbers.
void MarkEqualChanceLongShots()
{
    MarkFavouritesAmongLongShots();
    SetStartNrCondition(1, {1, 2, 3, 4, 5, 6}, {1}, {1, 2, 3, 4, 5, 6});
    for (int k = 0; k <= 7; ++k)
        StartNrCondUnreachableCounts[k][1] = 0;
}

// Races 1 and 2: A 1-3, B 4-5; race 3: A 1-2, B 3-4; race 4: A 1-2, B 3; race 5: A 1, B 2;
// race 6: A 1 (600 rows); only two or four B winners allowed (264 rows). The points make a
// favourite of every race's first horse and long shots of the others.
void MarkLongShotFrame()
{
    ResetGlobals();
    const int aHorses[7] = {0, 3, 3, 2, 2, 1, 1};
    const std::array<std::vector<int>, 7> points = {
        {{}, {96, 1, 1, 1, 1}, {96, 1, 1, 1, 1}, {97, 1, 1, 1}, {98, 1, 1}, {99, 1}, {100}}};
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= static_cast<int>(points[r].size()); ++h) {
            ClickedMarkCode = MarkCode(h <= aHorses[r] ? 1 : 2, h);
            ToggleGroupMark(r);
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(points[r][h - 1]);
        }
    for (int k = 0; k <= 7; ++k)
        WinnerCountAllowed[k][2] = k == 2 || k == 4 ? 1 : 0;
    RecomputePatternPlanes();
    RandomCode = Code;
}

// 15 horses in every race in the groups A A A A B B B B C C C C D D D, with every kind of
// condition, each ticked and removing rows: the 100 start-number conditions in three groups and
// every other number rule (AllNumberConditions), 100 points conditions each with a sum and a
// product, the payout interval and 100 ABCD group conditions. favourite: the points of start
// number 1 in every race (the others have 1).
void MarkEveryConditionFrame(int favourite)
{
    AllNumberConditions();
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(h == 1 ? favourite : 1);
    for (int c = 1; c <= ConditionCount; ++c) {
        for (int k = 0; k <= 7; ++k)
            StartNrCondUnreachableCounts[k][c] = k > 3 ? 1 : 0;
        CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
        CondSumMode[c] = CondProdMode[c] = PointsModeRequire;
        CondSumMin[c] = 12 + c % 5;
        CondSumMax[c] = 45 + c % 7;
        CondProdMinMantissa[c] = 1;
        CondProdMinExp[c] = 3;
        CondProdMaxMantissa[c] = 100 + c;
        CondProdMaxExp[c] = 6;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>((h + 2 * r + c) % 10 + 1);
        for (int r = 1; r <= 6; ++r)
            for (int g = 1; g <= 4; ++g)
                GroupCondCells[r][g][c] = (r + g + c) % 4 == 0 ? 1 : 0;
        UpdateGroupConditionReach(c);
        GroupCondForbiddenHits[c % 3 + 4][c] = 1;
    }
    RecomputePatternPlanes();
    SetStreckAndPayoutInterval(QStringLiteral("v64"), 100, 5000000);
    RandomCode = Code;
}

void MarkEveryConditionOnePointEach()
{
    MarkEveryConditionFrame(1);
}

void MarkEveryConditionLongShots()
{
    MarkEveryConditionFrame(86);
}

// Every condition with start number h at 16 - h points in every race: fifteen chances a race.
void MarkEveryConditionDescendingPoints()
{
    MarkEveryConditionFrame(1);
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(StartNumbers + 1 - h);
}

ReductionSettings Settings(int rowDifference, int conditions = 0)
{
    ReductionSettings settings;
    settings.fixedCode = true;
    settings.rowDifference = rowDifference;
    AddConditionsThatRemoveNoRow(conditions, settings);
    return settings;
}

// Every restriction ticked, as MarkEveryConditionFrame sets them.
ReductionSettings EveryConditionSettings(int rowDifference)
{
    ReductionSettings settings = Settings(rowDifference);
    settings.restrictions.startNumbers = settings.restrictions.points = true;
    settings.restrictions.otherNumbers = true;
    settings.payoutSwitch = true;
    settings.groups = CurrentStartNrGroupSettings();
    return settings;
}

std::vector<std::int32_t> StoredPackedRows()
{
    return {PackedRows + 1, PackedRows + SingleRowCount + 1};
}

// The stored rows and the generator's state after a run folded into one number below 10^9
// (FNV-1a), so that runs of two builds can be seen to keep the same rows.
double RunFingerprint()
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto fold = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const std::int32_t packed : StoredPackedRows())
        fold(static_cast<std::uint32_t>(packed));
    fold(RandSeed());
    return static_cast<double>(hash % 1000000000u);
}

// The literal run: the same draws, each candidate compared with every kept row.
std::vector<std::int32_t> AllPairsRun(int rowDifference, int32 target, std::int64_t& candidates)
{
    NormalizeReducePoints();
    std::array<std::array<int, 100>, RaceSlots + 1> draw{};
    for (int r = 1; r <= RaceSlots; ++r) {
        int h = 0, sum = 0;
        for (int d = 0; d < 100; ++d) {
            while (sum <= d && h < StartNumbers)
                sum += ReductionChance[HorseIndex(r, ++h)];
            draw[r][d] = h;
        }
    }
    const int maxEqual = RaceSlots - rowDifference;
    RandSeed() = static_cast<std::uint32_t>(Code);
    std::vector<std::array<int, RaceSlots + 1>> kept;
    kept.reserve(static_cast<std::size_t>(target));
    candidates = 0;
    while (static_cast<int32>(kept.size()) < target) {
        std::array<int, RaceSlots + 1> row{};
        for (int r = 1; r <= RaceSlots; ++r)
            row[r] = draw[r][RandomBelow(100)];
        ++candidates;
        bool tooClose = false;
        for (const auto& other : kept) {
            int equal = 0;
            for (int r = 1; r <= RaceSlots; ++r)
                equal += other[r] == row[r];
            if (equal > maxEqual) {
                tooClose = true;
                break;
            }
        }
        if (!tooClose)
            kept.push_back(row);
    }
    std::vector<std::int32_t> packed;
    for (const auto& row : kept)
        packed.push_back(static_cast<std::int32_t>(PackRow(row)));
    std::sort(packed.begin(), packed.end());
    return packed;
}

// Runs the reduction once an iteration, the frame marked by mark() and the conditions set
// before each run (untimed); reports the candidates a run drew, the rows it gave the candidate
// test (of those, the rows tested alone) and the rows it kept.
void TimeReductions(benchmark::State& state, void (*mark)(), int32 target,
                    const std::function<ReductionSettings()>& settingsNow)
{
    std::int64_t candidates = 0, rowsTested = 0, rowsTestedAlone = 0;
    int32 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mark();
        SingleRowTarget = target;
        const ReductionSettings settings = settingsNow();
        state.ResumeTiming();
        const ReductionResult result = RunVaryingReduction(settings);
        candidates += result.candidates;
        rowsTested += result.rowsTested;
        rowsTestedAlone += result.rowsTestedAlone;
        rows = result.rows;
    }
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
    state.counters["candidates/s"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["rows"] = rows;
    state.counters["tested"] =
        benchmark::Counter(static_cast<double>(rowsTested), benchmark::Counter::kAvgIterations);
    state.counters["alone"] =
        benchmark::Counter(static_cast<double>(rowsTestedAlone), benchmark::Counter::kAvgIterations);
    state.counters["fingerprint"] = RunFingerprint();
}

void TimeReductions(benchmark::State& state, void (*mark)(), int32 target, int rowDifference,
                    int conditions = 0)
{
    TimeReductions(state, mark, target, [=] { return Settings(rowDifference, conditions); });
}

// range(0): "Radskillnad"; range(1): the target.
void BM_Reduction(benchmark::State& state)
{
    TimeReductions(state, MarkEveryHorse, static_cast<int32>(state.range(1)),
                   static_cast<int>(state.range(0)));
}

// range(0): the target; range(1): "Radskillnad".
void BM_ReductionLongShots(benchmark::State& state)
{
    TimeReductions(state, MarkLongShotFrame, static_cast<int32>(state.range(0)),
                   static_cast<int>(state.range(1)));
}

// Target 200, "Radskillnad" 1; range(0) start-number and as many points conditions, none of
// which removes a row.
void BM_ReductionLongShotsWithConditions(benchmark::State& state)
{
    TimeReductions(state, MarkLongShotFrame, 200, 1, static_cast<int>(state.range(0)));
}

// 15 horses in every race, target 20 000, "Radskillnad" 3; range(0) start-number and as many
// points conditions, which here remove rows (they meet start numbers above 6).
void BM_ReductionWithConditions(benchmark::State& state)
{
    TimeReductions(state, MarkEveryHorse, 20000, 3, static_cast<int>(state.range(0)));
}

// MarkFavouritesAmongLongShots, no condition, a target of 99 999 rows. range(0): "Radskillnad".
void BM_ReductionFavouritesAmongLongShots(benchmark::State& state)
{
    TimeReductions(state, MarkFavouritesAmongLongShots, MaxSingleRows, static_cast<int>(state.range(0)));
}

// MarkDescendingPoints, no condition, a target of 99 999 rows. range(0): "Radskillnad".
void BM_ReductionDescendingPoints(benchmark::State& state)
{
    TimeReductions(state, MarkDescendingPoints, MaxSingleRows, static_cast<int>(state.range(0)));
}

// MarkEqualChanceLongShots, "Radskillnad" 3. range(0): the target.
void BM_ReductionEqualChanceLongShots(benchmark::State& state)
{
    TimeReductions(state, MarkEqualChanceLongShots, static_cast<int32>(state.range(0)), [] {
        ReductionSettings settings = Settings(3);
        settings.restrictions.startNumbers = true;
        return settings;
    });
}

// Every condition (MarkEveryConditionFrame), a target of 99 999 rows that the conditions do not
// let the run reach. range(0): "Radskillnad"; range(1): the points of start number 1 (1: one
// point each, 86: long shots).
void BM_ReductionEveryCondition(benchmark::State& state)
{
    const int rowDifference = static_cast<int>(state.range(0));
    TimeReductions(state, state.range(1) == 1 ? MarkEveryConditionOnePointEach : MarkEveryConditionLongShots,
                   MaxSingleRows, [=] { return EveryConditionSettings(rowDifference); });
}

// Every condition with one point each, "Radskillnad" 2, a small target that the run reaches after
// a few thousand rows tested alone. range(0): the target.
void BM_ReductionEveryConditionSmallTarget(benchmark::State& state)
{
    TimeReductions(state, MarkEveryConditionOnePointEach, static_cast<int32>(state.range(0)),
                   [] { return EveryConditionSettings(2); });
}

// Every condition, a target that the run may or may not reach. range(0): "Radskillnad"; range(1):
// the target; range(2): the points (1: one point each, 86: long shots, 16: 15 down to 1).
void BM_ReductionEveryConditionTarget(benchmark::State& state)
{
    const int rowDifference = static_cast<int>(state.range(0));
    void (*mark)() = state.range(2) == 1    ? MarkEveryConditionOnePointEach
                     : state.range(2) == 86 ? MarkEveryConditionLongShots
                                            : MarkEveryConditionDescendingPoints;
    TimeReductions(state, mark, static_cast<int32>(state.range(1)),
                   [=] { return EveryConditionSettings(rowDifference); });
}

// The walk that gives every drawable row of the every-condition frame (one point each) its verdict,
// as a run walks once it has tested enough rows alone.
void BM_WalkEveryCondition(benchmark::State& state)
{
    MarkEveryConditionOnePointEach();
    const ReductionSettings settings = EveryConditionSettings(2);
    const CandidateTest test(settings.restrictions, settings.payoutSwitch, settings.groups);
    DrawableHorses horses;
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            horses[static_cast<std::size_t>(r)].push_back(static_cast<std::uint8_t>(h));
    horses[RaceSlots] = {1};
    std::int64_t rows = 0;
    for (auto _ : state) {
        AllowedRows allowed(test, horses, [] { return true; });
        allowed.TestAll();
        rows += allowed.RowsTested();
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

// The reductions' yardstick, a run at its budget done plainly: CandidateBudget draws of seven
// numbers below 100 one after the other, each picking one of 15 horses per race, and one read of
// a random row's two bits in a table of the 15^6 rows (2.8 MB), as a candidate's verdict is read.
void BM_BareDrawsOfABudget(benchmark::State& state)
{
    constexpr std::int64_t Rows = 11390625;  // 15^6
    std::vector<std::uint64_t> table(static_cast<std::size_t>(Rows / 32 + 1), 0x9E3779B97F4A7C15ull);
    std::array<std::int64_t, 100> pick{};
    for (int d = 0; d < 100; ++d)
        pick[static_cast<std::size_t>(d)] = d * 15 / 100;
    std::uint64_t seen = 0;
    for (auto _ : state) {
        RandSeed() = static_cast<std::uint32_t>(Code);
        for (std::int64_t c = 0; c < CandidateBudget; ++c) {
            std::int64_t row = 0;
            for (int r = 1; r <= RaceSlots; ++r)
                row = row * 15 + pick[RandomBelow(100)];
            row %= Rows;
            seen += (table[static_cast<std::size_t>(row / 32)] >> (2 * (row % 32))) & 3;
        }
    }
    benchmark::DoNotOptimize(seen);
    state.counters["candidates/s"] =
        benchmark::Counter(static_cast<double>(CandidateBudget) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// The restrictions of EveryConditionSettings ticked in the reduction window, with the code, the
// row difference and the target as the user sets them.
void SetEveryConditionInTheWindow(int rowDifference)
{
    for (QCheckBox* box : {ReduceraF->CBVinnare, ReduceraF->CBVillkor, ReduceraF->CBABCD,
                           ReduceraF->CBStartnr, ReduceraF->CBChans, ReduceraF->CBovrigt})
        box->setChecked(true);
    ConditionSwitches.payout = true;
    Slump->RadioButton2->setChecked(true);
    ReduceraF->RBSkillnad[static_cast<std::size_t>(rowDifference)]->setChecked(true);
    ReduceraF->Editradantal->setText(QString::number(MaxSingleRows));
}

// A run as the button starts it: the run guard and the running count on the shown window, the
// rows and the message at the end (recorded, not shown). range(0): "Radskillnad".
void TimeTheButton(benchmark::State& state, void (*mark)())
{
    const int rowDifference = static_cast<int>(state.range(0));
    TestDialogs().Reset();
    ReduceraF->Show();
    for (auto _ : state) {
        state.PauseTiming();
        mark();
        SetEveryConditionInTheWindow(rowDifference);
        state.ResumeTiming();
        ReduceraF->Konstrueraknapp->click();
    }
    state.counters["rows"] = SingleRowCount;
}

// BM_ReductionEveryCondition's run as the button starts it.
void BM_ReductionEveryConditionAsTheButtonStartsIt(benchmark::State& state)
{
    TimeTheButton(state, state.range(1) == 1 ? MarkEveryConditionOnePointEach : MarkEveryConditionLongShots);
}

void BM_AllPairs(benchmark::State& state)
{
    const int rowDifference = static_cast<int>(state.range(0));
    const auto target = static_cast<int32>(state.range(1));
    MarkEveryHorse();
    SingleRowTarget = target;
    RunVaryingReduction(Settings(rowDifference));
    const std::vector<std::int32_t> engineRows = StoredPackedRows();
    std::int64_t candidates = 0;
    for (auto _ : state) {
        std::int64_t run = 0;
        const std::vector<std::int32_t> rows = AllPairsRun(rowDifference, target, run);
        candidates += run;
        if (rows != engineRows) {
            std::fprintf(stderr, "The literal run kept other rows than the engine.\n");
            std::abort();
        }
    }
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
    state.counters["candidates/s"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Reduction)->Args({1, 99999})->Args({3, 20000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduction)->Args({3, 99999})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionDescendingPoints)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionLongShots)
    ->Args({300, 1})
    ->Args({264, 1})
    ->Args({200, 1})
    ->Args({150, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionLongShotsWithConditions)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionWithConditions)->Arg(0)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionEveryCondition)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 1})
    ->Args({2, 86})
    ->Args({3, 86})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionEveryConditionSmallTarget)
    ->Arg(700)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionEveryConditionAsTheButtonStartsIt)
    ->Args({3, 1})
    ->Args({4, 1})
    ->Args({2, 86})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionFavouritesAmongLongShots)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionEveryConditionTarget)
    ->Args({4, 1000, 16})
    ->Args({3, 2000, 86})
    ->Args({4, 20000, 86})
    ->Args({2, 6000, 1})
    ->Args({3, 3000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReductionEqualChanceLongShots)
    ->Arg(1000)
    ->Arg(7000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkEveryCondition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDrawsOfABudget)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllPairs)->Args({1, 99999})->Args({3, 20000})->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, BenchWindows::Created);
}
