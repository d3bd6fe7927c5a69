#include "components/BaseSwitchC_3P.h"

BaseSwitchC_3P::BaseSwitchC_3P(MProject* project, double x, double y)
    : BaseSwitch(project, x, y)
{
    kinds |= kKind;
}

const SelectorPosition* BaseSwitchC_3P::positionOf(POSITION_SWITCH p) const
{
    if (!row || !row->positions)
        return nullptr;
    for (const SelectorPosition& at : row->positions->positions)
        if (at.position == p)
            return &at;
    return nullptr;
}

BaseConnector* BaseSwitchC_3P::pole(int number) const
{
    if (number < 1 || static_cast<std::size_t>(number) > baseConnectors.size())
        return nullptr;
    return baseConnectors[static_cast<std::size_t>(number - 1)].get();
}

void BaseSwitchC_3P::setPosition(POSITION_SWITCH p)
{
    if (!row || !row->positions) {
        positionSwitch = p;
        return;
    }
    for (const SelectorMove& m : row->positions->moves) {
        if (positionSwitch == m.from && p == m.to) {
            positionSwitch = m.via;
            return;
        }
    }
    positionSwitch = p;
}

void BaseSwitchC_3P::applyContactState(bool closing)
{
    const SelectorPosition* at = positionOf(positionSwitch.value_or(POSITION_SWITCH::NONE));
    if (!at)
        return;
    if (!closing) {
        for (const int n : at->opens)
            if (BaseConnector* p = pole(n); p && p->isEnabled)
                p->setEnabledReporting(false);
        return;
    }
    const bool wasSimulating = isSimulating();
    if (BaseConnector* p = pole(at->closes); p && !p->isEnabled)
        p->setEnabledReporting(true);
    // A short circuit on that pole has stopped the run and reset the switch
    // to its rest position, which stays.
    if (wasSimulating && !isSimulating())
        return;
    // A transition settles even when its middle pole was closed already (the
    // switch came from the middle position within the same tick): it never
    // stays on the middle path.
    if (at->settlesAt != POSITION_SWITCH::NONE)
        positionSwitch = at->settlesAt;
}

void BaseSwitchC_3P::resetState()
{
    BaseContact::resetState();
    positionSwitch = defaultPos;
    const POSITION_SWITCH rest = defaultPos.value_or(POSITION_SWITCH::NONE);
    const SelectorPosition* at = positionOf(rest);
    const int closed = at ? at->closes : 0;
    // Assigned whatever each pole's state and announced while simulating.
    for (int n = 1; n <= static_cast<int>(baseConnectors.size()); ++n)
        pole(n)->setEnabledReporting(n == closed);
}
