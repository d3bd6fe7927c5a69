/*
 * Compares the supply across a load's first two terminals with isOn, and calls setOn only when
 * they differ.
 */
#include "simulation/MLoad.h"

#include "simulation/Engine.h"

MLoad::MLoad(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
}

bool MLoad::isEnergised() const
{
    if (nodeList.size() < 2)
        return false;
    // L1 with N gives true; L1 with L1, or PLUS with N, false.
    return Engine::isSupplyPair(nodeList[0]->value, nodeList[1]->value);
}

void MLoad::updateLoad()
{
    const bool energised = isEnergised();
    if (energised && !isOn)
        setOn(true);
    else if (!energised && isOn)
        setOn(false);
}
