// Loads, protective relays, motors, the generator and the sources, with the
// live shapes that show a running simulation's state.

#include "render/MGraphicsElements.h"
#include "render/MGraphicsElementsLoads.h"
#include "render/MGraphicsElementsSketch.h"

#include "model/Element.h"
#include "render/MGraphics.h"

#include <numbers>

namespace MGraphicsElements {

using detail::Sketch;

namespace {

constexpr double pi = std::numbers::pi;

// The renderer whose live layers may receive this component's shapes now:
// only while its engine runs.
MGraphics* liveLayers(const Element& e, MGraphics* live)
{
    // A null result covers both a missing renderer and an engine at rest, so callers need one test
    // before they touch a layer. Whether the component is on is left to them, because faults are
    // shown while it is off.
    return live && e.isSimulating() ? live : nullptr;
}

bool isQuarterTurned(ROTATION r) { return r == ROTATION::R90 || r == ROTATION::R270; }

// A live rectangle: the base one for R0 and R180, the one with width and
// height exchanged about the same centre for R90 and R270.
void addLiveRect(QPainterPath& layer, const Element& e, double x, double y, const QRectF& base)
{
    // A three-pole relay box (-30, 30, 180, 60) has its centre at (60, 60) and becomes (30, -30,
    // 60, 180) after a quarter turn. This fits only shapes that turn about their own centre. A
    // half turn leaves such a box unchanged.
    QRectF r = base;
    if (isQuarterTurned(e.rotation)) {
        const QPointF c = base.center();
        r = QRectF(c.x() - base.height() / 2, c.y() - base.width() / 2, base.height(), base.width());
    }
    // The base rectangle is in offsets from the component's origin, so the world position is added
    // last.
    layer.addRect(r.translated(x, y));
}

// Shapes go in as figures of their own, so nothing joins them to the
// previous shape of a shared layer.
void addLiveShape(QPainterPath& layer, const QPainterPath& shape) { layer.addPath(shape); }

void coilOutline(Sketch& s, const QRectF& body)
{
    s.rect(body.x(), body.y(), body.width(), body.height());
    s.poly({{0, 5}, {0, 45}});
    s.poly({{0, 75}, {0, 115}});
}

// Both bodies are centred on (0, 60), so the exchange of width and height in addLiveRect keeps the
// live shape on the same centre.
const QRectF coilBody(-30, 45, 60, 30);
const QRectF wideCoilBody(-40, 45, 80, 30);

// The shared frame of the coil builders. The glyph is a plain function pointer, so a lambda passed
// here cannot capture anything; null means no mark. The glyph goes only into the returned,
// unturned outline, while the live rectangle covers the body alone and is turned.
QPainterPath coil(const Element& e, MGraphics* live, double x, double y, const QRectF& body, void (*glyph)(Sketch&))
{
    Sketch s(x, y);
    coilOutline(s, body);
    if (glyph)
        glyph(s);
    if (MGraphics* g = liveLayers(e, live); g && e.isOn)
        addLiveRect(g->PathCoilOn, e, x, y, body);
    return s.path;
}

// A coil's delay hatch: one zigzag between y + 45 and y + 75 over the x
// offsets -first ... -last, one unit apart, beginning at (start, 45).
void hatch(Sketch& s, double start, int first, int last)
{
    s.moveTo(start, 45);
    // The direction follows from the arguments: 15 to 29 counts up and moves left, 40 to 26 counts
    // down and moves right. Equal ends give a single stroke.
    const int step = last >= first ? 1 : -1;
    for (int i = first;; i += step) {
        s.lineTo(-i, 75);
        s.lineTo(-i, 45);
        // The test comes after the strokes, so the last offset is drawn too and the loop ends in
        // either direction.
        if (i == last)
            break;
    }
}

void lampDisc(const Element& e, MGraphics* live, double x, double y)
{
    MGraphics* g = liveLayers(e, live);
    if (!g || !e.isOn)
        return;
    // A colour index from a damaged file must not reach past the six layers.
    if (e.index5Color < 0 || e.index5Color >= static_cast<std::int64_t>(g->pathColors.size()))
        return;
    // The disc has radius 25 about (x, y + 60), the same circle as in lampOutline. A disc looks
    // the same at every rotation, so e.rotation is not needed.
    g->pathColors[static_cast<std::size_t>(e.index5Color)].addEllipse(x - 25, y + 35, 50, 50);
}

// `e` is the x at which both leads meet the sounder, so it depends on the shape drawn there.
void alarmLeads(Sketch& s, double e)
{
    s.poly({{0, 0}, {0, 35}, {e, 35}});
    s.poly({{0, 120}, {0, 85}, {e, 85}});
}

// A closed half disc of radius 40 about (a, b), from `from` to `to`.
QPainterPath halfDisc(double x, double y, double a, double b, double from, double to)
{
    // Angles grow clockwise on screen because y points down: -pi / 2 is the top, 0 the right and
    // pi / 2 the bottom. From -pi / 2 to pi / 2 the disc therefore bulges right, and closing it
    // draws the flat side.
    Sketch s(x, y);
    s.arc(a, b, 40, from, to);
    s.close();
    return s.path;
}

QPainterPath triangle(double x, double y, QPointF p1, QPointF p2, QPointF p3)
{
    Sketch s(x, y);
    s.closed({p1, p2, p3});
    return s.path;
}

void overloadLive(const Element& e, MGraphics* live, int poles, double x, double y)
{
    MGraphics* g = liveLayers(e, live);
    if (!g || !e.isOn)
        return;
    // The box must stay equal to the one in overloadOutline: 60 per pole, starting 30 left of the
    // first lead, so three poles give a width of 180.
    addLiveRect(g->PathFoul, e, x, y, QRectF(-30, 30, 60.0 * poles, 60));
}

void motorArrow(MGraphics& g, bool isToLeft, MOTOR_RUNNING running, double x, double y, double radius)
{
    // (60, 120) is the centre of the large motor circle and of the smaller DC one. The arc from
    // 180 to 0 degrees passes over the top. The component's rotation is not applied, so the arrow
    // stays upright on a turned motor.
    g.PathRotation.addPath(pathRotationArrow(isToLeft, running, x + 60, y + 120, radius, 180, 0));
}

} // namespace

namespace detail {

QPainterPath lampOutline(double x, double y, bool flashing)
{
    Sketch s(x, y);
    // The strokes of the cross end about 24 from the centre (0, 60), just inside the circle of
    // radius 25.
    s.poly({{17, 43}, {-17, 77}});
    s.poly({{-17, 43}, {17, 77}});
    s.circle(-25, 35, 50);
    s.poly({{0, 0}, {0, 35}});
    s.poly({{0, 85}, {0, 120}});
    if (flashing)
        s.poly({{30, 50}, {30, 55}, {40, 55}, {40, 65}, {30, 65}, {30, 70}});
    return s.path;
}

QPainterPath ringOutline(double x, double y)
{
    Sketch s(x, y);
    // The leads end at x = 39, on the flat side of the half disc. pathRing repeats this centre and
    // radius for its live shape at R0, so the two have to change together.
    alarmLeads(s, 39);
    s.poly({{39, 20}, {39, 100}});
    s.arc(39, 60, 40, -pi / 2, pi / 2);
    s.close();
    return s.path;
}

QPainterPath buzzerOutline(double x, double y)
{
    Sketch s(x, y);
    // The sounder bulges towards the leads here. At the lead heights, 25 above and below the
    // centre, its curve lies at about x = 47.8, which is why the leads stop at 47.
    alarmLeads(s, 47);
    s.poly({{79, 20}, {79, 100}});
    s.arc(79, 60, 40, pi / 2, -pi / 2);
    s.close();
    return s.path;
}

QPainterPath sirenOutline(double x, double y)
{
    Sketch s(x, y);
    alarmLeads(s, 30);
    s.closed({{30, 20}, {70, 60}, {30, 100}});
    return s.path;
}

QPainterPath overloadOutline(int poles, double x, double y)
{
    Sketch s(x, y);
    for (int k = 0; k < poles; ++k) {
        const double p = 60.0 * k;
        // Inside the box each pole steps 20 to the right between y = 40 and y = 80, then returns
        // to its own line for the lower lead.
        s.poly({{p, 5}, {p, 40}, {p + 20, 40}, {p + 20, 80}, {p, 80}, {p, 115}});
    }
    s.rect(-30, 30, 60.0 * poles, 60);
    return s.path;
}

QPainterPath phaseFailureOutline(double x, double y)
{
    Sketch s(x, y);
    s.rect(-30, 30, 180, 60);
    s.closed({{60, 40}, {84, 80}, {36, 80}});
    for (double k : {0.0, 60.0, 120.0})
        s.poly({{k, 5}, {k, 30}});
    return s.path;
}

QPainterPath motorOutline(MotorOutline kind, double x, double y)
{
    Sketch s(x, y);
    // The outer leads stop at y = 67 because the circle of radius 80 about (60, 120) lies at about
    // 67 for an x 60 away from its centre; the middle lead meets its top at 40.
    s.poly({{0, 0}, {0, 67}});
    if (kind != MotorOutline::SinglePhase)
        s.poly({{60, 0}, {60, 40}});
    s.poly({{120, 0}, {120, 67}});
    // The lead ends at x = 147, which is 60 + 87, the right-most point of the arc drawn below.
    s.poly({{180, 235}, {180, 120}, {147, 120}});
    s.circle(-20, 40, 160);
    // The mark concentric with the circle, where the PE lead meets it.
    s.moveTo(135, 76);
    // The arc covers 30 degrees either side of the horizontal, 7 units outside the circle. Its
    // first point is about (135.3, 76.5), which the move above rounds.
    s.arc(60, 120, 87, -pi / 6, pi / 6);
    if (kind == MotorOutline::SixTerminal) {
        // The lower leads mirror the upper ones: the outer two meet the circle at about y = 172
        // and the middle one near its bottom at 200.
        s.poly({{0, 235}, {0, 172}});
        s.poly({{60, 235}, {60, 199}});
        s.poly({{120, 235}, {120, 172}});
    }
    return s.path;
}

QPainterPath motorDCOutline(double x, double y)
{
    Sketch s(x, y);
    s.poly({{60, 0}, {60, 50}});
    // The bracket's legs end at y = 77, where the circle of radius 48 lies for an x 20 away from
    // its centre; the lower bracket mirrors this at 163.
    s.poly({{40, 77}, {40, 50}, {80, 50}, {80, 77}});
    s.circle(12, 72, 96);
    s.moveTo(107, 92);
    s.arc(60, 120, 55, -pi / 6, pi / 6);
    s.poly({{60, 235}, {60, 190}});
    s.poly({{40, 163}, {40, 190}, {80, 190}, {80, 163}});
    // The lead ends at 115 = 60 + 55, on the arc of radius 55 around the motor circle.
    s.poly({{120, 235}, {120, 120}, {115, 120}});
    // A closed outline of a bracket 3 units thick, open towards the circle and standing clear of
    // it on the left.
    s.closed({{-5, 80}, {-5, 160}, {3, 160}, {3, 163}, {-8, 163}, {-8, 77}, {3, 77}, {3, 80}});
    return s.path;
}

QPainterPath generatorOutline(double x, double y)
{
    Sketch s(x, y);
    s.poly({{0, 0}, {0, 67}});
    s.poly({{60, 0}, {60, 40}});
    s.poly({{120, 0}, {120, 67}});
    s.poly({{141, 120}, {180, 120}, {180, 0}});
    s.circle(-20, 40, 160);
    s.moveTo(137, 161);
    // The arc lies 7 units outside the circle at its lower right, from about (136, 162) to (91,
    // 201).
    s.arc(60, 120, 87, 0.5, 1.2);
    s.poly({{0, 235}, {0, 172}});
    s.poly({{60, 235}, {60, 199}});
    // This lead stops at 183, on the outer arc, while the one at x = 0 goes on to the circle at
    // 172.
    s.poly({{120, 235}, {120, 183}});
    return s.path;
}

} // namespace detail

// --- Coils

QPainterPath pathCoil(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, coilBody, nullptr);
}

