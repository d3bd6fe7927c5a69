// Draws every symbol of the library, in its states, onto picture sheets for
// people to look at, written as symbols-*.png to $RELAYSIM_SCREENSHOTS, else
// <build>/sheets (scripts/screenshots runs it; the test suite does not):
// symbols-library.png holds all of them, the other sheets one group each.

#include "render/RenderFixtures.h"

#include "editor/Manager.h"
#include "platform/Geometry.h"
#include "render/MColors.h"
#include "render/MGraphicsElements.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

namespace E = MGraphicsElements;

// Cells are square, so a sheet's size is counted in whole cells: three rows of ten make 4000 by
// 1200 units.
constexpr double cellSize = 400; // world units
// With a fixed number of columns each sheet has the same width at a given scale, however few
// symbols it holds. stack() depends on this to put pictures under one another.
constexpr int columns = 10;

// A recipe for one symbol, not a finished path. The sheets are built before any project exists,
// and render() draws each of them twice in separate projects, so the shape has to be built anew
// from the renderer handed to `build`.
struct Cell {
    using Build = std::function<QPainterPath(MGraphics& g, double x, double y)>;
    // The defaults let a cell be written as just a label and a builder in braces; the two
    // arguments for turning are needed for rotated symbols alone.
    Cell(QString l, Build b, int turns = 0, QPointF c = {})
        : label(std::move(l))
        , build(std::move(b))
        , quarterTurns(turns)
        , centre(c)
    {
    }

    // The caption under the symbol. It is the one place where a state is spelled out for the
    // person looking at the sheet, so cells that differ in state should differ here where they
    // can.
    QString label;
    // Builds the symbol at (x, y); live shapes, if any, into the renderer.
    Build build;
    // Turned like a component: quarter turns about origin + centre.
    int quarterTurns = 0;
    // Relative to the symbol's origin, in unturned world units. It is read just when quarterTurns
    // is not zero, so unturned cells may leave it at (0, 0).
    QPointF centre;
};

using Sheet = std::vector<Cell>;

// The leading space lets the result be appended straight to a name: "Lamp" becomes "Lamp on".
QString onOff(bool on) { return on ? QStringLiteral(" on") : QStringLiteral(" off"); }

// Gives the enumerator's own spelling as a string literal, so the pointer stays valid for good and
// needs no freeing.
const char* typeName(CONTACT_TYPE t)
{
    // There is no default case, so a compiler that checks switches over enums can point out an
    // enumerator that was added without a name here.
    switch (t) {
    case CONTACT_TYPE::DEFAULT: return "DEFAULT";
    case CONTACT_TYPE::BUTTON: return "BUTTON";
    case CONTACT_TYPE::SWITCH: return "SWITCH";
    case CONTACT_TYPE::EMERGENCY: return "EMERGENCY";
    case CONTACT_TYPE::LIMITSWITCH: return "LIMITSWITCH";
    case CONTACT_TYPE::THERMAL: return "THERMAL";
    case CONTACT_TYPE::DELAY_ON: return "DELAY_ON";
    case CONTACT_TYPE::DELAY_OFF: return "DELAY_OFF";
    case CONTACT_TYPE::DELAY_ON_OFF: return "DELAY_ON_OFF";
    case CONTACT_TYPE::CONTACTOR: return "CONTACTOR";
    case CONTACT_TYPE::FUSE: return "FUSE";
    case CONTACT_TYPE::BREAKER: return "BREAKER";
    case CONTACT_TYPE::ISOLATOR: return "ISOLATOR";
    case CONTACT_TYPE::MTBREAKER: return "MTBREAKER";
    case CONTACT_TYPE::MBREAKER: return "MBREAKER";
    case CONTACT_TYPE::SENSOR: return "SENSOR";
    }
    // Reached for a value that matches no case above; the caption then shows a question mark and
    // the symbol is still drawn.
    return "?";
}

