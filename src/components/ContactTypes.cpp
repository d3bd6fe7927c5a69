#include "components/ContactTypes.h"

#include "components/BaseCoilDelayed.h"
#include "components/BaseContact.h"
#include "components/BaseSwitch.h"
#include "model/MProject.h"

#include <QHash>

#include <utility>

namespace {

// The contact type an object gives the controlled contacts of its tag and
// number; DEFAULT when it gives none and the search passes over it.
CONTACT_TYPE givenContactType(MVisual* v)
{
    if (const auto* timer = as<BaseCoilDelayed>(v))
        return timer->row ? timer->row->givenContactType : CONTACT_TYPE::DEFAULT;
    if (const auto* relay = as<BaseOverloadRelay>(v))
        return relay->row ? relay->row->givenContactType : CONTACT_TYPE::DEFAULT;
    return CONTACT_TYPE::DEFAULT;
}

} // namespace

void deriveContactTypes(MProject& project)
{
    const auto& visuals = project.mVisuals;
    // The first giver of each tag and number in list order, found in one walk
    // rather than a search from the start for every contact.
    QHash<std::pair<QString, QString>, CONTACT_TYPE> given;
    for (const auto& v : visuals) {
        const CONTACT_TYPE t = givenContactType(v.get());
        if (t != CONTACT_TYPE::DEFAULT && !given.contains({v->tag, v->number}))
            given.insert({v->tag, v->number}, t);
    }
    // By index: a contact's setContactType never changes the list.
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (auto* contact = as<BaseContactControlled>(visuals[i].get()))
            contact->setContactType(given.value({contact->tag, contact->number}, CONTACT_TYPE::DEFAULT));
    }
}
