#pragma once

#include "model/Enums.h"

#include <QPainterPath>

class Element;
class MGraphics;

// The symbol library: every builder returns a new path of one symbol, or one
// part of a symbol, in world units with y growing downward. Coordinates are
// offsets from the origin (x, y); for most symbols the origin is the top end
// of the left-most lead of the symbol drawn unrotated. Every figure starts
// with its own move, so nothing is ever joined to the point (0, 0).
//
// Component builders take the component and the renderer whose live layers
// receive the filled state shapes (energised, lit, sounding, running,
// tripped, faulted). Those shapes are added only when `live` is not null and
// the component's engine is simulating, already turned to the component's
// rotation; the returned path holds the static outline only. The family
// state that Element does not carry is passed explicitly.
namespace MGraphicsElements {

// Shift of an actuator glyph when a change-over contact is actuated.
inline constexpr double actuatorShiftCO = 24;
// Shift of an actuator glyph, and of a breaker's trip block, otherwise.
inline constexpr double actuatorShift = 12;
// Length of one linkage dash; dashes repeat every 2 x linkDash.
inline constexpr double linkDash = 5;
// Start of the linkage dashes, released and actuated.
inline constexpr double linkNONCOff = 17, linkNONCOn = 29;
inline constexpr double linkMT2Off = -8, linkMT2On = 0;
inline constexpr double link2PoleOff = -13, link2PoleOn = 1;
inline constexpr double link3PoleOff = -13, link3PoleOn = 1;
inline constexpr double link4PoleOff = -13, link4PoleOn = 1;

// --- Actuator glyphs, linkage and contacts -------------------------------

// The glyph of a contact type (empty for types without one). `offset`
// lengthens the rod towards the blade; `makeBlade` (NO contacts and device
// poles) only changes the timer glyphs.
QPainterPath pathActuator(int offset, CONTACT_TYPE type, bool changeOver, bool makeBlade, bool actuated, double x,
                          double y);
QPainterPath pathButtonActuator(int offset, bool changeOver, bool actuated, double x, double y);
QPainterPath pathSwitchActuator(int offset, bool changeOver, bool actuated, double x, double y);
QPainterPath pathThermalActuator(int offset, bool changeOver, bool actuated, double x, double y);
QPainterPath pathEmergencyActuator(int offset, bool changeOver, bool actuated, double x, double y);
QPainterPath pathLimitSwitchActuator(int offset, bool changeOver, bool actuated, double x, double y);
QPainterPath pathDelayOnActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y);
QPainterPath pathDelayOffActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y);
QPainterPath pathDelayOnOffActuator(int offset, bool changeOver, bool makeBlade, bool actuated, double x, double y);

// `count` dashes along y + 60 from x + offOffset (x + onOffset when actuated).
QPainterPath pathLinkage(int count, bool actuated, double x, double y, double offOffset, double onOffset,
                         double dashLength);

QPainterPath pathContactNO(bool actuated, CONTACT_TYPE type, double x, double y);
QPainterPath pathContactNC(bool actuated, CONTACT_TYPE type, double x, double y);
QPainterPath pathContactCO(bool actuated, CONTACT_TYPE type, double x, double y);
QPainterPath pathContactNONC(bool actuated, CONTACT_TYPE type, double x, double y);
QPainterPath pathCrossover2(bool actuated, CONTACT_TYPE type, double x, double y);

// --- Power devices --------------------------------------------------------

// One switching pole from y to y + poleLength with the mark of its type.
QPainterPath pathPole(bool actuated, CONTACT_TYPE type, double x, double y, double poleLength);
QPainterPath pathFuseBlade(bool actuated, double x, double y);
QPainterPath pathThermalMagneticTrip(bool actuated, double x, double y);
QPainterPath pathMagneticTrip(bool actuated, double x, double y);
// 2, 3 or 4 ganged poles; `neutral` draws the last pole as an isolator pole.
QPainterPath pathPoles2(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y);
QPainterPath pathPoles3(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y);
QPainterPath pathPoles4(bool actuated, CONTACT_TYPE type, bool neutral, double x, double y);
QPainterPath pathMBreaker1(bool actuated, double x, double y);
QPainterPath pathMBreaker2(bool actuated, bool neutral, double x, double y);
QPainterPath pathMBreaker3(bool actuated, double x, double y);
QPainterPath pathMBreaker4(bool actuated, bool neutral, double x, double y);
// The square thermal element whose top-left corner is the origin.
QPainterPath pathThermalElement(double x, double y, double size);
// The trip unit (magnetic box, thermal element, lead) whose top-left corner
// is the origin; it ends 175 below the unit's top.
QPainterPath pathThermalTrip(double x, double y);
QPainterPath pathMTBreaker2(bool actuated, bool neutral, double x, double y);
QPainterPath pathMTBreaker3(bool actuated, double x, double y);
QPainterPath pathMTBreaker4(bool actuated, bool neutral, double x, double y);
// `neutral` changes nothing in the drawing of the differential breakers.
QPainterPath pathDBreaker2(bool actuated, bool neutral, double x, double y);
QPainterPath pathDBreaker4(bool actuated, bool neutral, double x, double y);
QPainterPath pathSelectorActuator(double x, double y, double rodLength);
QPainterPath pathSelectorMarks(double x, double y);
QPainterPath pathSelectorMarksWithZero(double x, double y);
// The three-position selector; its top terminal is at (60, 0). A position
// it does not draw (NONE, a transition, ...) leaves out blade and handle.
QPainterPath pathSwitchC_3P(POSITION_SWITCH position, bool hasZero, double x, double y);

