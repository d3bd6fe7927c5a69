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
constexpr DIRECTION TOP = DIRECTION::TOP, BOTTOM = DIRECTION::BOTTOM;
constexpr NATURE L1 = NATURE::MOTOR_L1, L2 = NATURE::MOTOR_L2, L3 = NATURE::MOTOR_L3;

// An inside label that keeps its place in every rotation.
constexpr LabelSpot fixedLabel(const char* text, double x, double y, double size)
{
    return {text, size, x, y, x, y, x, y, x, y};
}

const char* secondLabel(MOTOR_TYPE type)
{
    switch (type) {
    case MOTOR_TYPE::STAR_DELTA: return "Star/Delta";
    case MOTOR_TYPE::TWO_SPEED_SEPARATED_COILS: return "Two Speeds";
    case MOTOR_TYPE::DHALANDER: return "Dhalander";
    default: return "";
    }
}

} // namespace

void ElementsSetup::buildMotorShape(Element* e, std::optional<MOTOR_TYPE> motorType, BUILD_TYPE buildType,
                                    const TagList& tags, const TagAnchors& anchors,
                                    std::span<const TerminalSpot> terminals, std::span<const LabelSpot> labels)
{
    if (!e)
        return;
    if (auto* motor = as<BaseMotor>(e); motor && motorType)
        motor->motorType = *motorType;
    e->buildType = buildType;
    setSize(e, kSide, kSide);
    setTagAnchors(e, anchors);
    addTerminals(e, terminals);
    addLabels(e, labels);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, kOriginX);
}

void ElementsSetup::setupMotorDC(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    static constexpr TerminalSpot kTerminals[] = {
        {"A1", TOP, 115, -5, L1}, {"A2", BOTTOM, 115, 235, L2}, {"PE", BOTTOM, 175, 235}};
    // M over a line and a dotted line.
    static constexpr LabelSpot kLabels[] = {fixedLabel("M", 121, 125, 30), fixedLabel("___", 121, 135, 30),
                                            fixedLabel("....", 121, 145, 30)};
    const double half = kSide / 2;
    const TagAnchors defaults{0, half, half, 0, 0, half, half, 0};
    buildMotorShape(e, std::nullopt, buildType, tags, defaults, kTerminals, kLabels);
}

void ElementsSetup::setupMotorSixTerminal(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    // Star/delta puts W2, U2, V2 under U1, V1, W1, so that delta joins the
    // terminals straight down; the other windings have U2, V2, W2 there.
    const bool starDelta = motorType == MOTOR_TYPE::STAR_DELTA;
    const TerminalSpot terminals[] = {
        {"U1", TOP, 55, -5, L1},
        {"V1", TOP, 115, -5, L2},
        {"W1", TOP, 175, -5, L3},
        {starDelta ? "W2" : "U2", BOTTOM, 55, 235, L1},
        {starDelta ? "U2" : "V2", BOTTOM, 115, 235, L2},
        {starDelta ? "V2" : "W2", BOTTOM, 175, 235, L3},
        {"PE", BOTTOM, 235, 235},
    };
    const LabelSpot labels[] = {fixedLabel("M3~", 122, 100, 30), fixedLabel(secondLabel(motorType), 122, 140, 25)};
    buildMotorShape(e, motorType, buildType, tags, kTurnedOutAnchors, terminals, labels);
}

void ElementsSetup::setupMotorThreePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    static constexpr TerminalSpot kTerminals[] = {
        {"U1", TOP, 55, -5, L1}, {"V1", TOP, 115, -5, L2}, {"W1", TOP, 175, -5, L3}, {"PE", BOTTOM, 235, 235}};
    static constexpr LabelSpot kLabels[] = {fixedLabel("M3~", 122, 130, 30)};
    buildMotorShape(e, motorType, buildType, tags, kTurnedOutAnchors, kTerminals, kLabels);
}

void ElementsSetup::setupMotorSinglePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType)
{
    static constexpr TerminalSpot kTerminals[] = {
        {"U1", TOP, 55, -5, L1}, {"V1", TOP, 175, -5, L2}, {"PE", BOTTOM, 235, 235}};
    static constexpr LabelSpot kLabels[] = {fixedLabel("M1~", 122, 130, 30)};
    buildMotorShape(e, motorType, buildType, tags, kTurnedOutAnchors, kTerminals, kLabels);
}
