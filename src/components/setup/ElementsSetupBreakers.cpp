// Circuit-breaker frames: one to four poles, 240 high (magnetic and
// differential) or 300 high (thermal-magnetic).
#include "components/setup/ElementsSetup.h"

#include "components/BaseContact.h"
#include "model/Node.h"

void ElementsSetup::buildBreakerShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table,
                                      const TagList& tags, int poles, double height)
{
    if (!c)
        return;
    c->buildType = buildType;
    // The frame first: terminal positions are computed from it.
    const double width = 120 + 60 * poles;
    setSize(c, width, height);
    setDefaultTagAnchors(c);
    if (table)
        c->terminals = *table;
    // Pole p joins terminal 2p - 1 on top to terminal 2p below, 60 apart,
    // the first 120 from the left edge.
    for (int p = 1; p <= poles; ++p) {
        const double x0 = 55 + 60 * p;
        addTerminal(c, QString::number(2 * p - 1), DIRECTION::TOP, NATURE::CONTACT, x0, -5);
        addTerminal(c, QString::number(2 * p), DIRECTION::BOTTOM, NATURE::CONTACT, x0, height - 5);
    }
    const std::size_t firstPole = c->baseConnectors.size();
    for (int p = 1; p <= poles; ++p)
        addPole(c->baseConnectors, c->node(static_cast<std::size_t>(2 * p - 2)), c->node(static_cast<std::size_t>(2 * p - 1)));
    for (int p = 0; p < poles; ++p)
        setRestState(c->baseConnectors[firstPole + static_cast<std::size_t>(p)].get(), false, ELEMENT_TYPE::NO);
    if (table)
        c->setTerminalIndex(0);
    c->isMake = true;
    c->element_type = ELEMENT_TYPE::NO;
    setDefaultTag(c, tags);
    setSymbolOrigin(c, width / 2 - 120);
}

namespace {
constexpr double kHeight = 240;
constexpr double kTall = 300; // thermal-magnetic
using Table = const TerminalTable*;
using Tags = const TagList&;
} // namespace

// The frames of one to four poles, as a table.
void ElementsSetup::setupBreaker1(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 1, kHeight); }
void ElementsSetup::setupBreaker2(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 2, kHeight); }
void ElementsSetup::setupBreaker3(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 3, kHeight); }
void ElementsSetup::setupBreaker4(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 4, kHeight); }
void ElementsSetup::setupMTBreaker1(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 1, kTall); }
void ElementsSetup::setupMTBreaker2(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 2, kTall); }
void ElementsSetup::setupMTBreaker3(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 3, kTall); }
void ElementsSetup::setupMTBreaker4(BaseContact* c, BUILD_TYPE b, Table t, Tags g) { buildBreakerShape(c, b, t, g, 4, kTall); }
