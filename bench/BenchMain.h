#pragma once

// What every benchmark program shares.

#include <QGuiApplication>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// On a shared machine the other tenants only ever add time: with
// --benchmark_repetitions the fastest repetition is reported too.
inline double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Runs the benchmarks the arguments select, once the program's application
// and fixtures stand.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs the registered benchmarks. Texts need fonts and timers an application
// object, so there is a GUI application (a widget application for screens),
// on the offscreen platform unless another is asked for; no screen is needed.
template <class Application = QGuiApplication>
int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    Application app(qtArgc, argv);
    return runBenchmarks(argc, argv);
}

} // namespace bench
