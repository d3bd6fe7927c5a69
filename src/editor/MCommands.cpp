#include "editor/MCommands.h"

#include "components/BaseContact.h"
#include "components/BaseDelayContact.h"
#include "components/ContactTypes.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/IScreen.h"
#include "model/MArray.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/SystemColors.h"
#include "simulation/MainThread.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// Numbering families: a tag and number is unique within one family only, so
// a coil and the contactor or timed contact it drives may share it.
enum class Family { Contactors, TimedContacts, Others };

Family familyOf(const MVisual& v)
{
    if (is<BaseContactor>(&v))
        return Family::Contactors;
    if (is<BaseDelayContact>(&v))
        return Family::TimedContacts;
    return Family::Others;
}

bool inFamily(const MVisual& v, Family f)
{
    const Family own = familyOf(v);
    return own == f && (f != Family::Others || v.isMultiTags);
}

// Says why an item is not added, and unlinks it.
void refuse(MProject& project, MVisual& item, const QString& why)
{
    if (IScreen* screen = project.screen())
        screen->showToast(why, false, platform::SystemColors::white(), platform::SystemColors::plainOrange());
    item.remove();
}

} // namespace

MCommands::MCommands(MProject* project)
    : mProject(project)
{
}

MVisual* MCommands::selection() const
{
    return mProject && mProject->manager ? mProject->manager->currentSlc.lock().get() : nullptr;
}

void MCommands::rotateSelected()
{
    if (auto* view = as<MView>(selection()))
        view->rotateNext();
}

int MCommands::indexOfVisual(const MVisual* visual) const
{
    return mProject ? MArray::indexOfObject(visual, mProject->mVisuals) : -1;
}

void MCommands::deleteSelected()
{
    MVisual* found = selection();
    if (!found || mProject->mVisuals.empty())
        return;
    // The list may hold the last owner; keep the item until it is unlinked.
    const std::shared_ptr<MVisual> sel = found->shared_from_this();
    if (!is<Connector>(sel.get())) {
        if (const int i = indexOfVisual(sel.get()); i >= 0) {
            mProject->mVisuals.erase(mProject->mVisuals.begin() + i);
            if (mProject->mainThread)
                mProject->mainThread->objectLeftList(*sel);
        }
    }
    const bool updateTags = sel->updateTags;
    sel->remove();
    mProject->manager->currentSlc.reset();
    if (updateTags)
        updateContactTypes();
}

void MCommands::updateContactTypes()
{
    if (mProject)
        deriveContactTypes(*mProject);
}

QStringList MCommands::usedTagNumbers(const MVisual& item) const
{
    QStringList used;
    if (!mProject)
        return used;
    const Family family = familyOf(item);
    for (const auto& v : mProject->mVisuals)
        if (inFamily(*v, family))
            used << v->tagNumber;
    return used;
}

void MCommands::sendToBack()
{
    MVisual* sel = selection();
    const int i = indexOfVisual(sel);
    // Not in the list (a stale selection): nothing to move.
    if (i <= 0)
        return;
    auto& list = mProject->mVisuals;
    std::rotate(list.begin(), list.begin() + i, list.begin() + i + 1);
}

void MCommands::bringToFront()
{
    MVisual* sel = selection();
    if (!sel || mProject->mVisuals.size() == 1)
        return;
    const int i = indexOfVisual(sel);
    if (i < 0)
        return;
    auto& list = mProject->mVisuals;
    std::rotate(list.begin() + i, list.begin() + i + 1, list.end());
}

void MCommands::addElement(const std::shared_ptr<MVisual>& item)
{
    if (!item || !mProject || !mProject->manager)
        return;
    // The last identifier of the range is never handed out, so the next one
    // always exists: a circuit read with its next identifier there has none
    // left.
    if (mProject->currId == std::numeric_limits<std::int64_t>::max()) {
        refuse(*mProject, *item, QStringLiteral("This circuit has no identifier left for a new component"));
        return;
    }
    const auto& list = mProject->mVisuals;
    const auto count = std::count_if(list.begin(), list.end(),
                                     [&](const auto& v) { return v->className == item->className; });
    if (count >= item->maxAdd) {
        refuse(*mProject, *item,
               QStringLiteral("This component is limited to %1 due to simulation performance").arg(item->maxAdd));
        return;
    }
    if (autoNumber(*item, 0)) {
        item->remove();
        return;
    }
    mProject->mVisuals.push_back(item);
    item->iD = mProject->currId++;

    Manager& manager = *mProject->manager;
    if (auto chosen = manager.node1.lock()) {
        // A held terminal ends its hold too: otherwise the editor would stay
        // in hold mode with no terminal, where taps select nothing.
        if (chosen->isHold)
            manager.releaseTerminal();
        chosen->IsPressed = false;
        manager.node1.reset();
    }
    manager.deselect();
    manager.currentSlc = item;
    item->setSelected(true);
    if (item->updateTags)
        updateContactTypes();
}

bool MCommands::autoNumber(MVisual& item, int start)
{
    if (!item.isMultiTags)
        return false;
    const QStringList usedList = usedTagNumbers(item);
    const QSet<QString> used(usedList.begin(), usedList.end());
    std::int64_t n = start + 1;
    for (;; ++n) {
        if (n > item.max)
            return true;
        if (!used.contains(item.tag + QString::number(n)))
            break;
    }
    item.setNumber(QString::number(n));
    return false;
}