QPainterPath pathSolenoidCoil(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, coilBody, [](Sketch& s) {
        // The mark lies to the right of the body, so it is not covered by the lit rectangle: a
        // link and two triangles meeting at (50, 60).
        s.poly({{30, 60}, {50, 60}, {60, 45}, {40, 45}, {60, 75}, {40, 75}, {50, 60}});
    });
}

QPainterPath pathCoilImpulse(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, coilBody, [](Sketch& s) { s.poly({{20, 55}, {0, 55}, {0, 65}, {-20, 65}}); });
}

QPainterPath pathCoilFlasher(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, coilBody, [](Sketch& s) {
        s.poly({{-15, 45}, {-15, 75}});
        s.poly({{-20, 50}, {-20, 55}, {-25, 55}, {-25, 65}, {-20, 65}, {-20, 70}});
    });
}

QPainterPath pathCoilDelayOn(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, coilBody, [](Sketch& s) {
        // The cross and its divider fill the left quarter of the body, from -30 to -15.
        s.poly({{-30, 45}, {-15, 75}});
        s.poly({{-30, 75}, {-15, 45}});
        s.poly({{-15, 45}, {-15, 75}});
    });
}

QPainterPath pathCoilDelayOff(const Element& e, MGraphics* live, double x, double y)
{
    // Stroked, the zigzag fills the strip from -29 to -15.
    return coil(e, live, x, y, coilBody, [](Sketch& s) { hatch(s, -15, 15, 29); });
}

