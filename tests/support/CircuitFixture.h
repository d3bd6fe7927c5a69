#pragma once

#include "components/Sources.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

#include "support/FakeScreen.h"
#include "support/TempDefaults.h"

#include <memory>
#include <stdexcept>

// A circuit on a project with its own settings file and, optionally, a fake
// editor screen (counting alerts, redraws and bar updates), built and run the way the
// editor does. Circuit (Circuit.h) adds names, a compact description, a fake
// clock and ticks on top of it.
struct CircuitFixture {
    explicit CircuitFixture(bool withScreen = false)
        : screen(withScreen ? std::make_unique<FakeScreen>() : nullptr)
        , project(std::make_shared<MProject>(screen.get()))
    {
    }

    TempDefaults defaults;
    std::unique_ptr<FakeScreen> screen;
    // Shared, as the editor screen and its canvas share it.
    std::shared_ptr<MProject> project;

    Engine& engine() { return *project->engine; }

    // A new component, numbered and appended like the palette does.
    template <class T>
    std::shared_ptr<T> adopt(std::shared_ptr<T> e)
    {
        e->iD = project->currId++;
        project->mVisuals.push_back(e);
        return e;
    }

    // A component of class T, numbered and appended like the palette does.
    template <class T>
    std::shared_ptr<T> place(double x = 0, double y = 0)
    {
        return adopt(Element::create<T>(project.get(), x, y));
    }

    template <class T>
    std::shared_ptr<T> place(const QString& tag, const QString& number)
    {
        auto e = place<T>();
        e->setTag(tag);
        e->setNumber(number);
        return e;
    }

    // A supply point of potential v; returns its terminal.
    Node* source(VALUE v)
    {
        switch (v) {
        case VALUE::L1: return place<SourceL1>()->node(0);
        case VALUE::L2: return place<SourceL2>()->node(0);
        case VALUE::L3: return place<SourceL3>()->node(0);
        case VALUE::N: return place<SourceN>()->node(0);
        case VALUE::PLUS: return place<SourcePositive>()->node(0);
        case VALUE::NEGATIVE: return place<SourceNegative>()->node(0);
        case VALUE::PE: return place<SourcePE>()->node(0);
        default: throw std::invalid_argument("no supply point feeds this value");
        }
    }

    // A wire between two terminals, appended like the editor does.
    Connector* wire(Node* a, Node* b)
    {
        auto w = std::make_shared<Connector>(project.get(), a, b);
        project->mVisuals.push_back(w);
        return w.get();
    }

    // The editor's start and stop commands.
    void start() { project->manager->startSimulation(screen.get()); }
    void stop() { project->manager->stopSimulation(screen.get()); }

    // The two contact passes of one tick (the rest between them is not part
    // of these tests).
    void contactPasses()
    {
        project->mainThread->updateContacts(false);
        project->mainThread->updateContacts(true);
    }

    // Short-circuit alerts shown on the screen.
    int shortedAlerts() const { return screen ? screen->shortedAlerts : 0; }
};
