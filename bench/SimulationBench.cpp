// Costs of a run on generated circuits of repeating rungs (see
// tests/support/CircuitGenerator.h): the start sequence, an idle tick, and a
// tick with a rest and a full re-spread.
#include "support/CircuitGenerator.h"

#include "components/BaseButton.h"
#include "simulation/Engine.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

void setCounters(benchmark::State& state, const GeneratedCircuit& g)
{
    state.counters["components"] = g.components;
    state.counters["wires"] = g.wires;
}

// Half the rungs held on, so that coils, contacts and lamps of both states
// take part; settled by two ticks.
void energiseHalf(GeneratedCircuit& g)
{
    Circuit& c = *g.circuit;
    for (int k = 1; k <= g.rungs; k += 2)
        c[QStringLiteral("S") + QString::number(k)].setOn(true);
    c.tick(3);
}

void BM_Start(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    Circuit& c = *g.circuit;
    for (auto _ : state) {
        c.start();
        state.PauseTiming();
        if (!c.isSimulating())
            state.SkipWithError("the start stopped on a short circuit");
        c.stop();
        state.ResumeTiming();
    }
    setCounters(state, g);
}

void BM_IdleTick(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    Circuit& c = *g.circuit;
    c.start();
    energiseHalf(g);
    for (auto _ : state)
        c.tick();
    if (c.engine().CanRest || c.engine().CanUpdateLoads)
        state.SkipWithError("the ticks were not idle");
    setCounters(state, g);
}

void BM_RestTick(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    Circuit& c = *g.circuit;
    c.start();
    energiseHalf(g);
    for (auto _ : state) {
        c.engine().CanRest = true;
        c.tick();
    }
    if (!c.isSimulating() || !c.isOn(QStringLiteral("H1")) || c.isOn(QStringLiteral("H2")))
        state.SkipWithError("the circuit did not hold its state through the rests");
    setCounters(state, g);
}

// On a shared machine the other tenants only ever add time: with
// --benchmark_repetitions the fastest repetition is reported too.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_Start)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_IdleTick)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_RestTick)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char** argv)
{
    // The display link is a timer, which needs an application object.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
