// Switching poles, multi-pole devices, breakers and the three-position selector.

#include "render/MGraphicsElements.h"
#include "render/MGraphicsElementsSketch.h"

#include <numbers>

namespace MGraphicsElements {

using detail::Sketch;

namespace {

constexpr double pi = std::numbers::pi;

// Top lead and blade of a pole; actuated, the lead runs on into the blade.
void leadAndBlade(Sketch& s, bool actuated, double poleLength)
{
    // Both states end at (0, poleLength), so the parts below a pole join it whether it is open or
    // closed.
    if (actuated) {
        // One unbroken polyline: the sideways step to x = -3 sets the blade tip beside the lead,
        // so no gap shows.
        s.poly({{0, 5}, {0, 30}, {-3, 30}, {0, 90}, {0, poleLength}});
    } else {
        // Two figures leave a 30 unit gap between the end of the lead at (0, 30) and the blade tip
        // at (-30, 30).
        s.poly({{0, 5}, {0, 30}});
        s.poly({{-30, 30}, {0, 90}, {0, poleLength}});
    }
}

// The diagonals cross at (0, 30), where the top lead ends in both states, so no actuated flag is
// needed.
void breakerCross(Sketch& s)
{
    s.poly({{-5, 25}, {5, 35}});
    s.poly({{5, 25}, {-5, 35}});
}

// The magnetic trip box under the pole at offset p, with the lead on to the
// bottom terminal at y + 235.
void magneticBox(Sketch& s, double p)
{
    // The box spans y 120 to 180, so the pole above must be drawn with length 120 to meet its top
    // edge. At the 60 unit pole pitch, neighbouring boxes share a side.
    s.rect(p - 30, 120, 60, 60);
    s.poly({{p - 20, 130}, {p - 20, 170}});
    s.poly({{p - 10, 130}, {p + 20, 150}, {p - 10, 170}});
    s.poly({{p, 180}, {p, 235}});
}

// Trip block left of a breaker pole; it moves with the blade, but its links
// end on the left edge of the units below the first pole.
void tripBlock(Sketch& s, bool actuated, bool thermalLink)
{
    const double d = actuated ? actuatorShift : 0;
    s.rect(d - 90, 45, 30, 30);
    // Only the block end is shifted by d; the link always stops at x = -30, y = 150, the middle of
    // the left side of the first magnetic box.
    s.poly({{d - 75, 45}, {d - 75, 150}, {-30, 150}});
    // The second link reaches y = 210, the middle of a thermal box spanning y 180 to 240.
    if (thermalLink)
        s.poly({{d - 75, 150}, {d - 75, 210}, {-30, 210}});
    // With d = 0 the rod starts at (-15, 60), the midpoint of the open blade from (-30, 30) to (0,
    // 90).
    s.poly({{d - 15, 60}, {d - 110, 60}});
    s.poly({{d - 110, 45}, {d - 110, 75}});
}

// Expects a count of 2, 3 or 4, since every other count would get the four-pole linkage. Poles
// stand 60 units apart, with the first at x.
QPainterPath poles(int count, bool actuated, CONTACT_TYPE type, bool neutral, double x, double y)
{
    Sketch s(x, y);
    // The path builders return absolute coordinates and append adds no offset, so x and y are
    // passed on in full here and in the builders below.
    s.append(pathPole(actuated, type, x, y, 120));
    if (count == 2)
        s.append(pathLinkage(6, actuated, x, y, link2PoleOff, link2PoleOn, linkDash));
    else if (count == 3)
        s.append(pathLinkage(12, actuated, x, y, link3PoleOff, link3PoleOn, linkDash));
    else
        s.append(pathLinkage(18, actuated, x, y, link4PoleOff, link4PoleOn, linkDash));
    if (type != CONTACT_TYPE::DEFAULT)
        s.append(pathActuator(0, type, false, true, actuated, x, y));
    for (int k = 1; k < count; ++k) {
        // A neutral always takes the last place and is drawn as an isolator whatever the type:
        // with four poles that is k = 3, at x + 180.
        const bool last = k == count - 1;
        s.append(pathPole(actuated, last && neutral ? CONTACT_TYPE::ISOLATOR : type, x + 60 * k, y, 120));
    }
    return s.path;
}

} // namespace

// Draws the mark of the type first, then the shared lead and blade. Only the contactor returns
// early, because its blade differs. The poleLength sets how far the line runs on below the blade's
// foot at y = 90.
QPainterPath pathPole(bool actuated, CONTACT_TYPE type, double x, double y, double poleLength)
{
    Sketch s(x, y);
    switch (type) {
    case CONTACT_TYPE::CONTACTOR:
        // The lead ends in a half circle bulging left of (0, 30).
        s.poly({{0, 5}, {0, 36}});
        // The angle grows from pi / 2 through pi, so the arc starts at (0, 36), exactly where the
        // lead stopped, and ends at (0, 24).
        s.arc(0, 30, 6, pi / 2, -pi / 2);
        if (actuated)
            s.poly({{-3, 28}, {0, 90}, {0, poleLength}});
        else
            s.poly({{-30, 30}, {0, 90}, {0, poleLength}});
        return s.path;
    case CONTACT_TYPE::FUSE: s.append(pathFuseBlade(actuated, x, y)); break;
    case CONTACT_TYPE::BREAKER: breakerCross(s); break;
    case CONTACT_TYPE::MTBREAKER:
        breakerCross(s);
        s.append(pathThermalMagneticTrip(actuated, x, y));
        break;
    case CONTACT_TYPE::MBREAKER:
        breakerCross(s);
        s.append(pathMagneticTrip(actuated, x, y));
        break;
    case CONTACT_TYPE::ISOLATOR: s.poly({{-10, 30}, {10, 30}}); break;
    default: break;
    }
    leadAndBlade(s, actuated, poleLength);
    return s.path;
}

// The body is centred on the blade in both states: its corners average to (-15, 60) when open and
// (-1.5, 60) when actuated, the blade's midpoints.
QPainterPath pathFuseBlade(bool actuated, double x, double y)
{
    Sketch s(x, y);
    s.poly({{-10, 30}, {10, 30}});
    // The fuse body along the blade.
    if (actuated)
        s.closed({{-13, 36}, {7, 34}, {10, 84}, {-10, 86}});
    else
        s.closed({{-35, 45}, {-15, 35}, {5, 75}, {-15, 85}});
    leadAndBlade(s, actuated, 120);
    return s.path;
}

QPainterPath pathThermalMagneticTrip(bool actuated, double x, double y)
{
    Sketch s(x, y);
    tripBlock(s, actuated, true);
    return s.path;
}

QPainterPath pathMagneticTrip(bool actuated, double x, double y)
{
    Sketch s(x, y);
    tripBlock(s, actuated, false);
    return s.path;
}

QPainterPath pathPoles2(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y)
{
    return poles(2, actuated, type, neutral, x, y);
}

QPainterPath pathPoles3(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y)
{
    return poles(3, actuated, type, neutral, x, y);
}

QPainterPath pathPoles4(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y)
{
    return poles(4, actuated, type, neutral, x, y);
}

QPainterPath pathMBreaker1(bool actuated, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    magneticBox(s, 0);
    return s.path;
}

// The trip block stands left of the first pole and serves the whole device, so only that pole is
// an MBREAKER; the others carry just the cross.
QPainterPath pathMBreaker2(bool actuated, bool neutral, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    s.append(pathLinkage(6, actuated, x, y, link2PoleOff, link2PoleOn, linkDash));
    magneticBox(s, 0);
    s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + 60, y, 120));
    // A neutral has no trip box; a plain line covers the same stretch, so all bottom terminals end
    // at y + 235.
    if (neutral)
        s.poly({{60, 120}, {60, 235}});
    else
        magneticBox(s, 60);
    return s.path;
}

