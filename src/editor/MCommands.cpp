#include "editor/MCommands.h"

#include "components/ContactTypes.h"
#include "model/MProject.h"

MCommands::MCommands(MProject* project)
    : mProject(project)
{
}

void MCommands::updateContactTypes()
{
    if (mProject)
        deriveContactTypes(*mProject);
}