// Crosses each contact builder with nine contact types and both states: 5 * 9 * 2 = 90 cells, nine
// full rows. Each builder takes 18 cells in a run, so the NC contacts begin at cell 18, which is
// row 1, column 8, counted from zero.
Sheet contactSheet()
{
    using Builder = QPainterPath (*)(bool, CONTACT_TYPE, double, double);
    // The builders share one signature, which is what lets a table of plain function pointers
    // drive the loops below. A contact with other parameters would need its own cells.
    const std::pair<const char*, Builder> contacts[] = {
        {"NO", E::pathContactNO}, {"NC", E::pathContactNC},       {"CO", E::pathContactCO},
        {"NONC", E::pathContactNONC}, {"Crossover", E::pathCrossover2},
    };
    // The remaining contact types, from CONTACTOR on, are left to powerSheet(), apart from SENSOR,
    // which neither sheet draws.
    const CONTACT_TYPE types[] = {CONTACT_TYPE::DEFAULT,   CONTACT_TYPE::BUTTON,   CONTACT_TYPE::SWITCH,
                                  CONTACT_TYPE::EMERGENCY, CONTACT_TYPE::LIMITSWITCH, CONTACT_TYPE::THERMAL,
                                  CONTACT_TYPE::DELAY_ON,  CONTACT_TYPE::DELAY_OFF, CONTACT_TYPE::DELAY_ON_OFF};
    Sheet sheet;
    // The lambda captures builder, type and state by value, because it runs in render(), long
    // after these loop variables are gone. Capturing `builder`, a structured binding, needs C++20.
    for (const auto& [name, builder] : contacts)
        for (CONTACT_TYPE t : types)
            for (bool on : {false, true})
                sheet.push_back({QString::fromLatin1(name) + QLatin1Char(' ') + QString::fromLatin1(typeName(t))
                                     + onOff(on),
                                 [builder, t, on](MGraphics&, double x, double y) { return builder(on, t, x, y); }});
    return sheet;
}

