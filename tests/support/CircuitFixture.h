#pragma once

#include "editor/ViewController.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Alert.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

#include "support/TempDefaults.h"

#include <memory>

// A supply point for circuits under test: one terminal of nature SOURCE at
// the top of a 60 x 120 frame, holding the potential it is given.
class TestSource : public Element {
public:
    TestSource(MProject* project, double x, double y)
        : Element(project, x, y)
    {
        className = QStringLiteral("TestSource");
    }

    void setupShape() override
    {
        width = initWidth = 60;
        height = initHeight = 120;
        updateBoundsSize();
        auto n = std::make_shared<Node>(mProject, this, QString(), DIRECTION::TOP, 1, NATURE::SOURCE);
        n->setOffsets(25, -5, 115, 25, 25, 115, -5, 25);
        nodeList.push_back(n);
    }
};

// A circuit on a project with its own settings file and, optionally, a real
// editor screen (for the short-circuit alert), built and run the way the
// editor does.
struct CircuitFixture {
    explicit CircuitFixture(bool withScreen = false)
        : screen(withScreen ? std::make_unique<ViewController>() : nullptr)
        , project(std::make_unique<MProject>(screen.get()))
    {
    }

    TempDefaults defaults;
    std::unique_ptr<ViewController> screen;
    std::unique_ptr<MProject> project;

    Engine& engine() { return *project->engine; }

    // A component of class T, numbered and appended like the palette does.
    template <class T>
    std::shared_ptr<T> place(double x = 0, double y = 0)
    {
        auto e = Element::create<T>(project.get(), x, y);
        e->iD = project->currId++;
        project->mVisuals.push_back(e);
        return e;
    }

    template <class T>
    std::shared_ptr<T> place(const QString& tag, const QString& number)
    {
        auto e = place<T>();
        e->setTag(tag);
        e->setNumber(number);
        return e;
    }

    // A supply point holding v; returns its terminal.
    Node* source(VALUE v)
    {
        auto s = place<TestSource>();
        s->node(0)->value = v;
        return s->node(0);
    }

    // A wire between two terminals, appended like the editor does.
    Connector* wire(Node* a, Node* b)
    {
        auto w = std::make_shared<Connector>(project.get(), a, b);
        project->mVisuals.push_back(w);
        return w.get();
    }

    // The engine's part of the editor's start: flags, bindings, and the
    // spread from every supply terminal in list order.
    void start()
    {
        Engine& e = engine();
        e.IsSimulating = true;
        e.CanUpdateLoads = true;
        e.CanUpdateGen = true;
        e.bindContacts();
        for (std::size_t i = 0; i < project->mVisuals.size(); ++i) {
            auto* el = as<Element>(project->mVisuals[i].get());
            if (!el)
                continue;
            for (const auto& n : el->nodeList)
                if (n->nature == NATURE::SOURCE)
                    e.propagate(n.get());
        }
    }

    // The two contact passes of one tick (the rest between them is not part
    // of these tests).
    void contactPasses()
    {
        project->mainThread->updateContacts(false);
        project->mainThread->updateContacts(true);
    }

    // Short-circuit alerts open on the screen.
    int shortedAlerts() const
    {
        if (!screen)
            return 0;
        int n = 0;
        for (const auto* a : screen->findChildren<platform::Alert*>())
            n += a->isVisible() && a->windowTitle() == QStringLiteral("Shorted!");
        return n;
    }
};
