#include "editor/MBuilder.h"

#include "editor/ViewController.h"

MBuilder::MBuilder(ViewController* screen, MProject* project)
    : activity(screen)
    , mProject(project)
{
}

void MBuilder::showBuildBar(Selectable*) {}
void MBuilder::refreshBuildBar(MVisual*) {}
void MBuilder::hideBuildBar() {}
