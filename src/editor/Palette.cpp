/*
 * Holds the table of palette tiles and turns a chosen row into a new component in the circuit.
 * Each row ties a tile name to a class name, an icon function without parameters, captions and a
 * long-press name. The symbol builders take differing arguments, so small templates fix these and
 * give the rows functions of one shape. The table is built on first use and then stays unchanged,
 * which lets the tile index keep plain pointers into it. Adding goes from the row through the
 * catalogue to the circuit's commands, which may still refuse the item.
 */
#include "editor/Palette.h"

#include "components/Catalogue.h"
#include "editor/MBuilder.h"
#include "editor/MCommands.h"
#include "editor/Manager.h"
#include "model/LabelInside.h"
#include "model/MProject.h"
#include "render/MGraphicsElements.h"

#include <QHash>

#include <initializer_list>

namespace Palette {

namespace {

namespace G = MGraphicsElements;
using T = CONTACT_TYPE;
using P = POSITION_SWITCH;

// --- Icon recipes: the symbol library's builders at the origin, at rest.

using ContactBuilder = QPainterPath (*)(bool, CONTACT_TYPE, double, double);
using PolesBuilder = QPainterPath (*)(bool, CONTACT_TYPE, bool, double, double);
using NeutralBuilder = QPainterPath (*)(bool, bool, double, double);
using StateBuilder = QPainterPath (*)(bool, double, double);
using IconBuilder = QPainterPath (*)(double, double);

// Builder and contact type are template arguments, so each pair becomes its own function without
// parameters that a row can hold: pathContactNO with DELAY_ON and with BUTTON are two different
// icons. The builder must match the alias exactly or the row does not compile, and default
// arguments are not part of a function's type, so all four arguments are passed here.
template <ContactBuilder F, CONTACT_TYPE type>
QPainterPath contact()
{
    return F(false, type, 0, 0);
}

// For the multi-pole builders, which also take a neutral flag. Rows leave it out unless one pole
// is a neutral: Fuse2N passes true and Fuse2 does not, although both use pathPoles2.
template <PolesBuilder F, CONTACT_TYPE type, bool neutral = false>
QPainterPath poles()
{
    return F(false, type, neutral, 0, 0);
}

// For builders that stand for one kind of breaker and so take no contact type. MBreaker2N and
// MBreaker2 share pathMBreaker2 and differ only in the neutral flag.
template <NeutralBuilder F, bool neutral = false>
QPainterPath breaker()
{
    return F(false, neutral, 0, 0);
}

// For builders with neither a contact type nor a neutral flag, such as the one-pole and three-pole
// magnetic breakers: only the state and the position are left to fix.
template <StateBuilder F>
QPainterPath atRest()
{
    return F(false, 0, 0);
}

// For symbols whose builder takes nothing but a position, so there is no rest state to choose.
template <IconBuilder F>
QPainterPath at()
{
    return F(0, 0);
}

// A selector's rest state is a position, not a bool. Both rows show the middle one of their three:
// O for I-O-II, which has a zero, and II for I-II-III, which has none.
template <POSITION_SWITCH position, bool hasZero>
QPainterPath selector()
{
    return G::pathSwitchC_3P(position, hasZero, 0, 0);
}

// --- The palette's own shapes, stroked like every icon.

QPainterPath lines(std::initializer_list<std::initializer_list<QPointF>> polylines)
{
    // Each inner list is one open stroke through its points in order. An empty list adds nothing.
    QPainterPath p;
    for (const auto& line : polylines) {
        // Set again for every polyline, so that its first point starts a new subpath. Otherwise
        // the second stroke of tJunction would begin with a line from (0, 125), where the first
        // one ended, back to (0, 60).
        bool first = true;
        for (const QPointF& pt : line) {
            if (first)
                p.moveTo(pt);
            else
                p.lineTo(pt);
            first = false;
        }
    }
    return p;
}

// Four short marks at the corners of a 100 x 101 box, so that the caption
// "T" is scaled as if the symbol were that box.
QPainterPath textFrame()
{
    return lines({{{0, 0}, {0, 1}}, {{0, 100}, {0, 101}}, {{100, 0}, {100, 1}}, {{100, 100}, {100, 101}}});
}

// The head is a triangle with its base at y 80 and its tip at y 120, pointing away from the shaft.
// The last point returns to the shaft's end to close the base.
QPainterPath sourceArrow() { return lines({{{0, 0}, {0, 80}, {20, 80}, {0, 120}, {-20, 80}, {0, 80}}}); }
// The same shaft with the head turned round: the tip is at y 80, where the shaft ends, and the
// base is at y 120.
QPainterPath destinationArrow() { return lines({{{0, 0}, {0, 80}, {20, 120}, {-20, 120}, {0, 80}}}); }
// The four junctions share one frame. The full vertical stroke runs from -5 to 125, so its middle
// is y 60, where the side branches of length 65 leave; the cross therefore measures 130 by 130.
QPainterPath straightJunction() { return lines({{{0, -5}, {0, 125}}}); }
QPainterPath rightAngleJunction() { return lines({{{0, -5}, {0, 60}, {65, 60}}}); }
QPainterPath tJunction() { return lines({{{0, -5}, {0, 125}}, {{0, 60}, {65, 60}}}); }
QPainterPath crossJunction() { return lines({{{0, -5}, {0, 125}}, {{-65, 60}, {65, 60}}}); }

// The lead ends at (0, 60), the top of a circle that reaches down to y 120. The caption's y of 105
// is chosen for this circle, so the two have to be changed together.
QPainterPath source()
{
    QPainterPath p = lines({{{0, 0}, {0, 60}}});
    p.addEllipse(QRectF(-30, 60, 60, 60));
    return p;
}

// Shared by the relay and contactor coils, whose icons differ only in the caption K or KM. The box
// is centred on (0, 60), with a lead of 35 above and below it.
QPainterPath coilBox()
{
    QPainterPath p = lines({{{0, 5}, {0, 40}}, {{0, 80}, {0, 115}}});
    p.addRect(QRectF(-40, 40, 80, 40));
    return p;
}

// A one-pole device at rest, as the device itself draws it.
template <CONTACT_TYPE type>
QPainterPath singlePole()
{
    // Pole and actuator come from separate builders and get the same type, so one template serves
    // contactor, fuse, isolator and breaker. addPath adds the second shape without a joining line,
    // which connectPath would draw.
    QPainterPath p = G::pathPole(false, type, 0, 0, 120);
    p.addPath(G::pathActuator(0, type, false, true, false, 0, 0));
    return p;
}

// Reuses the MBREAKER pole, with 235 in place of the 120 of the other one-pole icons, and adds the
// ellipse itself, centred on the pole at (0, 150).
QPainterPath differentialPole()
{
    QPainterPath p = G::pathPole(false, T::MBREAKER, 0, 0, 235);
    p.addEllipse(QRectF(-30, 130, 60, 40));
    return p;
}

// The one-pole icon is put together here from two builders, while the larger thermal-magnetic
// breakers each have a single builder for the whole symbol.
QPainterPath thermalMagneticPole()
{
    QPainterPath p = G::pathPole(false, T::MTBREAKER, 0, 0, 120);
    p.addPath(G::pathThermalTrip(-30, 120));
    return p;
}

constexpr bool bold = true;
constexpr bool regular = false;

// Fixes height, size and weight, so that single sources and multi-phase ones are lettered alike.
// The default x of 0 is the axis of a single source; further phases follow in steps of 60.
Caption sourceCaption(const char* text, double x = 0) { return {text, x, 105, 30, bold}; }
// The phases stand as L3, L2, L1 from left to right. This list is constructed during static
// initialisation and read by buildRows, so rows() must not be called from a static initialiser in
// another source file, which could run before it exists.
const std::vector<Caption> threePhases = {sourceCaption("L3"), sourceCaption("L2", 60), sourceCaption("L1", 120)};

std::vector<Caption> withNeutral()
{
    // Works on a copy, because the row without a neutral uses threePhases itself. N takes the next
    // step of 60 after L1 at 120, which is 180.
    std::vector<Caption> c = threePhases;
    c.push_back(sourceCaption("N", 180));
    return c;
}

// The class name must be one that the catalogue can create, or the tile adds nothing. It cannot be
// worked out from the tile name: btnContactNCNO makes ContactNONC, btnLimitNO makes SensorNO and
// btnMotorAC makes Motor1ph.
std::vector<Row> buildRows()
{
    // The icons are stored as functions, so no path is drawn while the table is built. Rows may
    // share one and differ in captions alone, as the star/delta, two-speed and Dhalander motors do
    // with iconMotor3ph_6p.
    return {
        {"btnText", "BaseText", textFrame, {{"T", 50, 78, 50, regular}}, "Text"},
        {"btnArrowSource", "ArrowSource", sourceArrow, {}, "Source Arrow"},
        {"btnArrowDestination", "ArrowDestination", destinationArrow, {}, "Destination Arrow"},
        {"btnJunction", "Junction", straightJunction, {}, "Connection 2 points"},
        {"btnJunction90", "Junction90", rightAngleJunction, {}, "Connection 2 points 90°"},
        {"btnJunction3", "Junction3", tJunction, {}, "Connection 3 points"},
        {"btnJunction4", "Junction4", crossJunction, {}, "Connection 4 points"},
        {"btnDiode", "Diode", at<G::pathDiode>, {}, "Diode (It works only with DC current)"},
        {"btnPowerSupply", "PowerSupply", at<G::pathPowerSupply>,
         {{"~", 30, 130, 80, bold}, {"=", 150, 180, 80, bold}}, "Power Supply"},
        {"btnBattery", "Battery", at<G::pathBattery>, {}, "Battery"},
        {"btnGND", "SourceGND", at<G::pathGround>, {}, "Protection Earth"},
        {"btnPE", "SourcePE", source, {sourceCaption("PE")}, "Protection Earth"},
        {"btnSourceNegative", "SourceNegative", source, {sourceCaption("-")}, "Power Negative"},
        {"btnSourcePositive", "SourcePositive", source, {sourceCaption("+")}, "Power Positive"},
        {"btnSourceN", "SourceN", source, {sourceCaption("N")}, "Neutral"},
        {"btnSourceL1", "SourceL1", source, {sourceCaption("L1")}, "Power Phase L1"},
        {"btnSourceL2", "SourceL2", source, {sourceCaption("L2")}, "Power Phase L2"},
        {"btnSourceL3", "SourceL3", source, {sourceCaption("L3")}, "Power Phase L3"},
        {"btnSourceL1L2L3", "SourceL1L2L3", at<G::iconSourceL1L2L3>, threePhases, "Power Phase L1 L2 L3"},
        {"btnSourceL1L2L3N", "SourceL1L2L3N", at<G::iconSourceL1L2L3N>, withNeutral(), "Power Phase L1 L2 L3 N"},
        {"btnGenerator3", "Generator3", at<G::iconGenerator3>, {{"GS3~", 62, 145, 50, regular}},
         "Three-Phase Generator, (C1 and C2 for Auto Mode)"},
        {"btnPhaseFailure", "PhaseFailure", at<G::iconPhaseFailure>, {}, "Phase-Sequence Relay"},
        {"btnLamp", "Lamp", at<G::iconLamp>, {}, "Signal Lamp"},
        {"btnFlashingLamp", "FlashingLamp", at<G::iconFlashingLamp>, {}, "Flashing Lamp"},
        {"btnRing", "Ring", at<G::iconRing>, {}, "Ring"},
        {"btnBuzzer", "Buzzer", at<G::iconBuzzer>, {}, "Buzzer"},
        {"btnSiren", "Siren", at<G::iconSiren>, {}, "Siren"},
        {"btnSolenoidCoil", "SolenoidCoil", at<G::iconSolenoidCoil>, {}, "Solenoid Coil"},
        {"btnCoilK", "CoilK", coilBox, {{"K", 0, 75, 30, bold}}, "Relay Coil"},
        {"btnCoilKM", "CoilKM", coilBox, {{"KM", 0, 75, 30, bold}}, "Contactor Coil"},
        {"btnImpulseCoil", "CoilImpulse", at<G::iconCoilImpulse>, {}, "Impulse Relay"},
        {"btnCoilOn", "CoilDelayOn", at<G::iconCoilDelayOn>, {}, "On Delay Relay"},
        {"btnCoilOff", "CoilDelayOff", at<G::iconCoilDelayOff>, {}, "Off Delay Relay"},
        {"btnCoilOnOff", "CoilDelayOnOff", at<G::iconCoilDelayOnOff>, {}, "On/Off Delay Relay"},
        {"btnCoilFlasher", "CoilFlasher", at<G::iconCoilFlasher>, {}, "Flasher Relay"},
        {"btnContactDelayOnNO", "ContactDelayOnNO", contact<G::pathContactNO, T::DELAY_ON>, {},
         "On Delay Contact NO for Contactor"},
        {"btnContactDelayOnNC", "ContactDelayOnNC", contact<G::pathContactNC, T::DELAY_ON>, {},
         "On Delay Contact NC for Contactor"},
        {"btnContactDelayOnC_CO", "ContactDelayOnC_CO", contact<G::pathContactCO, T::DELAY_ON>, {},
         "On Delay Contact CON for Contactor"},
        {"btnContactDelayOnNCNO", "ContactDelayOnNCNO", contact<G::pathContactNONC, T::DELAY_ON>, {},
         "On Delay Contact NC NO for Contactor"},
        {"btnContactDelayOffNO", "ContactDelayOffNO", contact<G::pathContactNO, T::DELAY_OFF>, {},
         "Off Delay Contact NO for Contactor"},
        {"btnContactDelayOffNC", "ContactDelayOffNC", contact<G::pathContactNC, T::DELAY_OFF>, {},
         "Off Delay Contact NC for Contactor"},
        {"btnContactDelayOffC_CO", "ContactDelayOffC_CO", contact<G::pathContactCO, T::DELAY_OFF>, {},
         "Off Delay Contact CON for Contactor"},
        {"btnContactDelayOffNCNO", "ContactDelayOffNCNO", contact<G::pathContactNONC, T::DELAY_OFF>, {},
         "Off Delay Contact NC NO for Contactor"},
        {"btnContactNO", "ContactNO", contact<G::pathContactNO, T::DEFAULT>, {}, "Contact NO"},
        {"btnContactNC", "ContactNC", contact<G::pathContactNC, T::DEFAULT>, {}, "Contact NC"},
        {"btnContactC_CO", "ContactC_CO", contact<G::pathContactCO, T::DEFAULT>, {}, "Contact CON"},
        {"btnContactNCNO", "ContactNONC", contact<G::pathContactNONC, T::DEFAULT>, {}, "Contact NC NO"},
        {"btnButtonNO", "ButtonNO", contact<G::pathContactNO, T::BUTTON>, {}, "Push Button NO"},
        {"btnButtonNC", "ButtonNC", contact<G::pathContactNC, T::BUTTON>, {}, "Push Button NC"},
        {"btnButtonC_CO", "ButtonC_CO", contact<G::pathContactCO, T::BUTTON>, {}, "Push Button CON"},
        {"btnButtonNCNO", "ButtonNONC", contact<G::pathContactNONC, T::BUTTON>, {}, "Push Button NC NO"},
        {"btnButtonCrossover", "ButtonCrossover2", contact<G::pathCrossover2, T::BUTTON>, {}, "Push Button Crossover"},
        {"btnSwitchNO", "SwitchNO", contact<G::pathContactNO, T::SWITCH>, {}, "Switch NO"},
        {"btnSwitchNC", "SwitchNC", contact<G::pathContactNC, T::SWITCH>, {}, "Switch NC"},
        {"btnSwitchC_CO", "SwitchC_CO", contact<G::pathContactCO, T::SWITCH>, {}, "Switch CON"},
        {"btnSwitchNCNO", "SwitchNONC", contact<G::pathContactNONC, T::SWITCH>, {}, "Switch NC NO"},
        {"btnSwitchCrossover", "SwitchCrossover2", contact<G::pathCrossover2, T::SWITCH>, {}, "Switch Crossover"},
        {"btnSwitchC_3P_O", "SwitchC_3P_O", selector<P::O, true>, {}, "Switch 3 Positions I-O-II"},
        {"btnSwitchC_3P", "SwitchC_3P", selector<P::II, false>, {}, "Switch 3 Positions I-II-III"},
        {"btnEmergencyNO", "EmergencyNO", contact<G::pathContactNO, T::EMERGENCY>, {}, "Emergency Button NO"},
        {"btnEmergencyNC", "EmergencyNC", contact<G::pathContactNC, T::EMERGENCY>, {}, "Emergency Button NC"},
        {"btnEmergencyC_CO", "EmergencyC_CO", contact<G::pathContactCO, T::EMERGENCY>, {}, "Emergency Button CON"},
        {"btnEmergencyNCNO", "EmergencyNONC", contact<G::pathContactNONC, T::EMERGENCY>, {}, "Emergency Button NC NO"},
        {"btnLimitNO", "SensorNO", contact<G::pathContactNO, T::LIMITSWITCH>, {}, "Limit Switch NO"},
        {"btnLimitNC", "SensorNC", contact<G::pathContactNC, T::LIMITSWITCH>, {}, "Limit Switch NC"},
        {"btnLimitC_CO", "SensorC_CO", contact<G::pathContactCO, T::LIMITSWITCH>, {}, "Limit Switch CON"},
        {"btnLimitNCNO", "SensorNONC", contact<G::pathContactNONC, T::LIMITSWITCH>, {}, "Limit Switch NC NO"},
        {"btnContactor1", "Contactor1", singlePole<T::CONTACTOR>, {}, "Contactor 1P"},
        {"btnContactor2", "Contactor2", poles<G::pathPoles2, T::CONTACTOR>, {}, "Contactor 2P"},
        {"btnContactor3", "Contactor3", poles<G::pathPoles3, T::CONTACTOR>, {}, "Contactor 3P"},
        {"btnContactor4", "Contactor4", poles<G::pathPoles4, T::CONTACTOR>, {}, "Contactor 4P"},
        {"btnFuse1", "Fuse1", singlePole<T::FUSE>, {}, "Fuse Switch-Disconnector 1P"},
        {"btnFuse2N", "Fuse2N", poles<G::pathPoles2, T::FUSE, true>, {}, "Fuse Switch-Disconnector 2P Ph+N"},
        {"btnFuse2", "Fuse2", poles<G::pathPoles2, T::FUSE>, {}, "Fuse Switch-Disconnector 2P"},
        {"btnFuse3", "Fuse3", poles<G::pathPoles3, T::FUSE>, {}, "Fuse Switch-Disconnector 3P"},
        {"btnFuse4N", "Fuse4N", poles<G::pathPoles4, T::FUSE, true>, {}, "Fuse Switch-Disconnector 4P 3Ph+N"},
        {"btnFuse4", "Fuse4", poles<G::pathPoles4, T::FUSE>, {}, "Fuse Switch-Disconnector 4P"},
        {"btnIsolator1", "Isolator1", singlePole<T::ISOLATOR>, {}, "Isolator 1P"},
        {"btnIsolator2", "Isolator2", poles<G::pathPoles2, T::ISOLATOR>, {}, "Isolator 2P"},
        {"btnIsolator3", "Isolator3", poles<G::pathPoles3, T::ISOLATOR>, {}, "Isolator 3P"},
        {"btnIsolator4", "Isolator4", poles<G::pathPoles4, T::ISOLATOR>, {}, "Isolator 4P"},
        {"btnBreaker1", "Breaker1", singlePole<T::BREAKER>, {}, "Circuit Breaker 1P"},
        {"btnBreaker2", "Breaker2", poles<G::pathPoles2, T::BREAKER>, {}, "Circuit Breaker 2P"},
        {"btnBreaker3", "Breaker3", poles<G::pathPoles3, T::BREAKER>, {}, "Circuit Breaker 3P"},
        {"btnBreaker4", "Breaker4", poles<G::pathPoles4, T::BREAKER>, {}, "Circuit Breaker 4P"},
        {"btnDBreaker1", "DBreaker1", differentialPole, {}, "Differential Circuit Breaker 1P"},
        {"btnDBreaker2", "DBreaker2", breaker<G::pathDBreaker2>, {}, "Differential Circuit Breaker 2P"},
        {"btnDBreaker4", "DBreaker4", breaker<G::pathDBreaker4>, {}, "Differential Circuit Breaker 4P"},
        {"btnMBreaker1", "MBreaker1", atRest<G::pathMBreaker1>, {}, "Magnetic Circuit Breaker 1P"},
        {"btnMBreaker2N", "MBreaker2N", breaker<G::pathMBreaker2, true>, {}, "Magnetic Circuit Breaker 2P Ph+N"},
        {"btnMBreaker2", "MBreaker2", breaker<G::pathMBreaker2>, {}, "Magnetic Circuit Breaker 2P"},
        {"btnMBreaker3", "MBreaker3", atRest<G::pathMBreaker3>, {}, "Magnetic Circuit Breaker 3P"},
        {"btnMBreaker4N", "MBreaker4N", breaker<G::pathMBreaker4, true>, {}, "Magnetic Circuit Breaker 4P 3Ph+N"},
        {"btnMBreaker4", "MBreaker4", breaker<G::pathMBreaker4>, {}, "Magnetic Circuit Breaker 4P"},
        {"btnMTBreaker1", "MTBreaker1", thermalMagneticPole, {}, "Thermal-Magnetic Circuit Breaker 1P"},
        {"btnMTBreaker2N", "MTBreaker2N", breaker<G::pathMTBreaker2, true>, {},
         "Thermal-Magnetic Circuit Breaker 2P Ph+N"},
        {"btnMTBreaker2", "MTBreaker2", breaker<G::pathMTBreaker2>, {}, "Thermal-Magnetic Circuit Breaker 2P"},
        {"btnMTBreaker3", "MTBreaker3", atRest<G::pathMTBreaker3>, {}, "Thermal-Magnetic Circuit Breaker 3P"},
        {"btnMTBreaker4N", "MTBreaker4N", breaker<G::pathMTBreaker4, true>, {},
         "Thermal-Magnetic Circuit Breaker 4P 3Ph+N"},
        {"btnMTBreaker4", "MTBreaker4", breaker<G::pathMTBreaker4>, {}, "Thermal-Magnetic Circuit Breaker 4P"},
        {"btnOverload1", "OverloadRelay1", at<G::iconOverloadRelay1>, {}, "Overload Relay 1P"},
        {"btnOverload2", "OverloadRelay2", at<G::iconOverloadRelay2>, {}, "Overload Relay 2P"},
        {"btnOverload3", "OverloadRelay3", at<G::iconOverloadRelay3>, {}, "Overload Relay 3P"},
        {"btnMotorAC", "Motor1ph", at<G::iconMotor1ph>, {{"M1~", 60, 130, 30, bold}}, "Single-Phase Motor"},
        {"btnMotor3Ph", "Motor3ph", at<G::iconMotor3ph>, {{"M3~", 60, 130, 30, bold}}, "Three-Phase Motor"},
        {"btnMotorStarDelta", "Motor3ph_6p", at<G::iconMotor3ph_6p>,
         {{"M3~", 60, 100, 30, bold}, {"Star/Delta", 60, 140, 30, bold}}, "Three-Phase Motor Star/Delta"},
        {"btnMotorTwoSpeeds", "Motor3phTwoSpeed", at<G::iconMotor3ph_6p>,
         {{"M3~", 60, 100, 30, bold}, {"Two Speeds", 60, 140, 28, bold}},
         "Three-Phase Motor Two Speed Separated Windings"},
        {"btnMotorDhalander", "Motor3phDhalander", at<G::iconMotor3ph_6p>,
         {{"M3~", 60, 100, 30, bold}, {"Dhalander", 60, 140, 30, bold}}, "Three-Phase Motor Dhalander"},
        {"btnMotorDC", "MotorDC", at<G::iconMotorDC>,
         {{"M", 60, 125, 30, bold}, {"__", 60, 135, 30, bold}, {"....", 60, 145, 30, bold}}, "DC Motor"},
    };
}

} // namespace

// Built by the first call and never changed afterwards, so references and pointers to its rows
// stay valid until the program ends.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = buildRows();
    return table;
}

