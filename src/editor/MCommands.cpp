#include "editor/MCommands.h"

#include "components/ContactTypes.h"
#include "editor/Manager.h"
#include "model/MProject.h"
#include "model/MVisual.h"

MCommands::MCommands(MProject* project)
    : mProject(project)
{
}

void MCommands::updateContactTypes()
{
    if (mProject)
        deriveContactTypes(*mProject);
}

// Every numbered object counts as one family until the numbering families
// come with the editing commands.
QStringList MCommands::usedTagNumbers(const MVisual&) const
{
    QStringList used;
    if (!mProject)
        return used;
    for (const auto& v : mProject->mVisuals)
        if (v->isMultiTags)
            used << v->tagNumber;
    return used;
}

// Appends, identifies and selects; the per-class limits and the automatic
// numbering come with the editing commands.
void MCommands::addElement(const std::shared_ptr<MVisual>& item)
{
    if (!item || !mProject || !mProject->manager)
        return;
    mProject->mVisuals.push_back(item);
    item->iD = mProject->currId++;
    Manager& manager = *mProject->manager;
    if (auto previous = manager.currentSlc.lock())
        previous->setSelected(false);
    manager.currentSlc = item;
    item->setSelected(true);
}