QPainterPath pathCoilDelayOnOff(const Element& e, MGraphics* live, double x, double y)
{
    return coil(e, live, x, y, wideCoilBody, [](Sketch& s) {
        // The hatch takes the strip from -40 to -26 and the cross below the one from -25 to -10,
        // which needs the wide body.
        hatch(s, -40, 40, 26);
        s.poly({{-10, 75}, {-10, 45}});
        s.poly({{-10, 45}, {-25, 75}});
        s.poly({{-25, 45}, {-10, 75}});
    });
}

// --- Lamps

QPainterPath pathLamp(const Element& e, MGraphics* live, double x, double y)
{
    lampDisc(e, live, x, y);
    return detail::lampOutline(x, y, false);
}

QPainterPath pathFlashingLamp(const Element& e, MGraphics* live, double x, double y)
{
    lampDisc(e, live, x, y);
    return detail::lampOutline(x, y, true);
}

// --- Alarms

QPainterPath pathRing(const Element& e, MGraphics* live, double x, double y)
{
    // Each rotation has its own centre and start angle: the half disc bulges right at R0, down at
    // R90, left at R180 and up at R270. The numbers are fixed and not calculated from the outline,
    // so moving the outline means changing all four.
    if (MGraphics* g = liveLayers(e, live); g && e.isOn) {
        switch (e.rotation) {
        case ROTATION::R0: addLiveShape(g->PathCoilOn, halfDisc(x, y, 39, 60, -pi / 2, pi / 2)); break;
        case ROTATION::R90: addLiveShape(g->PathCoilOn, halfDisc(x, y, 31, 70, 0, pi)); break;
        case ROTATION::R180: addLiveShape(g->PathCoilOn, halfDisc(x, y, 20, 60, pi / 2, -pi / 2)); break;
        case ROTATION::R270: addLiveShape(g->PathCoilOn, halfDisc(x, y, 31, 50, pi, 0)); break;
        }
    }
    return detail::ringOutline(x, y);
}

