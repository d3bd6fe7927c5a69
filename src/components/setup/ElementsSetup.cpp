#include "components/setup/ElementsSetup.h"

ElementsSetup::ElementsSetup(MProject* project)
    : mProject(project)
    , rotationList{ROTATION::R0, ROTATION::R90, ROTATION::R180, ROTATION::R270}
{
}
