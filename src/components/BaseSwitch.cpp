#include "components/BaseSwitch.h"

BaseSwitch::BaseSwitch(MProject* project, double x, double y)
    : BaseContactController(project, x, y)
{
    kinds |= kKind;
    maxAdd = 100;
    max = 2200;
}

BaseOverloadRelay::BaseOverloadRelay(MProject* project, double x, double y)
    : SwitchFamily(project, x, y)
{
    // Adding or renumbering one re-derives the thermal contacts.
    updateTags = true;
}