// Yields 60 cells, six full rows: 12 single poles, 2 for Contactor2, 4 single-pole breakers, 10
// from the general multi-pole builders, 22 from the dedicated breaker builders and 10 for the
// changeover switch. Off comes before on in each pair, so the two states of a symbol stand close
// together.
Sheet powerSheet()
{
    Sheet sheet;
    // Single poles of every type, 120 long, with the glyph devices add.
    for (CONTACT_TYPE t : {CONTACT_TYPE::CONTACTOR, CONTACT_TYPE::FUSE, CONTACT_TYPE::BREAKER, CONTACT_TYPE::ISOLATOR,
                           CONTACT_TYPE::MTBREAKER, CONTACT_TYPE::MBREAKER})
        for (bool on : {false, true})
            sheet.push_back({QStringLiteral("pole ") + QString::fromLatin1(typeName(t)) + onOff(on),
                             [t, on](MGraphics&, double x, double y) {
                                 QPainterPath p = E::pathPole(on, t, x, y, 120);
                                 p.addPath(E::pathActuator(0, t, false, true, on, x, y));
                                 return p;
                             }});
    // Put together from single parts instead of by one builder: two poles 60 units apart and the
    // linkage, which starts from the first pole's origin. The same `on` goes to the three calls;
    // otherwise the linkage would not match the position of the poles.
    for (bool on : {false, true})
        sheet.push_back({QStringLiteral("Contactor2") + onOff(on), [on](MGraphics&, double x, double y) {
                             QPainterPath p = E::pathPole(on, CONTACT_TYPE::CONTACTOR, x, y, 120);
                             p.addPath(E::pathLinkage(6, on, x, y, E::link2PoleOff, E::link2PoleOn, E::linkDash));
                             p.addPath(E::pathPole(on, CONTACT_TYPE::CONTACTOR, x + 60, y, 120));
                             return p;
                         }});
    // Both symbols are a single pole with an extra shape whose offsets follow the pole's length.
    // The thermal trip starts at y + 120, the lower end of a pole 120 long. The ellipse spans x -
    // 30 to x + 30 and y + 130 to y + 170, so it is centred on the longer pole of 235 units.
    // Changing a length means moving its extra shape too.
    for (bool on : {false, true}) {
        sheet.push_back({QStringLiteral("MTBreaker1") + onOff(on), [on](MGraphics&, double x, double y) {
                             QPainterPath p = E::pathPole(on, CONTACT_TYPE::MTBREAKER, x, y, 120);
                             p.addPath(E::pathThermalTrip(x - 30, y + 120));
                             return p;
                         }});
        sheet.push_back({QStringLiteral("DBreaker1") + onOff(on), [on](MGraphics&, double x, double y) {
                             QPainterPath p = E::pathPole(on, CONTACT_TYPE::MBREAKER, x, y, 235);
                             p.addEllipse(x - 30, y + 130, 60, 40);
                             return p;
                         }});
    }
    // The boolean before the coordinates is true for the symbols whose label ends in N and false
    // for the others, here and in the breaker calls of the next loop that take it. Label and
    // argument are written separately, so they have to be changed together.
    for (bool on : {false, true}) {
        sheet.push_back({QStringLiteral("Fuse2N") + onOff(on), [on](MGraphics&, double x, double y) {
                             return E::pathPoles2(on, CONTACT_TYPE::FUSE, true, x, y);
                         }});
        sheet.push_back({QStringLiteral("Isolator3") + onOff(on), [on](MGraphics&, double x, double y) {
                             return E::pathPoles3(on, CONTACT_TYPE::ISOLATOR, false, x, y);
                         }});
        sheet.push_back({QStringLiteral("Breaker3") + onOff(on), [on](MGraphics&, double x, double y) {
                             return E::pathPoles3(on, CONTACT_TYPE::BREAKER, false, x, y);
                         }});
        sheet.push_back({QStringLiteral("Contactor4") + onOff(on), [on](MGraphics&, double x, double y) {
                             return E::pathPoles4(on, CONTACT_TYPE::CONTACTOR, false, x, y);
                         }});
        sheet.push_back({QStringLiteral("Fuse4N") + onOff(on), [on](MGraphics&, double x, double y) {
                             return E::pathPoles4(on, CONTACT_TYPE::FUSE, true, x, y);
                         }});
    }
    for (bool on : {false, true}) {
        sheet.push_back({QStringLiteral("MBreaker1") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMBreaker1(on, x, y); }});
        sheet.push_back({QStringLiteral("MBreaker2") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMBreaker2(on, false, x, y); }});
        sheet.push_back({QStringLiteral("MBreaker2N") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMBreaker2(on, true, x, y); }});
        sheet.push_back({QStringLiteral("MBreaker3") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMBreaker3(on, x, y); }});
        sheet.push_back({QStringLiteral("MBreaker4N") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMBreaker4(on, true, x, y); }});
        sheet.push_back({QStringLiteral("MTBreaker2") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMTBreaker2(on, false, x, y); }});
        sheet.push_back({QStringLiteral("MTBreaker2N") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMTBreaker2(on, true, x, y); }});
        sheet.push_back({QStringLiteral("MTBreaker3") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMTBreaker3(on, x, y); }});
        sheet.push_back({QStringLiteral("MTBreaker4") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathMTBreaker4(on, false, x, y); }});
        sheet.push_back({QStringLiteral("DBreaker2") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathDBreaker2(on, false, x, y); }});
        sheet.push_back({QStringLiteral("DBreaker4") + onOff(on),
                         [on](MGraphics&, double x, double y) { return E::pathDBreaker4(on, false, x, y); }});
    }
    // Each position is drawn for both values of `zero`, so O also appears for the switch without
    // "_O" in its label, and NONE for both.
    const std::pair<const char*, POSITION_SWITCH> positions[] = {
        {"I", POSITION_SWITCH::I}, {"O", POSITION_SWITCH::O}, {"II", POSITION_SWITCH::II},
        {"III", POSITION_SWITCH::III}, {"NONE", POSITION_SWITCH::NONE}};
    for (bool zero : {false, true})
        for (const auto& [name, pos] : positions)
            sheet.push_back({QStringLiteral("SwitchC_3P") + (zero ? QStringLiteral("_O ") : QStringLiteral(" "))
                                 + QString::fromLatin1(name),
                             [zero, pos](MGraphics&, double x, double y) { return E::pathSwitchC_3P(pos, zero, x, y); }});
    return sheet;
}

using ComponentBuilder = QPainterPath (*)(const Element&, MGraphics*, double, double);

