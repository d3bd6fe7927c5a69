// Actuator glyphs, linkage and contact symbols.

#include "render/MGraphicsElements.h"
#include "render/MGraphicsElementsSketch.h"

#include <numbers>

namespace MGraphicsElements {

using detail::Sketch;

namespace {

constexpr double pi = std::numbers::pi;

// How far a glyph moves towards the blade when the contact is actuated.
double glyphShift(bool changeOver, bool actuated)
{
    // Both shifts approximate how far the blade travels at the rod height, y = 60. A change-over
    // blade crosses there at about x = -11.5 and then +11.5, roughly 24 apart; an NC blade goes
    // from about 12.9 to 25.4, roughly 12.
    if (!actuated)
        return 0;
    return changeOver ? actuatorShiftCO : actuatorShift;
}

// The timer glyphs: a blade that rests leaning left (makeBlade) always moves
// by the plain shift, and the two rods start a few units apart depending on
// how the blade meets them.
struct TimerRods {
    double b;  // glyph shift
    double k1; // rod start at y + 56, from b + offset
    double k2; // rod start at y + 64, from b + offset
};

// The rod starts follow the slope of the blade at y = 56 and y = 64. An actuated NC contact passes
// offset 29, so its rods start at 12 + 29 - 12 = 29 and 12 + 29 - 19 = 22, where the blade from
// (55, 25) to (0, 90) has x of about 28.8 and 22.
TimerRods timerRods(bool changeOver, bool makeBlade, bool actuated)
{
    // At rest changeOver is not consulted: the NC and the change-over blade both run down to the
    // left, so one pair of starts fits both.
    if (!actuated)
        return makeBlade ? TimerRods{0, -16, -14} : TimerRods{0, -14, -17};
    if (makeBlade)
        return {actuatorShift, -14, -14};
    return changeOver ? TimerRods{actuatorShiftCO, -17, -14} : TimerRods{actuatorShift, -12, -19};
}

void timerRodsTo(Sketch& s, const TimerRods& t, int offset, double end)
{
    // `end` must already contain the glyph shift; `offset` moves only the starting points, so a
    // larger offset lengthens the rods without moving the rest of the glyph.
    s.poly({{t.b + offset + t.k1, 56}, {end, 56}});
    s.poly({{t.b + offset + t.k2, 64}, {end, 64}});
}

} // namespace

QPainterPath pathButtonActuator(int offset, bool changeOver, bool actuated, double x, double y)
{
    // The shift b moves the whole glyph, while offset moves only the rod's blade end. At rest the
    // rod runs from -15 to -50 with offset 0 and from 14 to -50 with offset 29.
    const double b = glyphShift(changeOver, actuated);
    Sketch s(x, y);
    s.poly({{b + offset - 15, 60}, {b - 50, 60}});
    s.poly({{b - 40, 45}, {b - 50, 45}, {b - 50, 75}, {b - 40, 75}});
    return s.path;
}

QPainterPath pathSwitchActuator(int offset, bool changeOver, bool actuated, double x, double y)
{
    const double b = glyphShift(changeOver, actuated);
    Sketch s(x, y);
    s.poly({{b + offset - 15, 60}, {b - 50, 60}});
    s.poly({{b - 42, 45}, {b - 50, 45}, {b - 50, 75}, {b - 58, 75}});
    return s.path;
}

QPainterPath pathThermalActuator(int offset, bool changeOver, bool actuated, double x, double y)
{
    const double b = glyphShift(changeOver, actuated);
    Sketch s(x, y);
    // The rod itself bends down at its far end; the second stroke hangs a parallel leg 15 units
    // nearer the blade.
    s.poly({{b + offset - 15, 60}, {b - 55, 60}, {b - 55, 75}});
    s.poly({{b - 40, 60}, {b - 40, 75}});
    return s.path;
}

QPainterPath pathEmergencyActuator(int offset, bool changeOver, bool actuated, double x, double y)
{
    const double b = glyphShift(changeOver, actuated);
    Sketch s(x, y);
    s.poly({{b + offset - 15, 60}, {b - 40, 60}});
    // The mushroom head: a half disc left of x = b - 40.
    s.poly({{b - 40, 45}, {b - 40, 75}});
    // With y growing downward, pi / 2 is the lowest point, (b - 40, 75), where the straight edge
    // has just ended. Increasing angles then pass the left side and finish at the top of that
    // edge.
    s.arc(b - 40, 60, 15, pi / 2, -pi / 2);
    s.close();
    return s.path;
}

QPainterPath pathLimitSwitchActuator(int offset, bool changeOver, bool actuated, double x, double y)
{
    const double b = glyphShift(changeOver, actuated);
    Sketch s(x, y);
    s.poly({{b + offset - 15, 60}, {b - 36, 60}});
    // The circle is given by its top-left corner and diameter, so it spans b - 55 to b - 35 around
    // y = 60, and the rod's end at b - 36 reaches just inside it.
    s.circle(b - 55, 50, 20);
    return s.path;
}

QPainterPath pathDelayOnActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y)
{
    const TimerRods t = timerRods(changeOver, makeBlade, actuated);
    Sketch s(x, y);
    timerRodsTo(s, t, offset, t.b - 55);
    const double c = actuated && makeBlade ? t.b - 42 : t.b - 40;
    // The arc begins as its own figure at its lowest point, so no line runs to it from the end of
    // the lower rod.
    s.moveTo(c, 75);
    s.arc(c, 60, 15, pi / 2, -pi / 2);
    return s.path;
}

