#include "components/Junctions.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }
}

Junction::Junction(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction");
}

void Junction::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction(this);
}

// Symbol drawing comes with the symbol library.
void Junction::buildPath(QPainter*) {}

Junction90::Junction90(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction90");
}

void Junction90::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction90(this);
}

// Symbol drawing comes with the symbol library.
void Junction90::buildPath(QPainter*) {}

Junction3::Junction3(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction3");
}

void Junction3::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction3(this);
}

// Symbol drawing comes with the symbol library.
void Junction3::buildPath(QPainter*) {}

Junction4::Junction4(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction4");
}

void Junction4::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction4(this);
}

// Symbol drawing comes with the symbol library.
void Junction4::buildPath(QPainter*) {}

Diode::Diode(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Diode");
}

void Diode::setupShape()
{
    ElementsSetup* s = setupOf(*this);
    if (!s)
        return;
    s->setupDiode(this);
    // Drawn like any other component, not in the colour of its potential.
    isJunction = false;
}

// Symbol drawing comes with the symbol library.
void Diode::buildPath(QPainter*) {}