QPainterPath pathMBreaker3(bool actuated, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    s.append(pathLinkage(12, actuated, x, y, link3PoleOff, link3PoleOn, linkDash));
    magneticBox(s, 0);
    for (double p : {60.0, 120.0}) {
        s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + p, y, 120));
        magneticBox(s, p);
    }
    return s.path;
}

QPainterPath pathMBreaker4(bool actuated, bool neutral, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    s.append(pathLinkage(18, actuated, x, y, link4PoleOff, link4PoleOn, linkDash));
    magneticBox(s, 0);
    for (double p : {60.0, 120.0}) {
        s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + p, y, 120));
        magneticBox(s, p);
    }
    s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + 180, y, 120));
    if (neutral)
        s.poly({{180, 120}, {180, 235}});
    else
        magneticBox(s, 180);
    return s.path;
}

// The size scales only the box and the end point. The heater line has fixed offsets and reaches
// from top to bottom edge at size 60, which pathThermalTrip uses.
QPainterPath pathThermalElement(double x, double y, double size)
{
    Sketch s(x, y);
    s.rect(0, 0, size, size);
    s.poly({{30, 0}, {30, 15}, {50, 15}, {50, 45}, {30, 45}, {30, 60}});
    s.moveTo(30, size);
    return s.path;
}

