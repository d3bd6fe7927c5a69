/*
 * Models switching devices whose terminals are joined by internal poles. A row picks both the
 * set-up call and the symbol, so a contact without one gets neither shape nor path. State moves in
 * two steps: setOn stores isOn and, for a controller, hands it to the bound contacts, while the
 * poles change only when applyContactState compares them with isOn. Drawing likewise has two
 * stages, with symbolCall collecting the arguments and symbolPath turning them into the path that
 * buildPath stores. Terminal numbers come from one column of a table, rewritten whenever the type
 * or the column changes.
 */
#include "components/BaseContact.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"

#include <algorithm>

BaseContact::BaseContact(MProject* project, double x, double y)
    : Element(project, x, y)
{
    // Each constructor in the chain ORs in its own bit and keeps those of its bases, so a
    // contactor ends up with the contact, controlled and contactor bits together.
    kinds |= kKind;
}

BaseContact::~BaseContact() = default;

int BaseContact::numberedRows() const
{
    switch (contactTerminals) {
    case CONTACT_TERMINALS::NO:
    case CONTACT_TERMINALS::NC: return 2;
    case CONTACT_TERMINALS::CON: return 3;
    case CONTACT_TERMINALS::NCNO: return 4;
    }
    // Reached only by a value outside the enumerators; it is then numbered like a single contact.
    return 2;
}

bool BaseContact::isPlainAuxiliary() const
{
    // Contactors and delay contacts also carry the controlled bit through their base class, so
    // they have to be excluded explicitly.
    return (kinds & Kind::CONTACT_CONTROLLED) && !(kinds & (Kind::CONTACTOR | Kind::DELAY_CONTACT));
}

namespace {

// The table of a plain auxiliary contact for its terminal set and contact
// type; null where the table is kept (make+break pair, types outside the
// plain, delay and thermal groups).
const TerminalTable* plainContactTable(CONTACT_TERMINALS set, CONTACT_TYPE t)
{
    // Indexes the three arrays below, whose order must therefore stay plain, delay, thermal. The
    // default case returns early, so -1 never reaches them. A NO set with DELAY_ON gives group 1
    // and thus terminalsDelayNO.
    int group = -1; // 0 plain, 1 delay, 2 thermal
    switch (t) {
    case CONTACT_TYPE::DEFAULT: group = 0; break;
    case CONTACT_TYPE::DELAY_ON:
    case CONTACT_TYPE::DELAY_OFF:
    case CONTACT_TYPE::DELAY_ON_OFF: group = 1; break;
    case CONTACT_TYPE::THERMAL: group = 2; break;
    default: return nullptr;
    }
    using Get = const TerminalTable& (*)();
    static constexpr Get no[] = {&MResource::terminalsNO, &MResource::terminalsDelayNO, &MResource::terminalsThermalNO};
    static constexpr Get nc[] = {&MResource::terminalsNC, &MResource::terminalsDelayNC, &MResource::terminalsThermalNC};
    static constexpr Get co[] = {&MResource::terminalsCO, &MResource::terminalsDelayCO, &MResource::terminalsThermalCO};
    switch (set) {
    case CONTACT_TERMINALS::NO: return &no[group]();
    case CONTACT_TERMINALS::NC: return &nc[group]();
    case CONTACT_TERMINALS::CON: return &co[group]();
    case CONTACT_TERMINALS::NCNO: return nullptr;
    }
    return nullptr;
}

} // namespace

void BaseContact::setContactType(CONTACT_TYPE t)
{
    contactType = t;
    if (isPlainAuxiliary()) {
        // A null result keeps the present table, but the numbers are still rewritten below.
        if (const TerminalTable* table = plainContactTable(contactTerminals, t))
            terminals = *table;
    }
    if (terminals.empty())
        return;
    // A one-column thermal table has index 0 only.
    if (index0Terminals < 0 || index0Terminals >= static_cast<std::int64_t>(terminals.front().size()))
        index0Terminals = 0;
    // Needed even when the index stays the same, because a swapped table can hold other numbers in
    // that column.
    setTerminalIndex(index0Terminals);
}