QPainterPath pathBuzzer(const Element& e, MGraphics* live, double x, double y)
{
    // The half disc faces the opposite way to the one in pathRing: it bulges left at R0, up at
    // R90, right at R180 and down at R270.
    if (MGraphics* g = liveLayers(e, live); g && e.isOn) {
        switch (e.rotation) {
        case ROTATION::R0: addLiveShape(g->PathCoilOn, halfDisc(x, y, 79, 60, pi / 2, -pi / 2)); break;
        case ROTATION::R90: addLiveShape(g->PathCoilOn, halfDisc(x, y, 31, 110, pi, 0)); break;
        case ROTATION::R180: addLiveShape(g->PathCoilOn, halfDisc(x, y, -20, 60, -pi / 2, pi / 2)); break;
        case ROTATION::R270: addLiveShape(g->PathCoilOn, halfDisc(x, y, 31, 10, 0, pi)); break;
        }
    }
    return detail::buzzerOutline(x, y);
}

QPainterPath pathSiren(const Element& e, MGraphics* live, double x, double y)
{
    // The four triangles are quarter turns about (30, 60), each with corners 40 from that point.
    // The tip points right, down, left and up in the order of the cases.
    if (MGraphics* g = liveLayers(e, live); g && e.isOn) {
        switch (e.rotation) {
        case ROTATION::R0: addLiveShape(g->PathCoilOn, triangle(x, y, {30, 20}, {70, 60}, {30, 100})); break;
        case ROTATION::R90: addLiveShape(g->PathCoilOn, triangle(x, y, {70, 60}, {30, 100}, {-10, 60})); break;
        case ROTATION::R180: addLiveShape(g->PathCoilOn, triangle(x, y, {30, 20}, {-10, 60}, {30, 100})); break;
        case ROTATION::R270: addLiveShape(g->PathCoilOn, triangle(x, y, {70, 60}, {30, 20}, {-10, 60})); break;
        }
    }
    return detail::sirenOutline(x, y);
}

