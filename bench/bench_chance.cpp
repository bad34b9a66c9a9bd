// The chance evaluation against a plain row-by-row version of the same function: every row
// of the unreduced system visited in odometer order on one thread, the candidate test run on
// the whole row, the weight and hits worked out from scratch. Both must give the same figures;
// the plain run checks that they do. Beside the engine alone, the run as "Beräkna" of the chance
// window starts it: the run guard, the running count on the shown window, the result labels.
#include <benchmark/benchmark.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "conditions/groupconditions.h"
#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "conditions/startnrconditions.h"
#include "grading/chance.h"
#include "grading/ui/chanser.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "reduction/candidatetest.h"
#include "support/heavyconditions.h"
#include "support/marks.h"
#include "support/windowbench.h"

namespace {

constexpr const char* FifteenHorses = "AAAABBBBCCCCDDD";

// For 15 horses in every race: points 1-15, the correct row 1-2-3-4-5-6, streck 15 down to 1
// and the payout interval 100 - 5 000 000 kr.
void PointsStreckAndPayouts()
{
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            ReductionPoints[HorseIndex(r, h)] = static_cast<byte>(h);
    for (int r = 1; r <= 6; ++r)
        ChanceCorrectRow[r] = static_cast<byte>(r);
    SetStreckAndPayoutInterval(QStringLiteral("v64"), 100, 5000000);
    PayoutPerHits[2] = 250000;
    PayoutPerHits[1] = 900;
    ChanceSystemRows = 500;
}

// A condition of every kind switched on: three start-number conditions, two of them in group 1,
// a points sum and product, the payout interval, number counts, equal numbers, odd counts and a
// pair rule.
void OneConditionOfEachKind()
{
    MarkEveryRace(FifteenHorses);
    PointsStreckAndPayouts();
    for (int c = 1; c <= 3; ++c) {
        StartNrCondActive[c] = 1;
        StartNrCondUsed[c] = 1;
        for (int r = 1; r <= 6; ++r)
            for (int h = c; h <= StartNumbers; h += 3)
                StartNrCondMarks[r][h][c] = 1;
        StartNrCondForbiddenCounts[0][c] = 1;
        for (int k = 0; k <= 7; ++k)
            StartNrCondUnreachableCounts[k][c] = k == 7 ? 1 : 0;
        ConditionGroupMembers[1][c] = c <= 2 ? 1 : 0;
    }
    ConditionGroupActive[1] = 1;
    ConditionGroupLimits[1] = 1;
    ConditionGroupLimits[2] = 2;
    CondActive[1] = CondSumActive[1] = CondProdActive[1] = 1;
    CondSumMode[1] = CondProdMode[1] = 1;
    CondSumMin[1] = 10;
    CondSumMax[1] = 80;
    CondProdMinMantissa[1] = 1;
    CondProdMaxMantissa[1] = 500;
    CondProdMaxExp[1] = 6;
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            CondPoints[r][h][1] = static_cast<byte>(h);
    ConditionSwitches.payout = true;
    NrCountForbidden[15][3] = 1;
    EqualNrRule[5] = 1;
    OddCountForbidden[0] = 1;
    PairRules[3] = 2;
}

// All 100 start-number conditions in three groups and every kind of other number rule, on the
// same 15 horses; the hit counts that the marks cannot reach kept as the window keeps them.
void StartNumberConditions()
{
    AllNumberConditions();
    for (int c = 1; c <= ConditionCount; ++c)
        UpdateStartNrConditionUsage(c);
    PointsStreckAndPayouts();
}

// Points condition c: points 0-8 per horse, every value in every race, a sum that must lie in
// 6-42 and a product from 100 000 up that is removed: each removes rows.
void SetRemovingPointsCondition(int c)
{
    const int step = std::array{1, 2, 4, 5, 7, 8}[static_cast<std::size_t>(c % 6)];  // prime to 9
    CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
    CondSumMode[c] = PointsModeRequire;
    CondSumMin[c] = 6;
    CondSumMax[c] = 42;
    CondProdMode[c] = PointsModeRemove;
    CondProdMinMantissa[c] = 100;
    CondProdMinExp[c] = 3;
    CondProdMaxMantissa[c] = 1;
    CondProdMaxExp[c] = 12;
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            CondPoints[r][h][c] = static_cast<byte>((r * c + h * step) % 9);
}

// ABCD group condition c: one group selected in every race, all six hits forbidden (five and
// six for every third condition).
void SetGroupCondition(int c)
{
    for (int r = 1; r <= 6; ++r)
        GroupCondCells[r][1 + (c + r) % 4][c] = 1;
    UpdateGroupConditionReach(c);
    GroupCondForbiddenHits[6][c] = 1;
    GroupCondForbiddenHits[5][c] = c % 3 == 0 ? 1 : 0;
}

// The start-number conditions above, 100 points conditions and 100 ABCD group conditions that
// remove rows, and the payout interval.
void EveryCondition()
{
    StartNumberConditions();
    for (int c = 1; c <= ConditionCount; ++c) {
        SetRemovingPointsCondition(c);
        SetGroupCondition(c);
    }
    EvaluateAbcdConditions();
    ConditionSwitches.payout = true;
}

ChanceBoxes TickedBoxes(bool everyBox)
{
    ChanceBoxes boxes;
    boxes.startNumbers = boxes.otherNumbers = true;
    boxes.points = boxes.payout = everyBox;
    boxes.groups = {false, true, true, true};
    return boxes;
}

const struct {
    const char* label;
    void (*prepare)();
    ChanceBoxes boxes;
} Cases[] = {
    {"one condition of each kind", OneConditionOfEachKind,
     ChanceBoxes{true, true, true, true, true, true, true, {false, true, false, false}}},
    {"100 start-number conditions", StartNumberConditions, TickedBoxes(false)},
    {"every condition", EveryCondition, TickedBoxes(true)},
};

const auto& Prepare(benchmark::State& state)
{
    const auto& c = Cases[state.range(0)];
    ResetGlobals();
    c.prepare();
    state.SetLabel(c.label);
    return c;
}

struct PlainFigures {
    std::int64_t passed = 0;
    long double weight = 0, weight6 = 0, weight5 = 0, weight4 = 0;
};

PlainFigures PlainEvaluation(const ChanceBoxes& boxes)
{
    ChanceCorrectRow[7] = 1;
    StartNrGroupSettings groups = CurrentStartNrGroupSettings();
    for (int g = 1; g <= StartNrGroupCount; ++g)
        groups.active[g] = boxes.groups[static_cast<std::size_t>(g)];
    const CandidateTest test({boxes.winnerCounts, boxes.abcdList, boxes.groupConditions, boxes.startNumbers,
                              boxes.points, boxes.otherNumbers},
                             boxes.payout && ConditionSwitches.payout, groups);
    PlainFigures f;
    RowNumbers row{0, 1, 1, 1, 1, 1, 1, 1};
    for (;;) {
        bool marked = true;
        for (int r = 1; r <= RaceSlots; ++r)
            marked = marked && HorseGroups[r][0][row[r]] > 0;
        if (marked && test.Passes(row)) {
            long double weight = 1;
            int hits = 0;
            for (int r = 1; r <= RaceSlots; ++r) {
                weight *= ReductionPoints[HorseIndex(r, row[r])];
                hits += row[r] == ChanceCorrectRow[r];
            }
            ++f.passed;
            f.weight += weight;
            if (hits == 7)
                f.weight6 += weight;
            else if (hits == 6)
                f.weight5 += weight;
            else if (hits == 5)
                f.weight4 += weight;
        }
        int r = 6;
        while (r >= 1 && row[r] == StartNumbers)
            row[r--] = 1;
        if (r < 1)
            return f;
        ++row[r];
    }
}

void BM_ChanceEvaluation(benchmark::State& state)
{
    const auto& c = Prepare(state);
    std::int64_t passed = 0;
    for (auto _ : state) {
        const ChanceResult result = EvaluateChances(c.boxes);
        passed = result.rowsPassed;
        benchmark::DoNotOptimize(result.figures.value6);
    }
    state.counters["rows passed"] = static_cast<double>(passed);
}

// The boxes of a case ticked in the window and its row count typed, as the user leaves them.
void TickInTheWindow(const ChanceBoxes& boxes)
{
    const std::pair<QCheckBox*, bool> ticks[] = {
        {Chans->CBVinnare, boxes.winnerCounts}, {Chans->CBVillkor, boxes.groupConditions},
        {Chans->CBABCD, boxes.abcdList},        {Chans->CBStartnr, boxes.startNumbers},
        {Chans->CBChans, boxes.points},         {Chans->CBUtdelning, boxes.payout},
        {Chans->CBOvrigt, boxes.otherNumbers},  {Chans->cba[1], boxes.groups[1]},
        {Chans->cba[2], boxes.groups[2]},       {Chans->cba[3], boxes.groups[3]}};
    for (const auto& [box, ticked] : ticks)
        box->setChecked(ticked);
    Chans->EditNRader->setText(QString::number(ChanceSystemRows));
}

// Starts warm: the window shown and evaluated once, untimed. A message would end the run of a
// user's click with a box, so any message stops the benchmark.
void BM_ChanceAsTheButtonStartsIt(benchmark::State& state)
{
    const auto& c = Prepare(state);
    TestDialogs().Reset();
    Chans->Show();
    TickInTheWindow(c.boxes);
    Chans->Button2->click();
    for (auto _ : state)
        Chans->Button2->click();
    if (!TestDialogs().messages.isEmpty()) {
        std::fprintf(stderr, "The evaluation said: %s\n", qPrintable(TestDialogs().messages.join(' ')));
        std::abort();
    }
    state.counters["rows passed"] = Chans->Label9->text().toDouble();
}

void BM_PlainRowByRow(benchmark::State& state)
{
    const auto& c = Prepare(state);
    const ChanceResult engine = EvaluateChances(c.boxes);
    for (auto _ : state) {
        const PlainFigures plain = PlainEvaluation(c.boxes);
        const ChanceFigures& e = engine.figures;
        if (plain.passed != engine.rowsPassed || plain.weight != e.weight || plain.weight6 != e.weight6 ||
            plain.weight5 != e.weight5 || plain.weight4 != e.weight4) {
            std::fprintf(stderr, "The plain run gave other figures than the evaluation.\n");
            std::abort();
        }
        state.counters["rows passed"] = static_cast<double>(plain.passed);
    }
}

}  // namespace

// /0 one condition of each kind, /1 100 start-number conditions, /2 every condition. The CPU
// time is that of every thread of the process.
BENCHMARK(BM_ChanceEvaluation)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ChanceAsTheButtonStartsIt)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRowByRow)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, BenchWindows::Created);
}