// Writes one column of the table onto the terminals: row k supplies the number of node k. Nodes
// beyond the numbered rows keep what they have.
void BaseContact::setTerminalIndex(std::int64_t index)
{
    // Stored before the empty check, so a device without a table keeps the index as given,
    // unchecked.
    index0Terminals = index;
    if (terminals.empty())
        return;
    // An index from a damaged file falls back to the first column.
    const auto columns = static_cast<std::int64_t>(terminals.front().size());
    if (index < 0 || index >= columns)
        index0Terminals = index = 0;
    // Converted only after the range check, since a negative index would turn into a huge unsigned
    // one.
    const auto column = static_cast<std::size_t>(index);
    // The smallest of the three counts bounds both lookups. A CON contact wants 3 rows; with a
    // 4-row table and only 2 nodes, 2 rows are written.
    const std::size_t rows = std::min({static_cast<std::size_t>(numberedRows()), terminals.size(), nodeList.size()});
    for (std::size_t k = 0; k < rows; ++k) {
        // The range check looked at the first row only, so a shorter later row is skipped here.
        if (column < terminals[k].size())
            nodeList[k]->setNumber(terminals[k][column]);
    }
}

// One call handles one direction only. With isOn true, a closed NC pole opens in the opening pass
// and an open NO pole closes in the closing pass; swapping the flag leaves both untouched. Poles
// already in the right place are not set again.
void BaseContact::applyContactState(bool closing)
{
    for (const auto& pole : baseConnectors)
        if (poleSwitches(pole->elementType, isOn, pole->isEnabled, closing))
            pole->setEnabledReporting(closing);
}

void BaseContact::resetState()
{
    Element::resetState();
    resetPoles(baseConnectors);
}

void BaseContact::remove()
{
    for (const auto& pole : baseConnectors)
        pole->remove();
    // Cleared only after the loop, so each pole is still owned while its remove() runs.
    baseConnectors.clear();
    Element::remove();
}

namespace {

void runSetup(ElementsSetup& s, BaseContact* c, const ContactRow& r)
{
    // Stands in for a missing table where a set-up routine takes a reference, so no null pointer
    // is dereferenced. Being static, it outlives the call.
    static const TerminalTable kNoTable;
    // Points at the very table the getter returns; no copy is made. Null tells the pointer-taking
    // routines that the row names none.
    const TerminalTable* table = r.table ? &r.table() : nullptr;
    // The change-over, pair and crossover shapes always number from a table.
    const TerminalTable& required = table ? *table : kNoTable;
    const TagList& tags = r.tags();
    const BUILD_TYPE b = r.buildType;
    // There is no default: a new ContactSetup value needs a case here, or the contact is left
    // without a shape.
    switch (r.setup) {
    case ContactSetup::ContactNO: s.setupContactNO(c, b, table, tags); break;
    case ContactSetup::ContactNC: s.setupContactNC(c, b, table, tags); break;
    case ContactSetup::ContactCO: s.setupContactCO(c, b, required, tags); break;
    case ContactSetup::ContactNONC: s.setupContactNONC(c, b, required, tags); break;
    case ContactSetup::Crossover: s.setupCrossover(c, b, required, tags); break;
    case ContactSetup::TwoPole: s.setupTwoPole(c, b, table, tags); break;
    case ContactSetup::ThreePole: s.setupThreePole(c, b, table, tags); break;
    case ContactSetup::FourPole: s.setupFourPole(c, b, table, tags); break;
    case ContactSetup::OverloadTwoPole: s.setupOverloadTwoPole(c, b, table, tags); break;
    case ContactSetup::OverloadThreePole: s.setupOverloadThreePole(c, b, table, tags); break;
    case ContactSetup::Selector3: s.setupSelector3(c, b, table, tags); break;
    case ContactSetup::Selector3Off: s.setupSelector3Off(c, b, table, tags); break;
    case ContactSetup::Breaker1: s.setupBreaker1(c, b, table, tags); break;
    case ContactSetup::Breaker2: s.setupBreaker2(c, b, table, tags); break;
    case ContactSetup::Breaker3: s.setupBreaker3(c, b, table, tags); break;
    case ContactSetup::Breaker4: s.setupBreaker4(c, b, table, tags); break;
    case ContactSetup::MTBreaker1: s.setupMTBreaker1(c, b, table, tags); break;
    case ContactSetup::MTBreaker2: s.setupMTBreaker2(c, b, table, tags); break;
    case ContactSetup::MTBreaker3: s.setupMTBreaker3(c, b, table, tags); break;
    case ContactSetup::MTBreaker4: s.setupMTBreaker4(c, b, table, tags); break;
    }
}

} // namespace

