// Arrow and supply shapes: the off-page arrows, the one-terminal supply
// points, the three-phase bars, the generator, the phase-failure relay and the
// power supply.
#include "components/setup/ElementsSetup.h"

#include "model/Element.h"
#include "model/LabelInside.h"
#include "model/Node.h"

namespace {
constexpr DIRECTION TOP = DIRECTION::TOP, BOTTOM = DIRECTION::BOTTOM;
constexpr NATURE SOURCE = NATURE::SOURCE;
// The terminals of the three-phase bars: L3 is the leftmost at R0, then L2,
// L1 and, on the bar with neutral, N.
constexpr TerminalSpot kPhases[] = {
    {"L3", TOP, 25, -5, SOURCE, VALUE::L3},
    {"L2", TOP, 85, -5, SOURCE, VALUE::L2},
    {"L1", TOP, 145, -5, SOURCE, VALUE::L1},
    {"N", TOP, 205, -5, SOURCE, VALUE::N},
};
} // namespace

void ElementsSetup::setupArrow(Element* e)
{
    if (!e)
        return;
    e->buildType = BUILD_TYPE::NUMBER;
    setSize(e, 60, 120);
    e->sizeTag = 16;
    e->sizeComment = 16;
    e->ofsComment = 18;
    setTagAnchors(e, {25, 45, 75, 25, 25, 75, 45, 25});
    Node* n = addTerminal(e, QString(), DIRECTION::TOP, NATURE::CONTACT, 25, -5);
    n->isTagVisible = false;
    // After sizeTag, so the tag is rendered at the arrow's size.
    e->setTag(QStringLiteral("-REF"));
    setSymbolOrigin(e, 0);
}

void ElementsSetup::buildSourceShape(Element* e, double width, std::span<const TerminalSpot> terminals,
                                     std::span<const LabelSpot> labels, double pX)
{
    setSize(e, width, 120);
    setDefaultTagAnchors(e);
    addTerminals(e, terminals);
    addLabels(e, labels);
    setSymbolOrigin(e, pX);
}

void ElementsSetup::buildThreePhaseShape(Element* e, int terminals, double pX)
{
    const std::span<const TerminalSpot> used = std::span(kPhases).first(static_cast<std::size_t>(terminals));
    const double width = 60.0 * terminals;
    buildSourceShape(e, width, used, {}, pX);
    // Each terminal's name is written under it, upright in every rotation.
    for (const TerminalSpot& t : used) {
        const double cx = t.x0 + 5;
        addLabel(e, QString::fromLatin1(t.name), 24, {"", 0, cx + 1, 109, 21, cx + 9, width - cx + 1, 28, 101, width - cx + 9});
    }
}

void ElementsSetup::setupSingleSource(Element* e, const QString& label, VALUE value, double labelSize)
{
    if (!e)
        return;
    e->isMultiTags = false;
    buildSourceShape(e, 60, {}, {}, 0);
    // The supply's name is its terminal's and is drawn in its circle.
    addTerminal(e, label, TOP, SOURCE, 25, -5)->value = value;
    addLabel(e, label, labelSize, {"", 0, 30, 109, 21, 38, 31, 28, 101, 38});
}

void ElementsSetup::setupGroundSource(Element* e, VALUE value)
{
    if (!e)
        return;
    e->isMultiTags = false;
    const TerminalSpot terminal[] = {{"", TOP, 25, -5, SOURCE, value}};
    buildSourceShape(e, 60, terminal, {}, 0);
}

void ElementsSetup::setupThreePhaseSource(Element* e)
{
    if (e)
        buildThreePhaseShape(e, 3, 60);
}

void ElementsSetup::setupThreePhaseNSource(Element* e)
{
    if (e)
        buildThreePhaseShape(e, 4, 0);
}

void ElementsSetup::setupGenerator(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    e->buildType = buildType;
    setSize(e, 240, 240);
    setTagAnchors(e, kTurnedOutAnchors);
    // The outputs L3, L2, L1 and N (its centre the frame's top right corner)
    // carry nothing until the generator runs.
    static constexpr TerminalSpot kTerminals[] = {
        {"L3", TOP, 55, -5},
        {"L2", TOP, 115, -5},
        {"L1", TOP, 175, -5},
        {"N", TOP, 235, -5},
        {"C1", BOTTOM, 55, 235, SOURCE},
        {"C2", BOTTOM, 115, 235, NATURE::C2},
        {"PE", BOTTOM, 175, 235},
    };
    addTerminals(e, kTerminals);
    static constexpr LabelSpot kLabel[] = {{"GS3~", 30, 122, 130, 122, 130, 122, 130, 122, 130}};
    addLabels(e, kLabel);
    e->positionSwitch = POSITION_SWITCH::ON;
    e->defaultPos = POSITION_SWITCH::ON;
    e->setPosition(POSITION_SWITCH::ON);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 60);
}

void ElementsSetup::setupPhaseFailure(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    // The relay has exactly the three terminals below. Terminals made before
    // are taken off whatever joins them first, so nothing keeps pointing at them.
    for (const auto& n : e->nodeList)
        n->remove();
    e->nodeList.clear();
    e->buildType = buildType;
    setSize(e, 240, 120);
    setDefaultTagAnchors(e);
    e->isMultiTags = true;
    static constexpr TerminalSpot kTerminals[] = {
        {"L1", TOP, 55, -5, NATURE::MOTOR_L1},
        {"L2", TOP, 115, -5, NATURE::MOTOR_L2},
        {"L3", TOP, 175, -5, NATURE::MOTOR_L3},
    };
    addTerminals(e, kTerminals);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 60);
}

void ElementsSetup::setupPowerSupply(Element* e, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    if (!e)
        return;
    e->buildType = buildType;
    setSize(e, 300, 240);
    setDefaultTagAnchors(e);
    constexpr NATURE FEED = NATURE::POWER_SUPPLY;
    static constexpr TerminalSpot kTerminals[] = {
        {"LV", TOP, 55, -5, FEED},  {"+", BOTTOM, 55, 235},  {"C", TOP, 115, -5, FEED}, {"+", BOTTOM, 115, 235},
        {"HV", TOP, 175, -5, FEED}, {"-", BOTTOM, 175, 235}, {"PE", TOP, 235, -5},      {"-", BOTTOM, 235, 235},
    };
    addTerminals(e, kTerminals);
    static constexpr LabelSpot kLabels[] = {
        {"~", 80, 90, 120, 150, 120, 210, 170, 90, 240},
        {"=", 80, 210, 170, 90, 240, 90, 120, 150, 120},
    };
    addLabels(e, kLabels);
    // The supply has no terminal numbering: a table only resets the index.
    if (table)
        e->index0Terminals = 0;
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 90);
}
