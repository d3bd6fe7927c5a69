#include "components/BaseSwitchC_3P.h"

BaseSwitchC_3P::BaseSwitchC_3P(MProject* project, double x, double y)
    : BaseSwitch(project, x, y)
{
    kinds |= kKind;
}

const BaseSwitchC_3P::Row* BaseSwitchC_3P::rowOf(POSITION_SWITCH p) const
{
    for (const Row& r : positionRows())
        if (r.position == p)
            return &r;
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
    for (const Transition& t : transitions()) {
        if (positionSwitch == t.from && p == t.to) {
            positionSwitch = t.via;
            return;
        }
    }
    positionSwitch = p;
}

void BaseSwitchC_3P::applyContactState(bool closing)
{
    const Row* row = rowOf(positionSwitch.value_or(POSITION_SWITCH::NONE));
    if (!row)
        return;
    if (!closing) {
        for (const int n : row->opens)
            if (BaseConnector* p = pole(n); p && p->isEnabled)
                p->setEnabledReporting(false);
        return;
    }
    const bool wasSimulating = isSimulating();
    if (BaseConnector* p = pole(row->closes); p && !p->isEnabled)
        p->setEnabledReporting(true);
    // A short circuit on that pole has stopped the run and reset the switch
    // to its rest position, which stays.
    if (wasSimulating && !isSimulating())
        return;
    // A transition settles even when its middle pole was closed already (the
    // switch came from the middle position within the same tick): it never
    // stays on the middle path.
    if (row->settlesAt != POSITION_SWITCH::NONE)
        positionSwitch = row->settlesAt;
}

void BaseSwitchC_3P::resetState()
{
    BaseContact::resetState();
    positionSwitch = defaultPos;
    const POSITION_SWITCH rest = defaultPos.value_or(POSITION_SWITCH::NONE);
    const Row* row = rowOf(rest);
    const int closed = row ? row->closes : 0;
    // Assigned whatever each pole's state and announced while simulating.
    for (int n = 1; n <= static_cast<int>(baseConnectors.size()); ++n)
        pole(n)->setEnabledReporting(n == closed);
}