// A component symbol in one state, drawn while the engine runs.
Cell component(const char* name, ComponentBuilder builder, bool on, int turns = 0,
               QPointF centre = {}, std::int64_t color = 0)
{
    // The lamp colour does not go into the label, so the six coloured lamps of loadSheet() share
    // the caption "Lamp on" and are told apart by their order.
    QString label = QString::fromLatin1(name) + onOff(on);
    if (turns)
        label += QStringLiteral(" R") + QString::number(90 * turns);
    // The turn is passed on twice. The part's rotation tells the builder about it, while the
    // cell's quarterTurns makes SheetCell turn the returned path. Live shapes that the builder
    // puts into the renderer itself are not in that path, so for them the part's rotation is all
    // there is to go by.
    return {label,
            [builder, on, turns, color](MGraphics& g, double x, double y) {
                // The part belongs to the project of the renderer that is drawing and lives for
                // this one call; the path is returned by value and outlives it. The cast relies on
                // ROTATION counting quarter turns from zero, so that 1 is R90.
                SymbolPart part(g.mProject, on, static_cast<ROTATION>(turns), color);
                return builder(part, &g, x, y);
            },
            turns, centre};
}

// Yields 78 cells, so eight rows with the last two places empty. Symbols whose builder fits
// ComponentBuilder go through component(); those with extra parameters, such as a fault flag or a
// running mode, make their part in a lambda of their own.
Sheet loadSheet()
{
    Sheet sheet;
    const std::pair<const char*, ComponentBuilder> coils[] = {
        {"Coil", E::pathCoil},
        {"SolenoidCoil", E::pathSolenoidCoil},
        {"CoilImpulse", E::pathCoilImpulse},
        {"CoilFlasher", E::pathCoilFlasher},
        {"CoilDelayOn", E::pathCoilDelayOn},
        {"CoilDelayOff", E::pathCoilDelayOff},
        {"CoilDelayOnOff", E::pathCoilDelayOnOff},
    };
    // Off and on for each coil, unturned; the turned ones follow as a group of their own.
    for (const auto& [name, builder] : coils)
        for (bool on : {false, true})
            sheet.push_back(component(name, builder, on));
    // The centre (0, 60) is the middle of a symbol 120 units long that hangs down from its origin.
    // A quarter turn about it brings the upper end from (0, 0) to the height of the middle, 60
    // units to one side.
    for (const auto& [name, builder] : coils)
        sheet.push_back(component(name, builder, true, 1, {0, 60}));
    // The index is handed to the part as it is, so these cells show the colours 0 to 5 in that
    // order.
    for (std::int64_t color = 0; color < 6; ++color)
        sheet.push_back(component("Lamp", E::pathLamp, true, 0, {}, color));
    sheet.push_back(component("Lamp", E::pathLamp, false));
    sheet.push_back(component("FlashingLamp", E::pathFlashingLamp, true, 0, {}, 4));
    const std::pair<const char*, ComponentBuilder> alarms[] = {
        {"Ring", E::pathRing}, {"Buzzer", E::pathBuzzer}, {"Siren", E::pathSiren}};
    // Five cells for each alarm: off once, then on in the four rotations, since on is the state in
    // which turned live shapes can be compared with the turned symbol.
    for (const auto& [name, builder] : alarms) {
        sheet.push_back(component(name, builder, false));
        for (int turns = 0; turns < 4; ++turns)
            sheet.push_back(component(name, builder, true, turns, {30, 60}));
    }
    const std::pair<const char*, ComponentBuilder> relays[] = {{"OverloadRelay1", E::pathOverloadRelay1},
                                                               {"OverloadRelay2", E::pathOverloadRelay2},
                                                               {"OverloadRelay3", E::pathOverloadRelay3}};
    // Matched to `relays` by index, so both tables need the same order and length as the loop's
    // bound of 3. The centre moves right by 30 for each added pole, half of the 60 units between
    // poles: 0, 30, 60.
    const QPointF relayCentres[] = {{0, 60}, {30, 60}, {60, 60}};
    for (int i = 0; i < 3; ++i) {
        sheet.push_back(component(relays[i].first, relays[i].second, false));
        sheet.push_back(component(relays[i].first, relays[i].second, true));
        sheet.push_back(component(relays[i].first, relays[i].second, true, 1, relayCentres[i]));
    }
    // pathPhaseFailure takes the fault flag besides the part, so it does not fit ComponentBuilder
    // and the part is made here.
    for (bool foul : {false, true})
        for (bool on : {false, true})
            sheet.push_back({QStringLiteral("PhaseFailure") + onOff(on) + (foul ? QStringLiteral(" foul") : QString()),
                             [on, foul](MGraphics& g, double x, double y) {
                                 SymbolPart part(g.mProject, on);
                                 return E::pathPhaseFailure(part, &g, foul, x, y);
                             }});
    // ROTATION::R90 and the quarter turn of 1 at the end say the same thing to the builder and to
    // SheetCell. They must agree, or live shapes and symbol would be turned differently.
    sheet.push_back({QStringLiteral("PhaseFailure foul R90"), [](MGraphics& g, double x, double y) {
                         SymbolPart part(g.mProject, true, ROTATION::R90);
                         return E::pathPhaseFailure(part, &g, true, x, y);
                     },
                     1, {60, 60}});

    // Kept small and copyable because the lambdas below capture it whole.
    struct MotorCase {
        const char* name;
        bool on, toLeft, foul;
        MOTOR_RUNNING running;
    };
    // Direction varies along with the running mode instead of being crossed with it: STAR and
    // SPEEDII run to the left, DELTA and SPEEDI do not. That covers both directions with six
    // cells.
    const MotorCase motorCases[] = {
        {"off", false, false, false, MOTOR_RUNNING::DEFAULT},  {"foul", false, false, true, MOTOR_RUNNING::DEFAULT},
        {"DELTA", true, false, false, MOTOR_RUNNING::DELTA},   {"STAR", true, true, false, MOTOR_RUNNING::STAR},
        {"SPEEDI", true, false, false, MOTOR_RUNNING::SPEEDI}, {"SPEEDII", true, true, false, MOTOR_RUNNING::SPEEDII},
    };
    // `m` is a reference into a local array, but [m] copies the case itself, so the lambda stays
    // valid after this function has returned.
    for (const MotorCase& m : motorCases) {
        const QString suffix = QLatin1Char(' ') + QString::fromLatin1(m.name) + (m.toLeft ? QStringLiteral(" left") : QString());
        sheet.push_back({QStringLiteral("Motor3ph_6p") + suffix, [m](MGraphics& g, double x, double y) {
                             SymbolPart part(g.mProject, m.on);
                             return E::pathMotor3ph_6p(part, &g, m.toLeft, m.running, m.foul, x, y);
                         }});
    }
    // The other motors are drawn for two cases, "foul" and "DELTA", picked by index; reordering
    // motorCases changes which ones appear here. Neither runs to the left, so the suffix leaves
    // the direction out.
    for (const MotorCase& m : {motorCases[1], motorCases[2]}) {
        const QString suffix = QLatin1Char(' ') + QString::fromLatin1(m.name);
        sheet.push_back({QStringLiteral("Motor3ph") + suffix, [m](MGraphics& g, double x, double y) {
                             SymbolPart part(g.mProject, m.on);
                             return E::pathMotor3ph(part, &g, m.toLeft, m.running, m.foul, x, y);
                         }});
        sheet.push_back({QStringLiteral("Motor1ph") + suffix, [m](MGraphics& g, double x, double y) {
                             SymbolPart part(g.mProject, m.on);
                             return E::pathMotor1ph(part, &g, m.toLeft, m.running, x, y);
                         }});
        // Direction and running mode are fixed for this motor, so its two cells differ by m.on
        // alone.
        sheet.push_back({QStringLiteral("MotorDC") + suffix, [m](MGraphics& g, double x, double y) {
                             SymbolPart part(g.mProject, m.on);
                             return E::pathMotorDC(part, &g, true, MOTOR_RUNNING::DEFAULT, x, y);
                         }});
    }
    for (bool on : {false, true})
        sheet.push_back(component("Generator3", E::pathGenerator3, on));
    // From here on the builders need neither a state nor the renderer; the lambdas just drop the
    // renderer to fit Cell::Build.
    sheet.push_back({QStringLiteral("PowerSupply"), [](MGraphics&, double x, double y) { return E::pathPowerSupply(x, y); }});
    sheet.push_back({QStringLiteral("SourceL1L2L3"), [](MGraphics&, double x, double y) { return E::pathSourceL1L2L3(x, y); }});
    // Built 90 units to the right of the cell's origin, so the origin mark that SheetCell paints
    // is not at the point this builder was given.
    sheet.push_back({QStringLiteral("SourceL1L2L3N"),
                     [](MGraphics&, double x, double y) { return E::pathSourceL1L2L3N(x + 90, y); }});
    sheet.push_back({QStringLiteral("Battery"), [](MGraphics&, double x, double y) { return E::pathBattery(x, y); }});
    sheet.push_back({QStringLiteral("Ground"), [](MGraphics&, double x, double y) { return E::pathGround(x, y); }});
    sheet.push_back({QStringLiteral("Diode"), [](MGraphics&, double x, double y) { return E::pathDiode(x, y); }});
    return sheet;
}

