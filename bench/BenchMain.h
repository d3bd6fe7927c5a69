#pragma once

// What every benchmark program shares: the fastest-repetition statistic and
// the main function.

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

// On a shared machine the other tenants only ever add time: with
// --benchmark_repetitions the fastest repetition is reported too.
inline double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Runs the registered benchmarks inside an application object of type App:
// timers need one, texts a GUI application, which needs a platform (the
// offscreen one unless another is chosen; no screen is needed).
template <class App>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    App app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
