// Motor shapes: direct current, three-phase with three or six terminals, and
// single-phase. The motor rules reach the terminals by their position in
// nodeList, so the creation orders below are binding.
#include "components/setup/ElementsSetup.h"

#include "components/BaseMotor.h"
#include "model/Element.h"
#include "model/Node.h"

namespace {

constexpr double kSide = 240;
constexpr double kOriginX = 60;

// Tag anchors of the three-phase and single-phase frames: 10 units further
// out than the defaults when turned by 180 or 270 degrees.
void setMotorTagAnchors(Element* e)
{
    e->tag0X = 0;
    e->tag0Y = 120;
    e->tag90X = 120;
    e->tag90Y = 0;
    e->tag180X = -10;
    e->tag180Y = 120;
    e->tag270X = 120;
    e->tag270Y = -10;
}

// An inside label that keeps its place in every rotation.
void addFixedLabel(Element* e, const QString& text, double x, double y, double size)
{
    e->labelInsides.push_back(LabelInside::initWithPositions(text, x, y, x, y, x, y, x, y, size));
}

void setMotorType(Element* e, MOTOR_TYPE type)
{
    if (auto* motor = as<BaseMotor>(e))
        motor->motorType = type;
}

QString secondLabel(MOTOR_TYPE type)
{
    switch (type) {
    case MOTOR_TYPE::STAR_DELTA: return QStringLiteral("Star/Delta");
    case MOTOR_TYPE::TWO_SPEED_SEPARATED_COILS: return QStringLiteral("Two Speeds");
    case MOTOR_TYPE::DHALANDER: return QStringLiteral("Dhalander");
    default: return {};
    }
}

} // namespace

void ElementsSetup::setupMotorDC(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    e->buildType = buildType;
    setSize(e, kSide, kSide);
    setDefaultTagAnchors(e);
    addTerminal(e, QStringLiteral("A1"), DIRECTION::TOP, NATURE::MOTOR_L1, 115, -5);
    addTerminal(e, QStringLiteral("A2"), DIRECTION::BOTTOM, NATURE::MOTOR_L2, 115, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 175, 235);
    // M over a line and a dotted line.
    addFixedLabel(e, QStringLiteral("M"), 121, 125, 30);
    addFixedLabel(e, QStringLiteral("___"), 121, 135, 30);
    addFixedLabel(e, QStringLiteral("...."), 121, 145, 30);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, kOriginX);
}

void ElementsSetup::setupMotorSixTerminal(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    if (!e)
        return;
    setMotorType(e, motorType);
    e->buildType = buildType;
    setSize(e, kSide, kSide);
    setMotorTagAnchors(e);
    // Star/delta puts W2, U2, V2 under U1, V1, W1, so that delta joins the
    // terminals straight down; the other windings have U2, V2, W2 there.
    const bool starDelta = motorType == MOTOR_TYPE::STAR_DELTA;
    addTerminal(e, QStringLiteral("U1"), DIRECTION::TOP, NATURE::MOTOR_L1, 55, -5);
    addTerminal(e, QStringLiteral("V1"), DIRECTION::TOP, NATURE::MOTOR_L2, 115, -5);
    addTerminal(e, QStringLiteral("W1"), DIRECTION::TOP, NATURE::MOTOR_L3, 175, -5);
    addTerminal(e, starDelta ? QStringLiteral("W2") : QStringLiteral("U2"), DIRECTION::BOTTOM, NATURE::MOTOR_L1, 55, 235);
    addTerminal(e, starDelta ? QStringLiteral("U2") : QStringLiteral("V2"), DIRECTION::BOTTOM, NATURE::MOTOR_L2, 115, 235);
    addTerminal(e, starDelta ? QStringLiteral("V2") : QStringLiteral("W2"), DIRECTION::BOTTOM, NATURE::MOTOR_L3, 175, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 235, 235);
    addFixedLabel(e, QStringLiteral("M3~"), 122, 100, 30);
    addFixedLabel(e, secondLabel(motorType), 122, 140, 25);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, kOriginX);
}

void ElementsSetup::setupMotorThreePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    if (!e)
        return;
    setMotorType(e, motorType);
    e->buildType = buildType;
    setSize(e, kSide, kSide);
    setMotorTagAnchors(e);
    addTerminal(e, QStringLiteral("U1"), DIRECTION::TOP, NATURE::MOTOR_L1, 55, -5);
    addTerminal(e, QStringLiteral("V1"), DIRECTION::TOP, NATURE::MOTOR_L2, 115, -5);
    addTerminal(e, QStringLiteral("W1"), DIRECTION::TOP, NATURE::MOTOR_L3, 175, -5);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 235, 235);
    addFixedLabel(e, QStringLiteral("M3~"), 122, 130, 30);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, kOriginX);
}

void ElementsSetup::setupMotorSinglePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    if (!e)
        return;
    setMotorType(e, motorType);
    e->buildType = buildType;
    setSize(e, kSide, kSide);
    setMotorTagAnchors(e);
    addTerminal(e, QStringLiteral("U1"), DIRECTION::TOP, NATURE::MOTOR_L1, 55, -5);
    addTerminal(e, QStringLiteral("V1"), DIRECTION::TOP, NATURE::MOTOR_L2, 175, -5);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 235, 235);
    addFixedLabel(e, QStringLiteral("M1~"), 122, 130, 30);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, kOriginX);
}
