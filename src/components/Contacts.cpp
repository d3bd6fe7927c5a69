#include "components/Contacts.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }
constexpr BUILD_TYPE kBuild = BUILD_TYPE::NUMBER_TAG_TERMINALS;
}

ContactNO::ContactNO(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    className = QStringLiteral("ContactNO");
}

void ContactNO::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupContactNO(this, kBuild, &MResource::terminalsNO(), MResource::tagsContact());
}

// Symbol drawing comes with the symbol library.
void ContactNO::buildPath(QPainter*) {}

ContactNC::ContactNC(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    className = QStringLiteral("ContactNC");
}

void ContactNC::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupContactNC(this, kBuild, &MResource::terminalsNC(), MResource::tagsContact());
}

// Symbol drawing comes with the symbol library.
void ContactNC::buildPath(QPainter*) {}

ContactC_CO::ContactC_CO(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    className = QStringLiteral("ContactC_CO");
}

void ContactC_CO::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupContactCO(this, kBuild, MResource::terminalsCO(), MResource::tagsContact());
}

// Symbol drawing comes with the symbol library.
void ContactC_CO::buildPath(QPainter*) {}

ContactNONC::ContactNONC(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    className = QStringLiteral("ContactNONC");
}

void ContactNONC::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupContactNONC(this, kBuild, MResource::terminalsNONC(), MResource::tagsContact());
}

// Symbol drawing comes with the symbol library.
void ContactNONC::buildPath(QPainter*) {}
