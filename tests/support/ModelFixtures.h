#pragma once

#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"

#include "support/TempDefaults.h"

#include <memory>

// A plain 120 x 60 component with a LEFT terminal and a RIGHT terminal on its
// middle line, built the way the shape set-up builds terminals.
class TwoTerminalPart : public Element {
public:
    TwoTerminalPart(MProject* project, double x, double y)
        : Element(project, x, y)
    {
        className = QStringLiteral("TwoTerminalPart");
    }

    void setupShape() override
    {
        width = initWidth = 120;
        height = initHeight = 60;
        cX = 60;
        cY = 30;
        updateBoundsSize();
        addTerminal("1", DIRECTION::LEFT, NATURE::CONTACT, -5, 25);
        addTerminal("2", DIRECTION::RIGHT, NATURE::CONTACT, 115, 25);
    }

    Node* addTerminal(const char* name, DIRECTION d, NATURE n, double x0, double y0)
    {
        auto node = std::make_shared<Node>(mProject, this, QString::fromLatin1(name), d,
                                           static_cast<std::int64_t>(nodeList.size() + 1), n);
        // The rotation rule: the centre turns clockwise with the component.
        const double w = initWidth, h = initHeight, cx = x0 + 5, cy = y0 + 5;
        node->setOffsets(x0, y0, h - cy - 5, cx - 5, w - cx - 5, h - cy - 5, cy - 5, w - cx - 5);
        nodeList.push_back(node);
        return node.get();
    }
};

// A project with its own settings file, so tests never touch the user's.
struct ProjectFixture {
    TempDefaults defaults;
    std::unique_ptr<MProject> project = std::make_unique<MProject>();

    std::shared_ptr<TwoTerminalPart> add(double x = 0, double y = 0)
    {
        auto e = Element::create<TwoTerminalPart>(project.get(), x, y);
        e->iD = project->currId++;
        project->mVisuals.push_back(e);
        return e;
    }
};
