// The row count as "Beräkna radantal" starts it, next to the construction engine alone on the
// same rules: 15 horses in every race, all 100 start-number conditions active in three groups
// and the other number rules on (about 10.5 million rows kept), and the same with a condition
// of every kind (everycondition.h). The button's run goes through the run guard, the waiting
// panel and the running count on the shown main window, with events let through; the engine
// alone has no progress callback.

#include <benchmark/benchmark.h>
#include <QPushButton>

#include "conditions/construction.h"
#include "conditions/ui/radvlk.h"
#include "core/ui/huvf.h"
#include "everycondition.h"
#include "model/variabl.h"
#include "support/heavyconditions.h"
#include "support/windowbench.h"

namespace {

// The conditions of a case, switched on in the main window as well.
using Case = ConstructionSwitches (*)();

ConstructionSwitches PrepareAllNumberConditions()
{
    const ConstructionSwitches switches = AllNumberConditions();
    ConditionSwitches.startNumbers = switches.startNumbers;
    ConditionSwitches.otherNumbers = switches.otherNumbers;
    return switches;
}

ConstructionSwitches PrepareEveryCondition()
{
    ConditionSwitches = EveryCondition();
    return ConditionSwitches;
}

// Both start warm: the windows drawn once and the row store grown by an untimed count.
void CountAsTheButtonStartsIt(benchmark::State& state, Case prepare)
{
    prepare();
    V65x->UpdateCheckOnShow = false;
    V65x->Show();
    Radvillkor->Show();
    Radvillkor->Button3->click();
    for (auto _ : state)
        Radvillkor->Button3->click();
    state.counters["rows"] = RowsAccepted;
}

void CountWithTheEngineAlone(benchmark::State& state, Case prepare)
{
    const ConstructionSwitches switches = prepare();
    BuildCouponsAfterRows = 0;
    ConstructSystemRows(switches);
    for (auto _ : state) {
        BuildCouponsAfterRows = 0;
        ConstructSystemRows(switches);
    }
    state.counters["rows"] = RowsAccepted;
}

void BM_RowCountAsTheButtonStartsIt(benchmark::State& state)
{
    CountAsTheButtonStartsIt(state, PrepareAllNumberConditions);
}

void BM_RowCountEngineAlone(benchmark::State& state)
{
    CountWithTheEngineAlone(state, PrepareAllNumberConditions);
}

void BM_RowCountEveryConditionAsTheButtonStartsIt(benchmark::State& state)
{
    CountAsTheButtonStartsIt(state, PrepareEveryCondition);
}

void BM_RowCountEveryConditionEngineAlone(benchmark::State& state)
{
    CountWithTheEngineAlone(state, PrepareEveryCondition);
}

}  // namespace

BENCHMARK(BM_RowCountAsTheButtonStartsIt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowCountEngineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowCountEveryConditionAsTheButtonStartsIt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowCountEveryConditionEngineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, BenchWindows::Created);
}
