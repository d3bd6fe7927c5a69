#include "components/Switches.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

SwitchNO::SwitchNO(MProject* project, double x, double y)
    : BaseSwitch(project, x, y)
{
    className = QStringLiteral("SwitchNO");
}

void SwitchNO::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupContactNO(this, BUILD_TYPE::NUMBER_TERMINALS, &MResource::terminalsControlNO(),
                                                MResource::tagsSwitch());
}

// Symbol drawing comes with the symbol library.
void SwitchNO::buildPath(QPainter*) {}
