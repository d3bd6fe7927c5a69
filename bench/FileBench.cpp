// Costs of circuit files: loading a stored file (decode, the check and the
// reader into a new project) and saving one (writer, encoding, atomic write),
// for the circuit that holds every class at its per-class limit, for
// circuits of repeating rungs 8 times apart in size (see
// tests/support/CircuitGenerator.h), and for a hand-made file whose
// components all share one identifier.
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

void load(benchmark::State& state, const QByteArray& stored, std::size_t objects)
{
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
}

void load(benchmark::State& state, const GeneratedCircuit& g)
{
    load(state, IO::encode(IO::serialize(*g.circuit->project)), g.circuit->project->mVisuals.size());
    setCounters(state, g);
}

// `n` junctions that all bear the identifier 7, the first with four
// terminals and the others with two, and `n` wires between terminals 3 and 4
// of component 7: only the first junction holds them, so a lookup that tries
// the components of an identifier one by one tries all n for every end.
QByteArray sharedIdentifierFile(int n)
{
    QString text = QStringLiteral("13@0@8@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n");
    for (int i = 0; i < n; ++i) {
        text += QStringLiteral("%1@7@@@%2@0@@0@2@2@2@0@0@0@0\n")
                    .arg(i == 0 ? QStringLiteral("Junction4") : QStringLiteral("Junction"))
                    .arg(i % 1000 * 60);
    }
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("Connector@3@4@7@7@0@0@0@0@0@0@0@0@0@0@0\n");
    return IO::encode(text);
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
void BM_LoadSharedIdentifier(benchmark::State& state)
{
    const int n = int(state.range(0));
    load(state, sharedIdentifierFile(n), std::size_t(2 * n));
    state.counters["components"] = n;
    state.counters["wires"] = n;
}

BENCHMARK(BM_LoadEveryClass)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_SaveEveryClass)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_LoadRungs)->Arg(1050)->Arg(8400)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_SaveRungs)->Arg(1050)->Arg(8400)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_LoadSharedIdentifier)
    ->Arg(3750)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv)
{
    // Texts are measured with fonts, which need a platform.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    TempDefaults defaults;
    return bench::runBenchmarks(argc, argv);
}