// Finds a row by its exact tile name, including case. An unknown name gives nullptr, which the
// caller has to check for.
const Row* rowOfTile(const QString& tile)
{
    // Filled once, on the first lookup. The call to rows() inside completes the table before the
    // index, so the table is also destroyed after it and the stored pointers never outlive their
    // rows.
    static const QHash<QString, const Row*> byTile = [] {
        QHash<QString, const Row*> h;
        // The loop variable must stay a reference, since its address is what the index keeps. Tile
        // names have to be unique: insert replaces an earlier entry, so a repeated name would find
        // only the later row.
        for (const Row& r : rows())
            h.insert(QString::fromLatin1(r.tile), &r);
        return h;
    }();
    return byTile.value(tile, nullptr);
}

// Makes new labels on every call and hands them to the caller, in the order of the row's captions;
// a row without captions, such as btnDiode, gives an empty list. Several labels can form one sign:
// the DC motor stacks "M", "__" and "...." at y 125, 135 and 145.
std::vector<std::unique_ptr<LabelInside>> captionLabels(const Row& row)
{
    std::vector<std::unique_ptr<LabelInside>> labels;
    for (const Caption& c : row.captions)
        labels.push_back(LabelInside::initAtPointBold(QString::fromUtf8(c.text), c.bold, c.x, c.y, c.size));
    return labels;
}