// Yields 23 cells in three rows. Icons take a position and nothing else, so each has a single cell
// without a state in its label.
Sheet iconSheet()
{
    using Icon = QPainterPath (*)(double, double);
    // pathGround has the same signature as the icon builders and can stand in this table as it is.
    const std::pair<const char*, Icon> icons[] = {
        {"iconGenerator3", E::iconGenerator3},
        {"iconPhaseFailure", E::iconPhaseFailure},
        {"iconLamp", E::iconLamp},
        {"iconFlashingLamp", E::iconFlashingLamp},
        {"iconRing", E::iconRing},
        {"iconBuzzer", E::iconBuzzer},
        {"iconSiren", E::iconSiren},
        {"iconOverloadRelay1", E::iconOverloadRelay1},
        {"iconOverloadRelay2", E::iconOverloadRelay2},
        {"iconOverloadRelay3", E::iconOverloadRelay3},
        {"iconMotor1ph", E::iconMotor1ph},
        {"iconMotor3ph", E::iconMotor3ph},
        {"iconMotor3ph_6p", E::iconMotor3ph_6p},
        {"iconMotorDC", E::iconMotorDC},
        {"iconSourceL1L2L3", E::iconSourceL1L2L3},
        {"iconSourceL1L2L3N", E::iconSourceL1L2L3N},
        {"iconSolenoidCoil", E::iconSolenoidCoil},
        {"iconCoilImpulse", E::iconCoilImpulse},
        {"iconCoilFlasher", E::iconCoilFlasher},
        {"iconCoilDelayOn", E::iconCoilDelayOn},
        {"iconCoilDelayOff", E::iconCoilDelayOff},
        {"iconCoilDelayOnOff", E::iconCoilDelayOnOff},
        {"pathGround", E::pathGround},
    };
    Sheet sheet;
    for (const auto& [name, icon] : icons)
        sheet.push_back({QString::fromLatin1(name), [icon](MGraphics&, double x, double y) { return icon(x, y); }});
    return sheet;
}

