// Contact and multi-pole shapes: make, break, change-over, make+break pair,
// crossover, and the two-, three- and four-pole devices and overload relays.
#include "components/setup/ElementsSetup.h"

#include "components/BaseContact.h"
#include "model/Node.h"

struct ContactShape {
    struct Pole {
        int first, second; // terminal positions in nodeList, 1-based
        bool closed;       // state at rest
        ELEMENT_TYPE kind;
    };

    double width;
    double pX;
    std::span<const TerminalSpot> terminals;
    int poleCount;
    Pole poles[4];
    CONTACT_TERMINALS contactTerminals = CONTACT_TERMINALS::NO;
    bool isMake = true;
    ELEMENT_TYPE elementType = ELEMENT_TYPE::NO;
    // Without a table the single make and break shapes number their
    // terminals "1" and "2"; the others keep their names.
    bool numbersWithoutTable = false;
};

namespace {

constexpr ELEMENT_TYPE NO = ELEMENT_TYPE::NO;
constexpr ELEMENT_TYPE NC = ELEMENT_TYPE::NC;
constexpr DIRECTION TOP = DIRECTION::TOP;
constexpr DIRECTION BOTTOM = DIRECTION::BOTTOM;

constexpr TerminalSpot kSingle[] = {{"1", TOP, 55, -5}, {"2", BOTTOM, 55, 115}};
constexpr TerminalSpot kChangeOver[] = {{"1", TOP, 55, -5}, {"2", BOTTOM, 25, 115}, {"3", BOTTOM, 85, 115}};
constexpr TerminalSpot kPair[] = {{"", TOP, 55, -5}, {"", BOTTOM, 55, 115}, {"", TOP, 175, -5}, {"", BOTTOM, 175, 115}};
// Up to four poles side by side, 60 apart; the two-, three- and four-pole
// shapes (and the crossover) take the first 4, 6 or 8.
constexpr TerminalSpot kPoles[] = {{"1", TOP, 55, -5},    {"2", BOTTOM, 55, 115},  {"3", TOP, 115, -5},
                                   {"4", BOTTOM, 115, 115}, {"5", TOP, 175, -5},   {"6", BOTTOM, 175, 115},
                                   {"7", TOP, 235, -5},    {"8", BOTTOM, 235, 115}};
constexpr std::span<const TerminalSpot> poles(int n)
{
    return std::span(kPoles).first(static_cast<std::size_t>(2 * n));
}

} // namespace

void ElementsSetup::buildContactShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags,
                                      const ContactShape& s)
{
    if (!c)
        return;
    c->buildType = buildType;
    setSize(c, s.width, 120);
    setDefaultTagAnchors(c);
    if (table)
        c->terminals = *table; // stored before the terminals are numbered from it
    addTerminals(c, s.terminals);
    const std::size_t firstPole = c->baseConnectors.size();
    for (int i = 0; i < s.poleCount; ++i)
        addPole(c->baseConnectors, c->node(s.poles[i].first - 1), c->node(s.poles[i].second - 1));
    for (int i = 0; i < s.poleCount; ++i)
        setRestState(c->baseConnectors[firstPole + i].get(), s.poles[i].closed, s.poles[i].kind);
    c->contactTerminals = s.contactTerminals;
    c->isMake = s.isMake;
    c->element_type = s.elementType;
    if (table) {
        c->setTerminalIndex(0);
    } else if (s.numbersWithoutTable) {
        c->node(0)->setNumber(QStringLiteral("1"));
        c->node(1)->setNumber(QStringLiteral("2"));
    }
    setDefaultTag(c, tags);
    setSymbolOrigin(c, s.pX);
}

void ElementsSetup::setupContactNC(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {120, 0, kSingle, 1, {{1, 2, true, NC}}, CONTACT_TERMINALS::NC, false, NC, true});
}

void ElementsSetup::setupContactNO(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {120, 0, kSingle, 1, {{1, 2, false, NO}}, CONTACT_TERMINALS::NO, true, NO, true});
}

void ElementsSetup::setupContactCO(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags)
{
    // Pole 1 is the break path, pole 2 the make path.
    buildContactShape(c, buildType, &table, tags,
                      {120, 0, kChangeOver, 2, {{1, 2, true, NC}, {1, 3, false, NO}}, CONTACT_TERMINALS::CON});
}

void ElementsSetup::setupContactNONC(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags)
{
    // Pole 1 is the break pair, pole 2 the make pair.
    buildContactShape(c, buildType, &table, tags,
                      {240, 60, kPair, 2, {{1, 2, true, NC}, {3, 4, false, NO}}, CONTACT_TERMINALS::NCNO});
}

void ElementsSetup::setupCrossover(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags)
{
    // At rest it joins its terminals crosswise (1-4, 3-2); actuated, straight
    // through. It keeps contactTerminals NO, so only terminals 1 and 2 take
    // numbers from the table.
    buildContactShape(c, buildType, &table, tags,
                      {180, 30, poles(2), 4, {{1, 2, false, NO}, {1, 4, true, NC}, {3, 2, true, NC}, {3, 4, false, NO}}});
}

void ElementsSetup::setupTwoPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags, {180, 30, poles(2), 2, {{1, 2, false, NO}, {3, 4, false, NO}}});
}

void ElementsSetup::setupOverloadTwoPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {180, 30, poles(2), 2, {{1, 2, true, NC}, {3, 4, true, NC}}, CONTACT_TERMINALS::NO, false, NC});
}

void ElementsSetup::setupThreePole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {240, 60, poles(3), 3, {{1, 2, false, NO}, {3, 4, false, NO}, {5, 6, false, NO}}});
}

void ElementsSetup::setupOverloadThreePole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table,
                                           const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {240, 60, poles(3), 3, {{1, 2, true, NC}, {3, 4, true, NC}, {5, 6, true, NC}}, CONTACT_TERMINALS::NO,
                       false, NC});
}

void ElementsSetup::setupFourPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildContactShape(c, buildType, table, tags,
                      {300, 90, poles(4), 4, {{1, 2, false, NO}, {3, 4, false, NO}, {5, 6, false, NO}, {7, 8, false, NO}}});
}