// Decoded as UTF-8 because a name may hold more than ASCII, as the degree sign in "Connection 2
// points 90°" does. Tile and class names are plain ASCII, so Latin-1 is enough for them.
QString longPressName(const Row& row) { return QString::fromUtf8(row.longPressName); }

void addElementFromPalette(MProject& project, const Row& row)
{
    // The manager supplies the position, so without one nothing happens at all: the build bar
    // stays as it is and no redraw is asked for.
    Manager* manager = project.manager.get();
    if (!manager)
        return;
    const double x = manager->snappedCentreX();
    const double y = manager->snappedCentreY();
    // Ends hold mode before the circuit changes, even if no component is created afterwards.
    // Outside hold mode this call does nothing, so it leaves a terminal that was merely tapped
    // chosen.
    manager->releaseTerminal();
    // A null item means that the catalogue made nothing, and the step is skipped. A created item
    // is not yet part of the circuit: addElement decides that, and may turn it down for a limit or
    // for want of a number.
    if (auto item = Catalogue::createVisual(QString::fromLatin1(row.className), &project, x, y))
        if (project.mCommands)
            project.mCommands->addElement(item);
    // Reached whether or not an item was added, so choosing a tile hides the build bar and redraws
    // even after a refusal.
    if (project.mBuilder)
        project.mBuilder->hideBuildBar();
    project.requestRedraw();
}

} // namespace Palette
