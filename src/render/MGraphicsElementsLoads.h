#pragma once

// Internal to the symbol library: the static outlines that the component
// builders and the palette icons share, so an icon is exactly the symbol.

#include <QPainterPath>

namespace MGraphicsElements::detail {

enum class MotorOutline { SinglePhase, ThreePhase, SixTerminal };

QPainterPath lampOutline(double x, double y, bool flashing);
QPainterPath ringOutline(double x, double y);
QPainterPath buzzerOutline(double x, double y);
QPainterPath sirenOutline(double x, double y);
QPainterPath overloadOutline(int poles, double x, double y);
QPainterPath phaseFailureOutline(double x, double y);
QPainterPath motorOutline(MotorOutline kind, double x, double y);
QPainterPath motorDCOutline(double x, double y);
QPainterPath generatorOutline(double x, double y);

} // namespace MGraphicsElements::detail