// The origin is the top left corner of the box, not the pole's axis, so callers pass the pole's x
// minus 30. Placed at y + 120, the magnetic box spans 120 to 180, the thermal one 180 to 240, and
// the lead ends at 295.
QPainterPath pathThermalTrip(double x, double y)
{
    Sketch s(x, y);
    s.rect(0, 0, 60, 60);
    s.poly({{10, 10}, {10, 50}});
    s.poly({{20, 10}, {50, 30}, {20, 50}});
    s.append(pathThermalElement(x, y + 60, 60));
    s.poly({{30, 120}, {30, 175}});
    return s.path;
}

QPainterPath pathMTBreaker2(bool actuated, bool neutral, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    s.append(pathLinkage(6, actuated, x, y, linkMT2Off, linkMT2On, linkDash));
    s.append(pathThermalTrip(x - 30, y + 120));
    s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + 60, y, 120));
    // The neutral's line runs to 295, level with the leads under the trip units.
    if (neutral)
        s.poly({{60, 120}, {60, 295}});
    else
        s.append(pathThermalTrip(x + 30, y + 120));
    return s.path;
}

QPainterPath pathMTBreaker3(bool actuated, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 120));
    s.append(pathLinkage(12, actuated, x, y, link3PoleOff, link3PoleOn, linkDash));
    s.append(pathThermalTrip(x - 30, y + 120));
    for (double p : {60.0, 120.0}) {
        s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + p, y, 120));
        s.append(pathThermalTrip(x + p - 30, y + 120));
    }
    return s.path;
}

QPainterPath pathMTBreaker4(bool actuated, bool neutral, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MTBREAKER, x, y, 120));
    s.append(pathLinkage(18, actuated, x, y, link4PoleOff, link4PoleOn, linkDash));
    s.append(pathThermalTrip(x - 30, y + 120));
    for (double p : {60.0, 120.0}) {
        s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + p, y, 120));
        s.append(pathThermalTrip(x + p - 30, y + 120));
    }
    s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + 180, y, 120));
    // The fourth pole is at 180, so its trip unit starts at 180 - 30 = 150.
    if (neutral)
        s.poly({{180, 120}, {180, 295}});
    else
        s.append(pathThermalTrip(x + 150, y + 120));
    return s.path;
}

// The neutral flag does not change the drawing.
QPainterPath pathDBreaker2(bool actuated, bool /*neutral*/, double x, double y)
{
    Sketch s(x, y);
    // Length 235 takes the pole through the ring, which spans y 130 to 170, down to the bottom
    // terminal.
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 235));
    s.ellipse(-30, 130, 120, 40);
    s.append(pathLinkage(6, actuated, x, y, link2PoleOff, link2PoleOn, linkDash));
    s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + 60, y, 235));
    return s.path;
}

