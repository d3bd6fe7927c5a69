#include "components/Buttons.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

ButtonNO::ButtonNO(MProject* project, double x, double y)
    : BaseButton(project, x, y)
{
    className = QStringLiteral("ButtonNO");
}

void ButtonNO::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupContactNO(this, BUILD_TYPE::NUMBER_TERMINALS, &MResource::terminalsControlNO(),
                                                MResource::tagsSwitch());
}

// Symbol drawing comes with the symbol library.
void ButtonNO::buildPath(QPainter*) {}

ButtonNC::ButtonNC(MProject* project, double x, double y)
    : BaseButton(project, x, y)
{
    className = QStringLiteral("ButtonNC");
}

void ButtonNC::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupContactNC(this, BUILD_TYPE::NUMBER_TERMINALS, &MResource::terminalsControlNC(),
                                                MResource::tagsSwitch());
}

// Symbol drawing comes with the symbol library.
void ButtonNC::buildPath(QPainter*) {}