void BaseContact::setupShape()
{
    if (!row || !mProject || !mProject->elementsSetup)
        return;
    runSetup(*mProject->elementsSetup, this, *row);
    // Only ever raises the flag, so a row without it does not undo the true set by the
    // BaseContactControlled constructor.
    if (row->updateTags)
        updateTags = true;
}

std::optional<SymbolCall> BaseContact::symbolCall() const
{
    if (!row || !graphics())
        return std::nullopt;
    const QPointF origin = symbolOrigin();
    // A symbol type fixed by the row wins over the contact's current type, so changing contactType
    // does not alter that symbol's type argument.
    return SymbolCall{row->symbol,
                      isOn,
                      row->symbolType.value_or(contactType),
                      row->neutral,
                      positionSwitch.value_or(POSITION_SWITCH::NONE),
                      origin.x(),
                      origin.y()};
}

// Depends on the call alone, except for the overload relays, which read this object and are the
// only symbols to use `live`.
QPainterPath BaseContact::symbolPath(const SymbolCall& c, MGraphics* live) const
{
    namespace G = MGraphicsElements;
    const bool on = c.actuated;
    const CONTACT_TYPE t = c.type;
    const double x = c.x, y = c.y;
    QPainterPath path;
    switch (c.symbol) {
    case ContactSymbol::ContactNO: return G::pathContactNO(on, t, x, y);
    case ContactSymbol::ContactNC: return G::pathContactNC(on, t, x, y);
    case ContactSymbol::ContactCO: return G::pathContactCO(on, t, x, y);
    case ContactSymbol::ContactNONC: return G::pathContactNONC(on, t, x, y);
    case ContactSymbol::Crossover2: return G::pathCrossover2(on, t, x, y);
    case ContactSymbol::SinglePole:
        path.addPath(G::pathPole(on, t, x, y, 120));
        path.addPath(G::pathActuator(0, t, false, true, on, x, y));
        return path;
    // The second pole lies 60 units to the right of the first: with x at 100 it is drawn at 160.
    // The linkage and the single actuator are placed from the first pole's origin.
    case ContactSymbol::TwoPoles:
        path.addPath(G::pathPole(on, t, x, y, 120));
        path.addPath(G::pathLinkage(6, on, x, y, G::link2PoleOff, G::link2PoleOn, G::linkDash));
        path.addPath(G::pathActuator(0, t, false, true, on, x, y));
        path.addPath(G::pathPole(on, t, x + 60, y, 120));
        return path;
    case ContactSymbol::Poles2: return G::pathPoles2(on, t, c.neutral, x, y);
    case ContactSymbol::Poles3: return G::pathPoles3(on, t, c.neutral, x, y);
    case ContactSymbol::Poles4: return G::pathPoles4(on, t, c.neutral, x, y);
    // The pole type is fixed here and the call's type ignored. From origin (0, 0) the ellipse
    // spans -30 to 30 across and 130 to 170 down, centred on the pole's x.
    case ContactSymbol::DBreaker1:
        path.addPath(G::pathPole(on, CONTACT_TYPE::MBREAKER, x, y, 235));
        path.addEllipse(QRectF(x - 30, y + 130, 60, 40));
        return path;
    case ContactSymbol::DBreaker2: return G::pathDBreaker2(on, c.neutral, x, y);
    case ContactSymbol::DBreaker4: return G::pathDBreaker4(on, c.neutral, x, y);
    case ContactSymbol::MBreaker1: return G::pathMBreaker1(on, x, y);
    case ContactSymbol::MBreaker2: return G::pathMBreaker2(on, c.neutral, x, y);
    case ContactSymbol::MBreaker3: return G::pathMBreaker3(on, x, y);
    case ContactSymbol::MBreaker4: return G::pathMBreaker4(on, c.neutral, x, y);
    case ContactSymbol::MTBreaker1:
        path.addPath(G::pathPole(on, CONTACT_TYPE::MTBREAKER, x, y, 120));
        path.addPath(G::pathThermalTrip(x - 30, y + 120));
        return path;
    case ContactSymbol::MTBreaker2: return G::pathMTBreaker2(on, c.neutral, x, y);
    case ContactSymbol::MTBreaker3: return G::pathMTBreaker3(on, x, y);
    case ContactSymbol::MTBreaker4: return G::pathMTBreaker4(on, c.neutral, x, y);
    // The relay routines read the relay's state and add its trip box live.
    case ContactSymbol::OverloadRelay1: return G::pathOverloadRelay1(*this, live, x, y);
    case ContactSymbol::OverloadRelay2: return G::pathOverloadRelay2(*this, live, x, y);
    case ContactSymbol::OverloadRelay3: return G::pathOverloadRelay3(*this, live, x, y);
    case ContactSymbol::SwitchC_3P: return G::pathSwitchC_3P(c.position, c.neutral, x, y);
    }
    // A symbol value without a case yields an empty path.
    return path;
}

