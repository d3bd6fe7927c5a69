#include "components/BaseSwitch.h"

BaseSwitch::BaseSwitch(MProject* project, double x, double y)
    : BaseContactController(project, x, y)
{
    kinds |= kKind;
    maxAdd = 100;
    max = 2200;
}