// --- Protective relays

QPainterPath pathOverloadRelay1(const Element& e, MGraphics* live, double x, double y)
{
    // The pole count has to be the same in both calls, or the filled box would not match the
    // outline.
    overloadLive(e, live, 1, x, y);
    return detail::overloadOutline(1, x, y);
}

QPainterPath pathOverloadRelay2(const Element& e, MGraphics* live, double x, double y)
{
    overloadLive(e, live, 2, x, y);
    return detail::overloadOutline(2, x, y);
}

QPainterPath pathOverloadRelay3(const Element& e, MGraphics* live, double x, double y)
{
    overloadLive(e, live, 3, x, y);
    return detail::overloadOutline(3, x, y);
}

QPainterPath pathPhaseFailure(const Element& e, MGraphics* live, bool isFoul, double x, double y)
{
    // isOn is not tested here, unlike in the coil and lamp builders, because a fault has to show
    // on a relay that is off.
    if (MGraphics* g = liveLayers(e, live)) {
        const QRectF box(-30, 30, 180, 60);
        // A fault hides the active state.
        if (isFoul)
            addLiveRect(g->PathFoul, e, x, y, box);
        else if (e.isOn)
            addLiveRect(g->PathCoilOn, e, x, y, box);
    }
    return detail::phaseFailureOutline(x, y);
}

// --- Motors and generator

QPainterPath pathMotor1ph(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, double x,
                          double y)
{
    if (MGraphics* g = liveLayers(e, live); g && e.isOn) {
        // The same circle as in motorOutline, centred on (60, 120); the arrow's radius of 70 keeps
        // its arc inside the edge at 80.
        g->PathCoilOn.addEllipse(x - 20, y + 40, 160, 160);
        motorArrow(*g, isToLeft, motorRunning, x, y, 70);
    }
    return detail::motorOutline(detail::MotorOutline::SinglePhase, x, y);
}

QPainterPath pathMotor3ph(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, bool isFoul,
                          double x, double y)
{
    if (MGraphics* g = liveLayers(e, live)) {
        // Running wins over a fault here, the reverse of pathPhaseFailure: a motor that is on
        // never reaches the fault layer, even with isFoul set.
        if (e.isOn) {
            g->PathCoilOn.addEllipse(x - 20, y + 40, 160, 160);
            motorArrow(*g, isToLeft, motorRunning, x, y, 70);
        } else if (isFoul) {
            g->PathFoul.addEllipse(x - 20, y + 40, 160, 160);
        }
    }
    return detail::motorOutline(detail::MotorOutline::ThreePhase, x, y);
}

QPainterPath pathMotor3ph_6p(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning,
                             bool isFoul, double x, double y)
{
    if (MGraphics* g = liveLayers(e, live)) {
        if (e.isOn) {
            // Only these two modes change the layer; DELTA, SPEEDII and DEFAULT fill PathCoilOn
            // like the other motors.
            const bool firstSpeed = motorRunning == MOTOR_RUNNING::STAR || motorRunning == MOTOR_RUNNING::SPEEDI;
            (firstSpeed ? g->PathSpeed1 : g->PathCoilOn).addEllipse(x - 20, y + 40, 160, 160);
            motorArrow(*g, isToLeft, motorRunning, x, y, 70);
        } else if (isFoul) {
            g->PathFoul.addEllipse(x - 20, y + 40, 160, 160);
        }
    }
    return detail::motorOutline(detail::MotorOutline::SixTerminal, x, y);
}

QPainterPath pathMotorDC(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, double x,
                         double y)
{
    if (MGraphics* g = liveLayers(e, live); g && e.isOn) {
        g->PathCoilOn.addEllipse(x + 12, y + 72, 96, 96);
        // The DC circle has a radius of only 48, hence an arrow of 40 instead of 70.
        motorArrow(*g, isToLeft, motorRunning, x, y, 40);
    }
    return detail::motorDCOutline(x, y);
}

