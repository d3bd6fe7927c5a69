// Palette icons: symbol outlines for the kinds whose builders need a
// component, and larger drawings of the coils and three-phase sources.

#include "render/MGraphicsElements.h"
#include "render/MGraphicsElementsLoads.h"
#include "render/MGraphicsElementsSketch.h"

namespace MGraphicsElements {

using detail::Sketch;

namespace {

// The icon coil: body 80 (or wider) by 40 and leads over the full 120.
void iconCoilBody(Sketch& s, double left, double width)
{
    // Only the body's left edge and width vary; the leads stay at x = 0, so the body has to span
    // that x.
    s.rect(left, 40, width, 40);
    s.poly({{0, 0}, {0, 40}});
    s.poly({{0, 80}, {0, 120}});
}

void iconHatch(Sketch& s, int first, int last)
{
    // Both ends are included and the offsets count to the left: 20 to 39 gives twenty upright
    // lines from x = -20 to x = -39. A first above last draws nothing.
    for (int i = first; i <= last; ++i)
        s.poly({{double(-i), 40}, {double(-i), 80}});
}

QPainterPath iconSources(std::initializer_list<double> leads, double x, double y)
{
    Sketch s(x, y);
    // Each circle is centred under its lead at (k, 90) with radius 30, so leads 60 apart give
    // circles that just touch.
    for (double k : leads) {
        s.poly({{k, 0}, {k, 60}});
        s.circle(k - 30, 60, 60);
    }
    return s.path;
}

} // namespace

// The icons down to the DC motor call the same outline functions as the component builders, so a
// change to one of those outlines alters the palette and the circuit together.
QPainterPath iconGenerator3(double x, double y) { return detail::generatorOutline(x, y); }
QPainterPath iconPhaseFailure(double x, double y) { return detail::phaseFailureOutline(x, y); }
QPainterPath iconLamp(double x, double y) { return detail::lampOutline(x, y, false); }
QPainterPath iconFlashingLamp(double x, double y) { return detail::lampOutline(x, y, true); }
QPainterPath iconRing(double x, double y) { return detail::ringOutline(x, y); }
QPainterPath iconBuzzer(double x, double y) { return detail::buzzerOutline(x, y); }
QPainterPath iconSiren(double x, double y) { return detail::sirenOutline(x, y); }
QPainterPath iconOverloadRelay1(double x, double y) { return detail::overloadOutline(1, x, y); }
QPainterPath iconOverloadRelay2(double x, double y) { return detail::overloadOutline(2, x, y); }
QPainterPath iconOverloadRelay3(double x, double y) { return detail::overloadOutline(3, x, y); }
QPainterPath iconMotor1ph(double x, double y) { return detail::motorOutline(detail::MotorOutline::SinglePhase, x, y); }
QPainterPath iconMotor3ph(double x, double y) { return detail::motorOutline(detail::MotorOutline::ThreePhase, x, y); }
QPainterPath iconMotor3ph_6p(double x, double y)
{
    return detail::motorOutline(detail::MotorOutline::SixTerminal, x, y);
}
QPainterPath iconMotorDC(double x, double y) { return detail::motorDCOutline(x, y); }

QPainterPath iconSourceL1L2L3(double x, double y) { return iconSources({0, 60, 120}, x, y); }
// The origin is the left-most lead here, whereas pathSourceL1L2L3N is centred on its origin; the
// two cannot be swapped without moving x by 90.
QPainterPath iconSourceL1L2L3N(double x, double y) { return iconSources({0, 60, 120, 180}, x, y); }

QPainterPath iconSolenoidCoil(double x, double y)
{
    // The leads are drawn here because they run from 5 to 40 and from 80 to 115, shorter than
    // those of iconCoilBody.
    Sketch s(x, y);
    s.rect(-40, 40, 80, 40);
    s.poly({{0, 5}, {0, 40}});
    s.poly({{0, 80}, {0, 115}});
    // One stroke draws the link to the body and two triangles that meet tip to tip at (60, 60).
    s.poly({{40, 60}, {60, 60}, {70, 40}, {50, 40}, {70, 80}, {50, 80}, {60, 60}});
    return s.path;
}

QPainterPath iconCoilImpulse(double x, double y)
{
    Sketch s(x, y);
    s.poly({{30, 50}, {0, 50}, {0, 70}, {-30, 70}});
    iconCoilBody(s, -40, 80);
    return s.path;
}

QPainterPath iconCoilFlasher(double x, double y)
{
    Sketch s(x, y);
    // The pulse is centred in the strip between the body's left edge at -40 and the divider at
    // -20.
    s.poly({{-27, 50}, {-27, 55}, {-33, 55}, {-33, 65}, {-27, 65}, {-27, 70}});
    s.poly({{-20, 40}, {-20, 80}});
    iconCoilBody(s, -40, 80);
    return s.path;
}

QPainterPath iconCoilDelayOn(double x, double y)
{
    Sketch s(x, y);
    s.poly({{-40, 40}, {-20, 80}});
    s.poly({{-20, 40}, {-40, 80}});
    s.poly({{-20, 40}, {-20, 80}});
    iconCoilBody(s, -40, 80);
    return s.path;
}

QPainterPath iconCoilDelayOff(double x, double y)
{
    Sketch s(x, y);
    // The hatch stops at 39 because the body's own edge is the line at -40.
    iconHatch(s, 20, 39);
    s.poly({{-20, 40}, {-20, 80}});
    iconCoilBody(s, -40, 80);
    return s.path;
}

QPainterPath iconCoilDelayOnOff(double x, double y)
{
    Sketch s(x, y);
    s.poly({{-30, 40}, {-10, 80}});
    s.poly({{-10, 40}, {-30, 80}});
    s.poly({{-10, 40}, {-10, 80}});
    iconHatch(s, 30, 49);
    // The body is 100 wide to hold two strips side by side: the hatch from -49 to -30 and the
    // cross from -30 to -10.
    iconCoilBody(s, -50, 100);
    return s.path;
}

} // namespace MGraphicsElements