QPainterPath pathDelayOffActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y)
{
    const TimerRods t = timerRods(changeOver, makeBlade, actuated);
    Sketch s(x, y);
    // This arc bulges towards the blade and reaches b - 40, so the rods stop at b - 41 instead of
    // the b - 55 used by the delay-on glyph.
    timerRodsTo(s, t, offset, t.b - 41);
    s.moveTo(t.b - 55, 45);
    s.arc(t.b - 55, 60, 15, -pi / 2, pi / 2);
    return s.path;
}

QPainterPath pathDelayOnOffActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y)
{
    const TimerRods t = timerRods(changeOver, makeBlade, actuated);
    Sketch s(x, y);
    // The two arcs stand back to back and touch at x = b - 40: the right one bulges left from b -
    // 25, the left one bulges right from b - 55.
    timerRodsTo(s, t, offset, t.b - 41);
    s.moveTo(t.b - 25, 75);
    s.arc(t.b - 25, 60, 15, pi / 2, -pi / 2);
    s.moveTo(t.b - 55, 45);
    s.arc(t.b - 55, 60, 15, -pi / 2, pi / 2);
    return s.path;
}

QPainterPath pathActuator(int offset, CONTACT_TYPE type, bool changeOver, bool makeBlade, bool actuated, double x,
                          double y)
{
    // Types without a glyph are listed instead of being caught by a default label, so a compiler
    // that checks enum switches can report a newly added type. They fall through to an empty path,
    // which callers can append without effect.
    switch (type) {
    case CONTACT_TYPE::DELAY_ON: return pathDelayOnActuator(offset, changeOver, makeBlade, actuated, x, y);
    case CONTACT_TYPE::DELAY_OFF: return pathDelayOffActuator(offset, changeOver, makeBlade, actuated, x, y);
    case CONTACT_TYPE::DELAY_ON_OFF: return pathDelayOnOffActuator(offset, changeOver, makeBlade, actuated, x, y);
    case CONTACT_TYPE::THERMAL: return pathThermalActuator(offset, changeOver, actuated, x, y);
    case CONTACT_TYPE::ISOLATOR:
    case CONTACT_TYPE::SWITCH: return pathSwitchActuator(offset, changeOver, actuated, x, y);
    case CONTACT_TYPE::BUTTON: return pathButtonActuator(offset, changeOver, actuated, x, y);
    case CONTACT_TYPE::EMERGENCY: return pathEmergencyActuator(offset, changeOver, actuated, x, y);
    case CONTACT_TYPE::LIMITSWITCH: return pathLimitSwitchActuator(offset, changeOver, actuated, x, y);
    case CONTACT_TYPE::DEFAULT:
    case CONTACT_TYPE::CONTACTOR:
    case CONTACT_TYPE::FUSE:
    case CONTACT_TYPE::BREAKER:
    case CONTACT_TYPE::MTBREAKER:
    case CONTACT_TYPE::MBREAKER:
    case CONTACT_TYPE::SENSOR: break;
    }
    return {};
}

QPainterPath pathLinkage(int count, bool actuated, double x, double y, double offOffset, double onOffset,
                         double dashLength)
{
    Sketch s(x, y);
    const double h = actuated ? onOffset : offOffset;
    for (int k = 0; k < count; ++k) {
        // Dash and gap have the same length. The released NO/NC pair starts at 17 with dashes of
        // 5, so its nine dashes begin at 17, 27 ... 97 and the last ends at 102, just short of the
        // NO blade at x = 105.
        const double start = h + 2 * dashLength * k;
        s.poly({{start, 60}, {start + dashLength, 60}});
    }
    return s.path;
}

