// Costs of a run on generated circuits (see tests/support/CircuitGenerator.h):
// the start sequence, an idle tick, and a tick with a rest and a full
// re-spread; on circuits of repeating rungs, and on one that holds every
// component class at its per-class limit. MemoryPerComponent reports the
// resident memory a generated circuit takes per component, built and running.
#include "BenchMain.h"
#include "support/CircuitGenerator.h"

#include "components/BaseButton.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"


#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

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

// What is done between two runs.
enum class Edit {
    None,
    // A wire of a middle rung deleted and drawn again.
    Rewire,
    // The lamp of a middle rung deleted, and a lamp put back in its place.
    Lamp,
};

void edit(GeneratedCircuit& g, Edit kind)
{
    Circuit& c = *g.circuit;
    const QString k = QString::number(g.rungs / 2);
    const QString contact = QStringLiteral("C") + k, lamp = QStringLiteral("H") + k;
    switch (kind) {
    case Edit::None:
        break;
    case Edit::Rewire:
        c.unwire(contact, 2, lamp, 1);
        c.wire(contact, 2, lamp, 1);
        break;
    case Edit::Lamp:
        c.remove(lamp);
        c.load(lamp, QStringLiteral("Lamp"));
        c.wire(contact, 2, lamp, 1);
        c.wire(lamp, 2, QStringLiteral("PN") + k, 4);
        break;
    }
}

// Starts of the circuit, each after a run of it that ticks once before its
// stop, as every run a person lets go does, and after the edit given.
void startAfterRuns(benchmark::State& state, GeneratedCircuit& g, Edit kind)
{
    Circuit& c = *g.circuit;
    for (auto _ : state) {
        c.start();
        state.PauseTiming();
        c.tick();
        if (!c.isSimulating())
            state.SkipWithError("the start stopped on a short circuit");
        c.stop();
        edit(g, kind);
        state.ResumeTiming();
    }
}

void BM_Start(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    startAfterRuns(state, g, Edit::None);
    setCounters(state, g);
}

void BM_StartAfterRewire(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    startAfterRuns(state, g, Edit::Rewire);
    setCounters(state, g);
}

void BM_StartAfterEdit(benchmark::State& state)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    startAfterRuns(state, g, Edit::Lamp);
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

// Every class at its limit, after the delays of the timed contacts and coils
// have run out.
GeneratedCircuit settledEveryClass()
{
    GeneratedCircuit g = generateEveryClassAtLimit();
    Circuit& c = *g.circuit;
    c.start();
    c.run(3);
    return g;
}

// Energised loads of every kind are running.
bool holdsEveryClassState(Circuit& c)
{
    return c.isSimulating() && c.isOn(QStringLiteral("Lamp:1")) && c.isOn(QStringLiteral("CoilKM:1"))
        && c.isOn(QStringLiteral("PowerSupply:1")) && c.isOn(QStringLiteral("Motor1ph:1"))
        && c.isOn(QStringLiteral("Generator3:1"));
}

void BM_StartEveryClass(benchmark::State& state)
{
    GeneratedCircuit g = generateEveryClassAtLimit();
    startAfterRuns(state, g, Edit::None);
    setCounters(state, g);
}

void BM_IdleTickEveryClass(benchmark::State& state)
{
    GeneratedCircuit g = settledEveryClass();
    Circuit& c = *g.circuit;
    for (auto _ : state)
        c.tick();
    if (c.engine().CanRest || !holdsEveryClassState(c))
        state.SkipWithError("the ticks were not idle");
    setCounters(state, g);
}

void BM_RestTickEveryClass(benchmark::State& state)
{
    GeneratedCircuit g = settledEveryClass();
    Circuit& c = *g.circuit;
    for (auto _ : state) {
        c.engine().CanRest = true;
        c.tick();
    }
    if (!holdsEveryClassState(c))
        state.SkipWithError("the circuit did not hold its state through the rests");
    setCounters(state, g);
}

// The process's resident size, in bytes.
double residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// What a circuit adds to the resident size of a process that holds an empty
// project, per component: built, and running after a rest.
void BM_MemoryPerComponent(benchmark::State& state)
{
    for (auto _ : state) {
        const Circuit empty;
        const double before = residentBytes();
        GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
        const double built = residentBytes();
        g.circuit->start();
        energiseHalf(g);
        g.circuit->engine().CanRest = true;
        g.circuit->tick();
        const double running = residentBytes();
        state.counters["built_per_component"] = (built - before) / g.components;
        state.counters["running_per_component"] = (running - before) / g.components;
        setCounters(state, g);
    }
}

// First: the process has not yet grown a heap and freed it, which the
// circuit would then take without growing.
BENCHMARK(BM_MemoryPerComponent)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_StartAfterRewire)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_StartAfterEdit)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_IdleTick)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_RestTick)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_StartEveryClass)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_IdleTickEveryClass)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_RestTickEveryClass)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
