#pragma once

#include "components/BaseMotor.h"

namespace rows {
extern const MotorRow MotorDC, Motor1ph, Motor3ph, Motor3ph_6p, Motor3phDhalander, Motor3phTwoSpeed;
}

// Direct-current motor: terminals A1, A2, PE; the polarity sets the direction.
class MotorDC : public Component<BaseMotor, rows::MotorDC> { using Component::Component; };

// Single-phase motor: terminals U1, V1, PE; runs on a phase and N.
class Motor1ph : public Component<BaseMotor, rows::Motor1ph> { using Component::Component; };

// Three-phase motor: terminals U1, V1, W1, PE; the phase order sets the direction.
class Motor3ph : public Component<BaseMotor, rows::Motor3ph> { using Component::Component; };

// Three-phase motor for star/delta starting: terminals U1, V1, W1, W2, U2,
// V2, PE. Delta joins U1-W2, V1-U2 and W1-V2; star needs one set joined.
class Motor3ph_6p : public Component<BaseMotor, rows::Motor3ph_6p> { using Component::Component; };

// Two-speed motor with one pole-changing winding: terminals U1, V1, W1, U2,
// V2, W2, PE. Low speed fed on the first set, high speed on the second with
// the first joined into a star point.
class Motor3phDhalander : public Component<BaseMotor, rows::Motor3phDhalander> { using Component::Component; };

// Two-speed motor with separate windings: terminals as the pole-changing
// motor; either set fed alone runs it at its speed.
class Motor3phTwoSpeed : public Component<BaseMotor, rows::Motor3phTwoSpeed> { using Component::Component; };
