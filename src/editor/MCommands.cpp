#include "editor/MCommands.h"

MCommands::MCommands(MProject* project)
    : mProject(project)
{
}

// Filled by the editing commands: derives the contact types from timer coils
// and overload relays of the same tag and number.
void MCommands::updateContactTypes() {}
