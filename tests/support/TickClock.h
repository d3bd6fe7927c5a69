#pragma once

#include "model/Element.h"
#include "simulation/Engine.h"
#include "simulation/SimulationClock.h"

#include <map>
#include <vector>

// What a timed component showed and did, tick by tick.
struct Timeline {
    std::map<int, QString> labels; // its first inside label after each tick
    std::vector<int> redraws;      // ticks on which it asked for a redraw
    std::vector<int> switches;     // ticks on which isOn changed

    const QString& at(int tick) const { return labels.at(tick); }
};

// The simulation clock of a test, counted in ticks of 25 ms from 1000 s, so
// that whole seconds fall exactly on ticks 40, 80, ... Back to 0 (stopped)
// when it goes.
struct TickClock {
    TickClock() { at(0); }
    ~TickClock() { simulationClock = 0; }
    TickClock(const TickClock&) = delete;
    TickClock& operator=(const TickClock&) = delete;

    static constexpr double start = 1000;

    void at(int tick) { simulationClock = start + tick / 40.0; }

    // Sets the clock of each tick from `from` to `to` and runs `step` (the
    // component's part of the tick), recording what it did.
    template <class Step>
    Timeline run(Engine& engine, const Element& e, int from, int to, Step step)
    {
        Timeline t;
        for (int n = from; n <= to; ++n) {
            at(n);
            const bool wasOn = e.isOn;
            engine.CanUpdateDraw = false;
            step(n);
            if (!e.labelInsides.empty())
                t.labels[n] = e.labelInsides.front()->label;
            if (engine.CanUpdateDraw)
                t.redraws.push_back(n);
            if (e.isOn != wasOn)
                t.switches.push_back(n);
        }
        return t;
    }
};