// --- Loads, relays, motors and sources --------------------------------------

// Coils: live shape, the body into PathCoilOn while isOn.
QPainterPath pathCoil(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathSolenoidCoil(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathCoilImpulse(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathCoilFlasher(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathCoilDelayOn(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathCoilDelayOff(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathCoilDelayOnOff(const Element& e, MGraphics* live, double x, double y);

// Lamps: the disc into pathColors[index5Color] while isOn; an index outside
// 0 to 5 adds no disc.
QPainterPath pathLamp(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathFlashingLamp(const Element& e, MGraphics* live, double x, double y);

// Alarms: the sounder, turned to the rotation, into PathCoilOn while isOn.
QPainterPath pathRing(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathBuzzer(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathSiren(const Element& e, MGraphics* live, double x, double y);

// Overload relays: the box into PathFoul while isOn (tripped).
QPainterPath pathOverloadRelay1(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathOverloadRelay2(const Element& e, MGraphics* live, double x, double y);
QPainterPath pathOverloadRelay3(const Element& e, MGraphics* live, double x, double y);

// isFoul: the relay's phase fault; the box goes into PathFoul when set, else
// into PathCoilOn while isOn.
QPainterPath pathPhaseFailure(const Element& e, MGraphics* live, bool isFoul, double x, double y);

// Motors; isToLeft and motorRunning: the motor's direction and running mode
// (the arrow and its glyph while isOn). isFoul: the motor's fault, shown
// while it is not running.
QPainterPath pathMotor1ph(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, double x,
                          double y);
QPainterPath pathMotor3ph(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, bool isFoul,
                          double x, double y);
// Also the Dahlander and two-speed motors; STAR and SPEEDI fill PathSpeed1.
QPainterPath pathMotor3ph_6p(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning,
                             bool isFoul, double x, double y);
QPainterPath pathMotorDC(const Element& e, MGraphics* live, bool isToLeft, MOTOR_RUNNING motorRunning, double x,
                         double y);
// The rotation arrow about the centre (cx, cy): an arc of `radius` from
// startDegrees to endDegrees (angle increasing), its head and the glyph of
// the running mode.
QPainterPath pathRotationArrow(bool isToLeft, MOTOR_RUNNING motorRunning, double cx, double cy, double radius,
                               double startDegrees, double endDegrees);

// The generator: its circle into PathCoilOn while isOn.
QPainterPath pathGenerator3(const Element& e, MGraphics* live, double x, double y);

QPainterPath pathPowerSupply(double x, double y);
QPainterPath pathSourceL1L2L3(double x, double y);
// Centred on the origin: leads at x - 90, x - 30, x + 30 and x + 90.
QPainterPath pathSourceL1L2L3N(double x, double y);
QPainterPath pathBattery(double x, double y);
QPainterPath pathGround(double x, double y);
QPainterPath pathDiode(double x, double y);

// --- Palette icons -----------------------------------------------------------
// The static outline of a component symbol, or a larger drawing of their own;
// they never touch a live layer.

QPainterPath iconGenerator3(double x, double y);
QPainterPath iconPhaseFailure(double x, double y);
QPainterPath iconLamp(double x, double y);
QPainterPath iconFlashingLamp(double x, double y);
QPainterPath iconRing(double x, double y);
QPainterPath iconBuzzer(double x, double y);
QPainterPath iconSiren(double x, double y);
QPainterPath iconOverloadRelay1(double x, double y);
QPainterPath iconOverloadRelay2(double x, double y);
QPainterPath iconOverloadRelay3(double x, double y);
QPainterPath iconMotor1ph(double x, double y);
QPainterPath iconMotor3ph(double x, double y);
QPainterPath iconMotor3ph_6p(double x, double y);
QPainterPath iconMotorDC(double x, double y);
QPainterPath iconSourceL1L2L3(double x, double y);
QPainterPath iconSourceL1L2L3N(double x, double y);
QPainterPath iconSolenoidCoil(double x, double y);
QPainterPath iconCoilImpulse(double x, double y);
QPainterPath iconCoilFlasher(double x, double y);
QPainterPath iconCoilDelayOn(double x, double y);
QPainterPath iconCoilDelayOff(double x, double y);
QPainterPath iconCoilDelayOnOff(double x, double y);

} // namespace MGraphicsElements
