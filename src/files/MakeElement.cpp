/*
 * Turns the parsed fields of a circuit's lines back into objects at the end of the project's list.
 * Components come first: a wire is built on pointers to two terminals, which Terminals looks up in
 * an index taken from the list as it stood at its construction, so components appended later are
 * not found through it.
 */
#include "files/MakeElement.h"

#include "components/Catalogue.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"

namespace MakeElement {

void makeElement(MProject& project, const ElementFields& f)
{
    std::shared_ptr<MVisual> v = Catalogue::createVisual(f.className, &project, f.x, f.y);
    if (!v)
        return;
    v->iD = f.iD;
    v->setTag(f.tag);
    v->setNumber(f.number);
    v->setTerminalIndex(f.terminalIndex);
    v->setDelay(f.delay);
    v->setDelayOn(f.delayOn);
    v->setDelayOff(f.delayOff);
    v->setRotationIndex(f.rotation);
    v->index5Color = f.color;
    v->index6SensorType = f.sensorType;
    v->index7 = f.index7;
    v->setComment(f.comment);
    v->setLocation(f.x, f.y);
    project.mVisuals.push_back(std::move(v));
}

// If two components have iD 5, the first with terminals 1 and 2 and the second with terminal 1
// only, {5, 1} gives the second's terminal and {5, 2} still the first's.
Terminals::Terminals(const MProject& project)
{
    for (const auto& v : project.mVisuals) {
        const auto* e = as<Element>(v.get());
        if (!e)
            continue;
        // Backwards, so that the first terminal of an identifier is the one
        // left; a later component replaces an earlier one.
        for (auto n = e->nodeList.crbegin(); n != e->nodeList.crend(); ++n)
            byIds_.insert({e->iD, (*n)->iD}, n->get());
    }
}

Node* Terminals::find(std::int64_t componentId, std::int64_t terminalId) const
{
    return byIds_.value({componentId, terminalId}, nullptr);
}

void makeConnector(MProject& project, const ConnectorFields& f, const Terminals& terminals)
{
    Node* first = terminals.find(f.element1, f.node1);
    Node* second = terminals.find(f.element2, f.node2);
    if (!first || !second)
        return;
    auto wire = std::make_shared<Connector>(&project, first, second);
    double Connector::* const offsets[] = {&Connector::A1, &Connector::A2, &Connector::A3, &Connector::A4,
                                           &Connector::A5, &Connector::A6, &Connector::A7, &Connector::B1,
                                           &Connector::B2, &Connector::B3, &Connector::B4};
    // Follows the saved order, so index 6 sets A7 and index 7 sets B1; the table needs an entry
    // for each of the 11 offsets.
    for (std::size_t i = 0; i < f.offsets.size(); ++i)
        (*wire).*offsets[i] = f.offsets[i];
    project.mVisuals.push_back(std::move(wire));
}

// Indexes the whole list for this one wire; for many wires, share one Terminals.
void makeConnector(MProject& project, const ConnectorFields& fields)
{
    makeConnector(project, fields, Terminals(project));
}

} // namespace MakeElement
