/*
 * Sets the limits after the base constructor, so these values win.
 */
#include "components/BaseButton.h"

BaseButton::BaseButton(MProject* project, double x, double y)
    : BaseContactController(project, x, y)
{
    kinds |= kKind;
    maxAdd = 100;
    max = 2200;
}