QPainterPath pathDBreaker4(bool actuated, bool /*neutral*/, double x, double y)
{
    Sketch s(x, y);
    s.append(pathPole(actuated, CONTACT_TYPE::MBREAKER, x, y, 235));
    // The ring runs from x = -30 to 210, leaving 30 units outside the first and last poles.
    s.ellipse(-30, 130, 240, 40);
    s.append(pathLinkage(18, actuated, x, y, link4PoleOff, link4PoleOn, linkDash));
    for (double p : {60.0, 120.0, 180.0})
        s.append(pathPole(actuated, CONTACT_TYPE::BREAKER, x + p, y, 235));
    return s.path;
}

QPainterPath pathSelectorActuator(double x, double y, double rodLength)
{
    Sketch s(x, y);
    // The right end lies at rodLength - 15, so the caller picks a length that makes the rod touch
    // the blade at y = 60.
    s.poly({{rodLength - 15, 60}, {-50, 60}});
    s.poly({{-42, 45}, {-50, 45}, {-50, 75}, {-58, 75}});
    return s.path;
}

// Groups of one, two and three strokes begin at 0, 24 and 48, the same step by which the actuator
// moves between positions.
QPainterPath pathSelectorMarks(double x, double y)
{
    Sketch s(x, y);
    for (double k : {0.0, 24.0, 29.0, 48.0, 53.0, 58.0})
        s.poly({{k, 0}, {k, 15}});
    return s.path;
}

// Keeps the 24 unit spacing, but the middle group is a narrow box for zero and the last has two
// strokes.
QPainterPath pathSelectorMarksWithZero(double x, double y)
{
    Sketch s(x, y);
    s.poly({{0, 0}, {0, 15}});
    s.rect(24, 1, 7, 14);
    for (double k : {48.0, 53.0})
        s.poly({{k, 0}, {k, 15}});
    return s.path;
}

QPainterPath pathSwitchC_3P(POSITION_SWITCH position, bool hasZero, double x, double y)
{
    // Which of the three drawn positions (0 left, 1 middle, 2 right).
    int drawn = -1;
    // With a zero the order is I, O, II, otherwise I, II, III. A position outside that order
    // leaves drawn at -1: marks and contacts appear without blade or actuator.
    if (position == POSITION_SWITCH::I)
        drawn = 0;
    else if (position == (hasZero ? POSITION_SWITCH::O : POSITION_SWITCH::II))
        drawn = 1;
    else if (position == (hasZero ? POSITION_SWITCH::II : POSITION_SWITCH::III))
        drawn = 2;

    Sketch s(x, y);
    switch (drawn) {
    case 0:
        // The blade crosses y = 60 at about x = 34.6, and the rod ends at 50 - 15 = 35.
        s.poly({{60, 5}, {60, 30}, {5, 95}});
        s.append(pathSelectorActuator(x, y, 50));
        break;
    case 1:
        s.poly({{60, 5}, {60, 95}});
        // Shifting by 24 puts the handle at -50 + 24 = -26, under the second mark group, which
        // starts at the same x.
        s.append(pathSelectorActuator(x + 24, y, 52));
        break;
    case 2:
        s.poly({{60, 5}, {60, 30}, {115, 95}});
        // The rod ends at 48 + 52 - 15 = 85, where the right-leaning blade passes y = 60.
        s.append(pathSelectorActuator(x + 48, y, 52));
        break;
    default: break;
    }
    s.append(hasZero ? pathSelectorMarksWithZero(x - 50, y + 20) : pathSelectorMarks(x - 50, y + 20));
    s.poly({{0, 115}, {0, 90}, {15, 90}});
    // With a zero position the middle bar is a stop without a terminal.
    if (!hasZero)
        s.poly({{60, 115}, {60, 90}});
    // Drawn in both variants, so the upright blade always has a bar to meet at y = 90.
    s.poly({{52, 90}, {68, 90}});
    s.poly({{120, 115}, {120, 90}, {105, 90}});
    return s.path;
}

} // namespace MGraphicsElements
