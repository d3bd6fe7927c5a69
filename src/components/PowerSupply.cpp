#include "components/PowerSupply.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"

namespace {
constexpr std::size_t kTerminals = 8;
}

namespace rows {
constexpr NameRow PowerSupply{"PowerSupply"};
}

PowerSupply::PowerSupply(MProject* project, double x, double y)
    : Component(project, x, y)
{
    maxAdd = 20;
    max = 40;
    isMultiTags = true;
}

void PowerSupply::setupShape()
{
    if (ElementsSetup* s = elementsSetup())
        s->setupPowerSupply(this, BUILD_TYPE::NUMBER, nullptr, MResource::tagsPowerSupply());
}

void PowerSupply::updateSupply()
{
    if (!engine() || nodeList.size() < kTerminals)
        return;
    const VALUE lv = nodeList[0]->value;
    const VALUE c = nodeList[2]->value;
    const VALUE hv = nodeList[4]->value;
    // A phase on C with N on LV or any phase on HV; or N on C with a phase on LV.
    const bool fed = (Engine::isPhase(c) && (lv == VALUE::N || Engine::isPhase(hv)))
        || (c == VALUE::N && Engine::isPhase(lv));
    if (fed && !isOn)
        setOn(true);
    else if (!fed && isOn)
        setOn(false);
}

void PowerSupply::setOn(bool on)
{
    switchSupply(on, {{1, VALUE::PLUS}, {3, VALUE::PLUS}, {5, VALUE::NEGATIVE}, {7, VALUE::NEGATIVE}});
}

void PowerSupply::clearValues()
{
    // The rest that called us re-spreads the feed, and the power-supply pass
    // of the same tick switches the supply on again.
    isOn = false;
}

// The symbol shows no state.
void PowerSupply::buildPath(QPainter*)
{
    buildSymbol(*this, [](MGraphics*, double x, double y) { return MGraphicsElements::pathPowerSupply(x, y); });
}
