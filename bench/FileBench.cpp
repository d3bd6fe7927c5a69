// Costs of circuit files: loading a stored file (decode, the check and the
// reader into a new project) and saving one (writer, encoding, atomic write),
// for the circuit that holds every class at its per-class limit, and for
// circuits of repeating rungs 8 times apart in size (see
// tests/support/CircuitGenerator.h).
#include "BenchMain.h"
#include "support/CircuitGenerator.h"
#include "support/TempDefaults.h"

#include "files/IO.h"
#include "platform/Files.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

void setCounters(benchmark::State& state, const GeneratedCircuit& g)
{
    state.counters["components"] = g.components;
    state.counters["wires"] = g.wires;
}

void load(benchmark::State& state, const GeneratedCircuit& g)
{
    const QByteArray stored = IO::encode(IO::serialize(*g.circuit->project));
    const std::size_t objects = g.circuit->project->mVisuals.size();
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<MProject>();
        state.ResumeTiming();
        const std::optional<QStringList> lines = IO::decode(stored);
        if (!lines || !IO::validate(*lines) || !IO::deserialize(*lines, *project))
            state.SkipWithError("the stored circuit was refused");
        state.PauseTiming();
        if (project->mVisuals.size() != objects)
            state.SkipWithError("the circuit did not load whole");
        project.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(stored.size());
    setCounters(state, g);
}

void save(benchmark::State& state, const GeneratedCircuit& g)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circuit.txt"));
    for (auto _ : state) {
        const QByteArray stored = IO::encode(IO::serialize(*g.circuit->project));
        if (platform::Files::writeAtomically(path, stored, platform::Files::Existing::Replace))
            state.SkipWithError("the file could not be written");
    }
    setCounters(state, g);
}

void BM_LoadEveryClass(benchmark::State& state) { load(state, generateEveryClassAtLimit()); }
void BM_SaveEveryClass(benchmark::State& state) { save(state, generateEveryClassAtLimit()); }
void BM_LoadRungs(benchmark::State& state) { load(state, generateRungs(int(state.range(0)))); }
void BM_SaveRungs(benchmark::State& state) { save(state, generateRungs(int(state.range(0)))); }

BENCHMARK(BM_LoadEveryClass)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_SaveEveryClass)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_LoadRungs)->Arg(1050)->Arg(8400)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_SaveRungs)->Arg(1050)->Arg(8400)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv)
{
    // Texts are measured with fonts, which need a platform.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    TempDefaults defaults;
    return bench::runBenchmarks(argc, argv);
}
