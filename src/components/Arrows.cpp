#include "components/Arrows.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

ArrowSource::ArrowSource(MProject* project, double x, double y)
    : BaseArrow(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    maxAdd = 100;
    max = 100;
    className = QStringLiteral("ArrowSource");
}

void ArrowSource::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupArrow(this);
}

// Symbol drawing comes with the symbol library.
void ArrowSource::buildPath(QPainter*) {}

ArrowDestination::ArrowDestination(MProject* project, double x, double y)
    : BaseArrow(project, x, y)
{
    kinds |= kKind;
    maxAdd = 400;
    max = 100;
    className = QStringLiteral("ArrowDestination");
}

void ArrowDestination::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupArrow(this);
}

// Symbol drawing comes with the symbol library.
void ArrowDestination::buildPath(QPainter*) {}
