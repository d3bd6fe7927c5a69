// Arrow and supply shapes: the off-page arrows, the one-terminal supply
// points, the three-phase bars, the generator, the phase-failure relay and the
// power supply.
#include "components/setup/ElementsSetup.h"

#include "model/Element.h"
#include "model/LabelInside.h"
#include "model/Node.h"

namespace {

const QString kNoName;

struct Label {
    const char* text;
    double size;
    double x0, y0, x90, y90, x180, y180, x270, y270;
};

// Inside labels stay upright, so each gives its own position per rotation.
void addLabel(Element* e, const QString& text, double size, const Label& at)
{
    e->labelInsides.push_back(
        LabelInside::initWithPositions(text, at.x0, at.y0, at.x90, at.y90, at.x180, at.y180, at.x270, at.y270, size));
}

void addLabel(Element* e, const Label& l) { addLabel(e, QString::fromLatin1(l.text), l.size, l); }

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
    e->tag0X = 25;
    e->tag0Y = 45;
    e->tag90X = 75;
    e->tag90Y = 25;
    e->tag180X = 25;
    e->tag180Y = 75;
    e->tag270X = 45;
    e->tag270Y = 25;
    Node* n = addTerminal(e, kNoName, DIRECTION::TOP, NATURE::CONTACT, 25, -5);
    n->isTagVisible = false;
    // After sizeTag, so the tag is rendered at the arrow's size.
    e->setTag(QStringLiteral("-REF"));
    setSymbolOrigin(e, 0);
}

void ElementsSetup::setupSingleSource(Element* e, const QString& label, VALUE value, double labelSize)
{
    if (!e)
        return;
    setSize(e, 60, 120);
    setDefaultTagAnchors(e);
    e->isMultiTags = false;
    addTerminal(e, label, DIRECTION::TOP, NATURE::SOURCE, 25, -5)->value = value;
    addLabel(e, label, labelSize, {"", 0, 30, 109, 21, 38, 31, 28, 101, 38});
    setSymbolOrigin(e, 0);
}

void ElementsSetup::setupGroundSource(Element* e, VALUE value)
{
    if (!e)
        return;
    setSize(e, 60, 120);
    setDefaultTagAnchors(e);
    e->isMultiTags = false;
    addTerminal(e, kNoName, DIRECTION::TOP, NATURE::SOURCE, 25, -5)->value = value;
    setSymbolOrigin(e, 0);
}

void ElementsSetup::setupThreePhaseSource(Element* e)
{
    if (!e)
        return;
    setSize(e, 180, 120);
    setDefaultTagAnchors(e);
    // L3 is the leftmost terminal at R0, L1 the rightmost.
    Node* l3 = addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::SOURCE, 25, -5);
    Node* l2 = addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::SOURCE, 85, -5);
    Node* l1 = addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::SOURCE, 145, -5);
    l3->value = VALUE::L3;
    l2->value = VALUE::L2;
    l1->value = VALUE::L1;
    static constexpr Label labels[] = {
        {"L3", 24, 31, 109, 21, 39, 151, 28, 101, 159},
        {"L2", 24, 91, 109, 21, 99, 91, 28, 101, 99},
        {"L1", 24, 151, 109, 21, 159, 31, 28, 101, 39},
    };
    for (const Label& l : labels)
        addLabel(e, l);
    setSymbolOrigin(e, 60);
}

void ElementsSetup::setupThreePhaseNSource(Element* e)
{
    if (!e)
        return;
    setSize(e, 240, 120);
    setDefaultTagAnchors(e);
    Node* l3 = addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::SOURCE, 25, -5);
    Node* l2 = addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::SOURCE, 85, -5);
    Node* l1 = addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::SOURCE, 145, -5);
    Node* n = addTerminal(e, QStringLiteral("N"), DIRECTION::TOP, NATURE::SOURCE, 205, -5);
    l3->value = VALUE::L3;
    l2->value = VALUE::L2;
    l1->value = VALUE::L1;
    n->value = VALUE::N;
    static constexpr Label labels[] = {
        {"L3", 24, 31, 109, 21, 39, 211, 28, 101, 219},
        {"L2", 24, 91, 109, 21, 99, 151, 28, 101, 159},
        {"L1", 24, 151, 109, 21, 159, 91, 28, 101, 99},
        {"N", 24, 211, 109, 21, 219, 31, 28, 101, 39},
    };
    for (const Label& l : labels)
        addLabel(e, l);
    setSymbolOrigin(e, 0);
}

void ElementsSetup::setupGenerator(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    e->buildType = buildType;
    setSize(e, 240, 240);
    e->tag0X = 0;
    e->tag0Y = 120;
    e->tag90X = 120;
    e->tag90Y = 0;
    e->tag180X = -10;
    e->tag180Y = 120;
    e->tag270X = 120;
    e->tag270Y = -10;
    Node* outputs[] = {
        addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::CONTACT, 55, -5),
        addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::CONTACT, 115, -5),
        addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::CONTACT, 175, -5),
        // Its centre is the frame's top right corner.
        addTerminal(e, QStringLiteral("N"), DIRECTION::TOP, NATURE::CONTACT, 235, -5),
    };
    addTerminal(e, QStringLiteral("C1"), DIRECTION::BOTTOM, NATURE::SOURCE, 55, 235);
    addTerminal(e, QStringLiteral("C2"), DIRECTION::BOTTOM, NATURE::C2, 115, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 175, 235);
    addLabel(e, {"GS3~", 30, 122, 130, 122, 130, 122, 130, 122, 130});
    for (Node* out : outputs)
        out->value = VALUE::NONE;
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
    addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::MOTOR_L1, 55, -5);
    addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::MOTOR_L2, 115, -5);
    addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::MOTOR_L3, 175, -5);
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
    addTerminal(e, QStringLiteral("LV"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 55, -5);
    addTerminal(e, QStringLiteral("+"), DIRECTION::BOTTOM, NATURE::CONTACT, 55, 235);
    addTerminal(e, QStringLiteral("C"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 115, -5);
    addTerminal(e, QStringLiteral("+"), DIRECTION::BOTTOM, NATURE::CONTACT, 115, 235);
    addTerminal(e, QStringLiteral("HV"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 175, -5);
    addTerminal(e, QStringLiteral("-"), DIRECTION::BOTTOM, NATURE::CONTACT, 175, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::TOP, NATURE::CONTACT, 235, -5);
    addTerminal(e, QStringLiteral("-"), DIRECTION::BOTTOM, NATURE::CONTACT, 235, 235);
    addLabel(e, {"~", 80, 90, 120, 150, 120, 210, 170, 90, 240});
    addLabel(e, {"=", 80, 210, 170, 90, 240, 90, 120, 150, 120});
    // The supply has no terminal numbering: a table only resets the index.
    if (table)
        e->index0Terminals = 0;
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 90);
}
