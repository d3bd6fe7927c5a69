#include "components/BaseCoil.h"

#include "components/BaseContact.h"
#include "components/ContactTypes.h"
#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"

BaseCoil::BaseCoil(MProject* project, double x, double y)
    : MLoad(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    updateTags = true;
    maxAdd = 200;
    max = 400;
}

void BaseCoil::useRow(const CoilRow& r)
{
    row = &r;
    applyLimits(*this, r.limits);
}

void BaseCoil::setupShape()
{
    ElementsSetup* s = elementsSetup();
    if (!row || !s)
        return;
    const QString tag = QString::fromLatin1(row->tag);
    s->setupTwoTerminalLoad(this, tag, row->buildType, QStringLiteral("A1"), QStringLiteral("A2"));
    tag180X -= row->turnedTagShift;
    tag270Y -= row->turnedTagShift;
}

void BaseCoil::buildPath(QPainter*)
{
    if (row && row->symbol)
        buildSymbol(*this, row->symbol);
}

void BaseCoil::setOn(bool on)
{
    isOn = on;
    passOnState(contacts, on);
}

void BaseCoil::setNumber(const QString& s)
{
    number = boundedTag(s);
    setTagNumber(tag + number);
    // The contacts that now bear this coil's tag and number take its kind,
    // while the circuit is being edited: a released project has no editing
    // commands, and its contacts keep the kind they had. A file being read
    // derives them once at its end.
    if (mProject && mProject->mCommands && !mProject->isReading)
        deriveContactTypes(*mProject);
}

void BaseCoil::remove()
{
    Element::remove();
    contacts.clear();
}