QPainterPath pathContactNO(bool actuated, CONTACT_TYPE type, double x, double y)
{
    Sketch s(x, y);
    // Closed, the contact is one unbroken line with its blade almost upright. Open, the lead and
    // the blade are separate figures, with the blade's tip 30 to the left of the lead.
    if (actuated) {
        s.poly({{0, 5}, {0, 30}, {-3, 30}, {0, 90}, {0, 120}});
    } else {
        s.poly({{0, 5}, {0, 30}});
        s.poly({{-30, 30}, {0, 90}, {0, 120}});
    }
    if (type != CONTACT_TYPE::DEFAULT)
        s.append(pathActuator(0, type, false, true, actuated, x, y));
    return s.path;
}

QPainterPath pathContactNC(bool actuated, CONTACT_TYPE type, double x, double y)
{
    Sketch s(x, y);
    // The fixed arm ends at x = 35. At its height, y = 30, the resting blade passes at about 25.7
    // and so touches it, while the actuated blade passes at about 50.8 and leaves a gap.
    s.poly({{0, 0}, {0, 30}, {35, 30}});
    if (actuated)
        s.poly({{55, 25}, {0, 90}, {0, 120}});
    else
        s.poly({{30, 20}, {0, 90}, {0, 120}});
    // Offset 29 brings the rod to the right-leaning blade: it starts at 29 - 15 = 14 at rest and
    // at 26 when actuated.
    if (type != CONTACT_TYPE::DEFAULT)
        s.append(pathActuator(29, type, false, false, actuated, x, y));
    return s.path;
}

QPainterPath pathContactCO(bool actuated, CONTACT_TYPE type, double x, double y)
{
    Sketch s(x, y);
    // The blade pivots at the common lead's end (0, 30) and crosses y = 90 at about -23 or +23,
    // within the fixed arm of the left or the right contact.
    s.poly({{0, 5}, {0, 30}, {actuated ? 25.0 : -25.0, 95}});
    s.poly({{-30, 115}, {-30, 90}, {-15, 90}});
    s.poly({{30, 115}, {30, 90}, {15, 90}});
    if (type != CONTACT_TYPE::DEFAULT)
        s.append(pathActuator(4, type, true, false, actuated, x, y));
    return s.path;
}

QPainterPath pathContactNONC(bool actuated, CONTACT_TYPE type, double x, double y)
{
    Sketch s(x, y);
    // One glyph for the pair, on the NC blade; the NO half stands 120 right.
    if (type != CONTACT_TYPE::DEFAULT)
        s.append(pathActuator(29, type, false, false, actuated, x, y));
    // Nine dashes span the 120 units between the blades and move with them. Both halves are drawn
    // with DEFAULT so that neither adds a second glyph.
    s.append(pathLinkage(9, actuated, x, y, linkNONCOff, linkNONCOn, linkDash));
    s.append(pathContactNC(actuated, CONTACT_TYPE::DEFAULT, x, y));
    s.append(pathContactNO(actuated, CONTACT_TYPE::DEFAULT, x + 120, y));
    return s.path;
}

QPainterPath pathCrossover2(bool actuated, CONTACT_TYPE type, double x, double y)
{
    Sketch s(x, y);
    // Actuated, the blades join each upper terminal to the lower one on its own side; at rest they
    // cross over. The offsets 15 and 43 put the rod's start at x = 12, by the left upright, or at
    // x = 28, near the crossing at (30, 60).
    if (actuated) {
        s.poly({{10, 25}, {10, 95}});
        s.poly({{50, 25}, {50, 95}});
        s.append(pathActuator(15, type, false, false, true, x, y));
    } else {
        s.poly({{10, 25}, {50, 95}});
        s.poly({{50, 25}, {10, 95}});
        s.append(pathActuator(43, type, false, false, false, x, y));
    }
    s.poly({{0, 0}, {0, 30}, {20, 30}});
    s.poly({{0, 120}, {0, 90}, {20, 90}});
    s.poly({{60, 0}, {60, 30}, {40, 30}});
    s.poly({{60, 120}, {60, 90}, {40, 90}});
    return s.path;
}

} // namespace MGraphicsElements