QPainterPath pathRotationArrow(bool isToLeft, MOTOR_RUNNING motorRunning, double cx, double cy, double radius,
                               double startDegrees, double endDegrees)
{
    const double r = radius;
    Sketch s(cx, cy);
    s.arc(0, 0, r, startDegrees * pi / 180, endDegrees * pi / 180);
    // The head sits at the arc's left or right end with its tip pointing down. With a radius of 70
    // the left head has its base from -77 to -57 at y = -10 and its tip at (-67, 5). Its place
    // comes from the radius alone, so it fits an arc whose ends are at 180 and 0 degrees.
    if (isToLeft)
        s.closed({{-r + 13, -10}, {-r - 7, -10}, {-r + 3, 5}});
    else
        s.closed({{r + 7, -10}, {r - 13, -10}, {r - 3, 5}});
    // The mode glyphs stand between 30 and 70 below the centre and do not scale with the radius.
    switch (motorRunning) {
    case MOTOR_RUNNING::DELTA: s.closed({{0, 30}, {20, 70}, {-20, 70}}); break;
    case MOTOR_RUNNING::STAR:
        s.poly({{0, 30}, {0, 50}});
        s.poly({{20, 70}, {0, 50}, {-20, 70}});
        break;
    case MOTOR_RUNNING::SPEEDI: s.poly({{0, 70}, {0, 30}}); break;
    case MOTOR_RUNNING::SPEEDII:
        s.poly({{-7, 70}, {-7, 30}});
        s.poly({{7, 70}, {7, 30}});
        break;
    case MOTOR_RUNNING::DEFAULT: break;
    }
    return s.path;
}

QPainterPath pathGenerator3(const Element& e, MGraphics* live, double x, double y)
{
    // Only the circle is lit; no rotation arrow is added for a generator.
    if (MGraphics* g = liveLayers(e, live); g && e.isOn)
        g->PathCoilOn.addEllipse(x - 20, y + 40, 160, 160);
    return detail::generatorOutline(x, y);
}

// --- Sources and wiring aids

QPainterPath pathPowerSupply(double x, double y)
{
    Sketch s(x, y);
    // The box reaches from -30 to 210, leaving 30 beyond the outer leads, and its diagonal joins
    // the lower left corner to the upper right one.
    s.rect(-30, 30, 240, 180);
    s.poly({{-30, 210}, {210, 30}});
    for (double k : {0.0, 60.0, 120.0, 180.0}) {
        s.poly({{k, 0}, {k, 30}});
        s.poly({{k, 210}, {k, 240}});
    }
    return s.path;
}

QPainterPath pathSourceL1L2L3(double x, double y)
{
    Sketch s(x, y);
    for (double k : {0.0, 60.0, 120.0}) {
        s.poly({{k, 0}, {k, 80}});
        // The circles have a diameter of 40 and start where the lead ends, so they span y = 80 to
        // 120 with a gap of 20 between neighbours.
        s.circle(k - 20, 80, 40);
    }
    return s.path;
}

QPainterPath pathSourceL1L2L3N(double x, double y)
{
    Sketch s(x, y);
    // The leads keep the 60 spacing but lie evenly about x, so the origin falls between the two
    // middle leads and not on a terminal.
    for (double k : {-90.0, -30.0, 30.0, 90.0}) {
        s.poly({{k, 0}, {k, 80}});
        s.circle(k - 20, 80, 40);
    }
    return s.path;
}

QPainterPath pathBattery(double x, double y)
{
    Sketch s(x, y);
    s.poly({{0, 0}, {0, 50}});
    // The two plates stand 20 apart with nothing drawn between them; the upper is 70 wide and the
    // lower 20.
    s.poly({{-10, 70}, {10, 70}});
    s.poly({{-35, 50}, {35, 50}});
    s.poly({{0, 120}, {0, 70}});
    return s.path;
}

QPainterPath pathGround(double x, double y)
{
    Sketch s(x, y);
    s.poly({{0, 0}, {0, 100}});
    // The three bars are 10 apart and narrow downward from 50 to 30 to 16, the widest one meeting
    // the lead at y = 100.
    s.poly({{-8, 120}, {8, 120}});
    s.poly({{-15, 110}, {15, 110}});
    s.poly({{-25, 100}, {25, 100}});
    return s.path;
}

QPainterPath pathDiode(double x, double y)
{
    Sketch s(x, y);
    s.poly({{0, 0}, {0, 35}});
    // The triangle's tip at (0, 85) touches the bar, and the lower lead ends at that same point.
    s.closed({{-20, 35}, {20, 35}, {0, 85}});
    s.poly({{-20, 85}, {20, 85}});
    s.poly({{0, 120}, {0, 85}});
    return s.path;
}

} // namespace MGraphicsElements
