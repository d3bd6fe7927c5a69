// Cost per wire of keeping routes up to date on generated circuits (see
// tests/support/CircuitGenerator.h) of 100, 1,000 and 8,000 components:
//   RouteCheck  a reader (frame, hit test, save) finds the route up to date:
//               what every wire costs on every frame while nothing moves;
//   Route       the full routing, which every frame paid for every wire when
//               drawing routed, and which a wire now pays only after one of
//               its ends moved or turned or an offset changed.
// One iteration is one wire; the wires are taken in turn.
#include "BenchMain.h"
#include "support/CircuitGenerator.h"

#include "model/Connector.h"
#include "model/ConnectorManager.h"

#include <vector>

namespace {

std::vector<Connector*> wiresOf(Circuit& c)
{
    std::vector<Connector*> wires;
    for (const auto& v : c.project->mVisuals)
        if (auto* w = as<Connector>(v.get()))
            wires.push_back(w);
    return wires;
}

template <class Step>
void eachWireInTurn(benchmark::State& state, Step step)
{
    GeneratedCircuit g = generateRungs(static_cast<int>(state.range(0)));
    const std::vector<Connector*> wires = wiresOf(*g.circuit);
    if (wires.empty()) {
        state.SkipWithError("the circuit has no wires");
        return;
    }
    for (Connector* w : wires)
        w->updateRoute();
    std::size_t i = 0;
    for (auto _ : state) {
        step(*g.circuit, *wires[i]);
        benchmark::DoNotOptimize(wires[i]->segments.data());
        if (++i == wires.size())
            i = 0;
    }
    state.counters["components"] = g.components;
    state.counters["wires"] = static_cast<double>(wires.size());
}

void BM_RouteCheck(benchmark::State& state)
{
    eachWireInTurn(state, [](Circuit&, Connector& w) { w.updateRoute(); });
}

void BM_Route(benchmark::State& state)
{
    eachWireInTurn(state, [](Circuit& c, Connector& w) { c.project->connectorManager->routeConnector(w); });
}

BENCHMARK(BM_RouteCheck)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kNanosecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_Route)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kNanosecond)->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