void BaseContact::buildPath(QPainter*)
{
    MGraphics* g = graphics();
    const std::optional<SymbolCall> call = symbolCall();
    // Leaves the previous MPath in place when there is nothing to draw from.
    if (!g || !call)
        return;
    g->MPath = symbolPath(*call, g);
}

// --- BaseContactController

BaseContactController::BaseContactController(MProject* project, double x, double y)
    : BaseContact(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    buildType = BUILD_TYPE::NUMBER;
}

void BaseContactController::remove()
{
    BaseContact::remove();
    // Drops the weak references only; the contacts themselves are not removed.
    contacts.clear();
}

void BaseContactController::setOn(bool on)
{
    // Only the flag changes here; this device's own poles wait for the contact passes.
    isOn = on;
    passOnState(contacts, on);
}

// --- BaseContactControlled

BaseContactControlled::BaseContactControlled(MProject* project, double x, double y)
    : BaseContact(project, x, y)
{
    kinds |= kKind;
    buildType = BUILD_TYPE::NUMBER_TAG_TERMINALS;
    updateTags = true;
    maxAdd = 100;
    max = 2000;
}

// --- BaseContactor

BaseContactor::BaseContactor(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    kinds |= kKind;
    isContactor = true;
    isMultiTags = true;
    // The base constructor has already run, so these replace its 100 and 2000.
    maxAdd = 50;
    max = 200;
}

void passOnState(const std::vector<std::weak_ptr<BaseContactControlled>>& contacts, bool on)
{
    // By index: a contact's own setOn never changes the list, but a stop that
    // empties it must not leave this walk on a dead iterator.
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // The locked pointer keeps the contact alive until its setOn returns; an expired entry is
        // skipped.
        if (auto c = contacts[i].lock())
            c->setOn(on);
    }
}
