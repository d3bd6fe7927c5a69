#include "editor/MBuilder.h"

MBuilder::MBuilder(MProject* project)
    : mProject(project)
{
}

void MBuilder::showBuildBar(Selectable*) {}
void MBuilder::refreshBuildBar(MVisual*) {}
void MBuilder::hideBuildBar() {}