// One cell of a sheet as a drawable object: it builds its symbol into the
// normal layer (live shapes into the live layers) and queues its caption, so
// the sheet is painted by the renderer's own frame.
class SheetCell : public MVisual {
public:
    // The symbol's origin sits 160 right of and 40 below the cell's corner, which leaves 240 units
    // to its right and 360 below for shapes that mostly grow that way. The cell with its corner at
    // (800, 400) gets its origin at (960, 440) and its caption at (1000, 794).
    SheetCell(MProject* project, const Cell& c, QPointF cellTopLeft)
        : MVisual(project)
        , cell(c)
        , origin(cellTopLeft + QPointF(160, 40))
    {
        caption.nsString.text = cell.label;
        caption.nsString.pixelSize = 22;
        caption.nsString.color = platform::RGBA{0.8, 0.8, 0.8, 1};
        caption.x = cellTopLeft.x() + cellSize / 2;
        caption.y = cellTopLeft.y() + cellSize - 6;
        frame = QRectF(cellTopLeft, QSizeF(cellSize, cellSize));
    }

    // The visible rectangle is ignored, so a cell draws itself whenever it is asked to. Building
    // the symbol may also add live shapes to the renderer, so a second call within one frame would
    // add them twice.
    void drawInContext(QPainter* context, const QRectF&) override
    {
        MGraphics* g = graphics();
        // Drawn straight into the context, so under every layer: the cell's
        // frame and its origin, where a stray line from (0, 0) would start.
        context->setPen(QColor(60, 60, 60));
        context->drawRect(frame);
        context->fillRect(QRectF(origin - QPointF(3, 3), QSizeF(6, 6)), QColor(255, 0, 255));
        QPainterPath symbol = cell.build(*g, origin.x(), origin.y());
        // Turned in world coordinates, after building, so the centre has to be moved by the origin
        // first. Just the returned path is mapped here.
        if (cell.quarterTurns)
            symbol = platform::rotationAbout(origin + cell.centre, cell.quarterTurns).map(symbol);
        g->pathGlobal.addPath(symbol);
        // The queue takes the address of this cell's own member, so the cell must stay alive and
        // in place until the frame is painted. The project's list of visuals holds it by shared
        // pointer for that long.
        g->allText0.push_back(&caption);
    }

private:
    // A copy, so the visual does not depend on the sheet it was made from.
    Cell cell;
    QPointF origin;
    QRectF frame;
    MString caption;
};

