// Costs of one touch on the canvas, as the interaction manager handles it
// before the canvas repaints, on generated circuits (see
// tests/support/CircuitGenerator.h): 8,000 components in rungs, and every
// component class at its per-class limit (the largest circuit the limits
// allow). The touches:
//   HitLast     the hit test of a point on the component the top-down walk
//               reaches last (the first of the list);
//   HitNothing  the hit test of a point on empty canvas: the whole walk;
//   TouchDown   a finger down and up on a component, selecting it;
//   DragStep    one step of a drag that moves the selected component by a
//               grid step, with its repaint request;
//   PanStep     one step of a pan, with its repaint request.
// Target: under 0.5 ms a touch.
#include "BenchMain.h"
#include "support/CircuitGenerator.h"

#include "editor/Manager.h"
#include "platform/Gesture.h"
#include "support/FakeScreen.h"


#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using State = platform::Gesture::State;

enum Kind { Rungs8000, EveryClassAtLimit };
enum Touch { HitLast, HitNothing, TouchDown, DragStep, PanStep };

// A view point where a touch finds this object.
QPointF pointOn(Manager& m, MVisual& v)
{
    v.updateBoundsOrigin();
    const QRectF r = v.bounds;
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 16; ++j) {
            const QPointF p = m.matrix.map(QPointF(r.left() + r.width() * i / 16, r.top() + r.height() * j / 16));
            if (m.findVisualAt(p.x(), p.y()).get() == &v)
                return p;
        }
    return {};
}

void gesture(Manager& m, void (Manager::*handler)(platform::Gesture&), State s, QPointF at)
{
    platform::Gesture g(s, at);
    (m.*handler)(g);
}

void BM_Touch(benchmark::State& state, Kind kind, Touch touch)
{
    GeneratedCircuit g = kind == Rungs8000 ? generateRungs(8000) : generateEveryClassAtLimit();
    Circuit& c = *g.circuit;
    FakeScreen screen;
    c.project->activity = screen.weakReference();
    Manager& m = *c.project->manager;
    m.viewSize = QSizeF(1920, 1080);
    const auto& visuals = c.project->mVisuals;

    // Components (not wires) at about these places of the list.
    const auto componentNear = [&](std::size_t i) -> MVisual& {
        while (i > 0 && !is<Element>(visuals[i].get()))
            --i;
        return *visuals[i];
    };
    MVisual& first = componentNear(0);
    MVisual& middle = componentNear(visuals.size() / 2);
    MVisual& other = componentNear(visuals.size() / 3);
    const QPointF onFirst = pointOn(m, first);
    const QPointF onMiddle = pointOn(m, middle);
    const QPointF onOther = pointOn(m, other);
    const QPointF nowhere(-100000, -100000);
    if (onFirst.isNull() || onMiddle.isNull() || onOther.isNull()) {
        state.SkipWithError("no point to touch");
        return;
    }

    switch (touch) {
    case HitLast:
        for (auto _ : state)
            benchmark::DoNotOptimize(m.findVisualAt(onFirst.x(), onFirst.y()));
        break;
    case HitNothing:
        for (auto _ : state)
            benchmark::DoNotOptimize(m.findVisualAt(nowhere.x(), nowhere.y()));
        break;
    case TouchDown: {
        bool flip = false;
        for (auto _ : state) {
            const QPointF at = (flip = !flip) ? onMiddle : onOther;
            gesture(m, &Manager::handleTapGesture, State::Began, at);
            gesture(m, &Manager::handleTapGesture, State::Ended, at);
        }
        break;
    }
    case DragStep: {
        gesture(m, &Manager::handleTapGesture, State::Began, onMiddle);
        gesture(m, &Manager::handlePanGesture, State::Began, onMiddle);
        const QPointF start = middle.location();
        gesture(m, &Manager::handlePanGesture, State::Changed, onMiddle + QPointF(30, 0));
        if (middle.location() == start) {
            state.SkipWithError("the drag does not move the component");
            return;
        }
        bool flip = true;
        for (auto _ : state)
            gesture(m, &Manager::handlePanGesture, State::Changed, onMiddle + QPointF((flip = !flip) ? 30 : 0, 0));
        break;
    }
    case PanStep: {
        gesture(m, &Manager::handleTapGesture, State::Began, nowhere);
        gesture(m, &Manager::handlePanGesture, State::Began, nowhere);
        bool flip = false;
        for (auto _ : state)
            gesture(m, &Manager::handlePanGesture, State::Changed, nowhere + QPointF((flip = !flip) ? 10 : 0, 0));
        break;
    }
    }
    if ((touch == DragStep || touch == PanStep || touch == TouchDown) && screen.redraws == 0)
        state.SkipWithError("no repaint was asked for");
    state.counters["components"] = g.components;
    state.counters["wires"] = g.wires;
}

void registerTouches()
{
    const std::pair<Kind, const char*> circuits[] = {{Rungs8000, "Rungs8000"}, {EveryClassAtLimit, "EveryClassAtLimit"}};
    const std::pair<Touch, const char*> touches[] = {
        {HitLast, "HitLast"}, {HitNothing, "HitNothing"}, {TouchDown, "TouchDown"},
        {DragStep, "DragStep"}, {PanStep, "PanStep"},
    };
    for (const auto& [kind, circuit] : circuits)
        for (const auto& [touch, name] : touches)
            benchmark::RegisterBenchmark((std::string("Touch/") + circuit + "/" + name).c_str(), BM_Touch, kind, touch)
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics("min", bench::fastest);
}

} // namespace

int main(int argc, char** argv)
{
    registerTouches();
    return bench::run(argc, argv);
}