// Lays the cells out row by row in a new project whose engine counts as running, and paints one
// frame of it. A new project for each call keeps shapes and captions of one sheet out of the next.
QImage render(const Sheet& sheet, double scale)
{
    SimulatingFixture f;
    // Rounded up, so a partly filled last row gets its full height: 78 cells give (78 + 9) / 10 =
    // 8 rows.
    const int rows = int((sheet.size() + columns - 1) / columns);
    // The visible rectangle is in world units and so is not scaled; it covers the whole sheet,
    // which keeps cells from counting as out of view.
    f.project->manager->bounds = QRectF(0, 0, columns * cellSize, rows * cellSize);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        // Both the remainder and the division are done on integers before the conversion. Cell 23
        // lands in column 3, row 2, with its corner at (1200, 800).
        const QPointF topLeft(double(i % columns) * cellSize, double(i / columns) * cellSize);
        f.project->mVisuals.push_back(std::make_shared<SheetCell>(f.project.get(), sheet[i], topLeft));
    }
    QImage image(int(columns * cellSize * scale), int(rows * cellSize * scale), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled before anything is blended over
    // it.
    image.fill(MColors::colorBackground.toQColor());
    QPainter p(&image);
    p.scale(scale, scale);
    f.g().drawFrame(p);
    // The painter has to let go of the image before it is returned.
    p.end();
    return image;
}

// Puts the pictures under one another in the given order. The list must not be empty, since the
// width is taken from its first picture, and the others are expected to be as wide.
QImage stack(const std::vector<QImage>& parts)
{
    int height = 0;
    for (const QImage& i : parts)
        height += i.height();
    QImage all(parts.front().width(), height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&all);
    // Runs down by the height of each picture. At half scale the four sheets are 1800, 1200, 1600
    // and 600 pixels high, so they start at 0, 1800, 3000 and 4600 in a picture of 2000 by 5200.
    int y = 0;
    for (const QImage& i : parts) {
        p.drawImage(0, y, i);
        y += i.height();
    }
    p.end();
    return all;
}

// Compares no pixels: it passes when the folder can be made and the pictures can be written.
// Whether the symbols look right is for the person who opens them.
TEST(SymbolPictures, EverySymbolOnPictureSheets)
{
    TempDefaults defaults;
    const QString chosen = qEnvironmentVariable("RELAYSIM_SCREENSHOTS");
    // A variable that is set but empty counts as not set.
    const QString folder = chosen.isEmpty() ? QStringLiteral(RELAYSIM_BUILD_DIR "/sheets") : chosen;
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    // Without a folder no picture could be saved, so the test stops here.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The first of each pair becomes part of the file name, as in symbols-contacts.png. The order
    // is also the order from top to bottom in the combined picture.
    const std::pair<const char*, Sheet> sheets[] = {
        {"contacts", contactSheet()},
        {"power", powerSheet()},
        {"loads", loadSheet()},
        {"icons", iconSheet()},
    };
    std::vector<QImage> images;
    // A failed save is recorded without ending the test, so the remaining sheets are still
    // written. The half-size picture is drawn again at its own scale, not shrunk from the large
    // one.
    for (const auto& [name, sheet] : sheets) {
        // Each group in full size, all of them together at half size.
        EXPECT_TRUE(render(sheet, 1).save(folder + QStringLiteral("/symbols-") + QString::fromLatin1(name) + QStringLiteral(".png")));
        images.push_back(render(sheet, 0.5));
    }
    EXPECT_TRUE(stack(images).save(folder + QStringLiteral("/symbols-library.png")));
}

} // namespace
