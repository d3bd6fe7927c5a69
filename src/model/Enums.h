#pragma once

// Shared enumerations of the circuit model. They are plain ordinals in
// declaration order; none is ever written to a file by name or raw value.

#include <cstdint>

// A byte each: a run keeps one for every terminal and connector, in arrays
// it walks at every tick.
enum class VALUE : std::uint8_t { NONE, L1, L2, L3, N, PLUS, NEGATIVE, ZERO, PE, MOTOR };

enum class NATURE : std::uint8_t {
    SOURCE,
    CONTACT,
    POWER_SUPPLY,
    MOTOR_L1,
    MOTOR_L2,
    MOTOR_L3,
    COIL_A1,
    COIL_A2,
    LIGHT_X1,
    LIGHT_X2,
    JUNCTION,
    C2,
    DIODE_P,
    DIODE_N
};

// Order matters: a turn of the component adds to it (LEFT → TOP → RIGHT → BOTTOM).
enum class DIRECTION { LEFT, TOP, RIGHT, BOTTOM };

enum class ROTATION { R0, R90, R180, R270 };

enum class ELEMENT_TYPE : std::uint8_t { NONE, NO, NC, SELECTOR, DIODE };

enum class CONTACT_TYPE {
    DEFAULT,
    DELAY_ON,
    DELAY_OFF,
    DELAY_ON_OFF,
    THERMAL,
    CONTACTOR,
    FUSE,
    BREAKER,
    MTBREAKER,
    MBREAKER,
    ISOLATOR,
    BUTTON,
    SWITCH,
    EMERGENCY,
    SENSOR,
    LIMITSWITCH
};

enum class CONTACT_TERMINALS { NO, NC, CON, NCNO };

enum class MOTOR_TYPE { DEFAULT, STAR_DELTA, TWO_SPEED_SEPARATED_COILS, DHALANDER, THREE_PHASE, DC, SINGLE_PHASE };

enum class MOTOR_RUNNING { DEFAULT, DELTA, STAR, SPEEDI, SPEEDII };

enum class POSITION_SWITCH { NONE, O, I, II, III, I2II, II2I, I2III, III2I, AUTO, ON, OFF };

enum class CONNECTOR_TYPE {
    NONE,
    BottomBottom,
    TopTop,
    BottomTop,
    TopBottom,
    LeftLeft,
    RightRight,
    LeftRight,
    RightLeft,
    BottomLeft,
    BottomRight,
    RightTop1,
    RightTop2,
    RightTop3,
    RightTop4,
    LeftTop1,
    LeftTop2,
    LeftTop3,
    LeftTop4,
    RightBottom1,
    RightBottom2,
    RightBottom3,
    RightBottom4,
    LeftBottom1,
    LeftBottom2,
    LeftBottom3,
    LeftBottom4
};

enum class SEGMENT_TYPE { NONE, VERTICAL, HORIZONTAL, HORIZONTAL_TOP, HORIZONTAL_BOTTOM, VERTICAL_LEFT, VERTICAL_RIGHT };

enum class BUILD_TYPE {
    NONE,
    TEXT,
    CONNECTOR,
    COMMENT_ONLY,
    NUMBER,
    NUMBER_TAG,
    NUMBER_DELAY,
    NUMBER_DELAY_ON_OFF,
    NUMBER_TAG_TERMINALS,
    NUMBER_TERMINALS,
    NUMBER_COLOR
};

enum class TOGGLE_TYPE { TAG, NUMBER, DELAY, DELAY_ON, DELAY_OFF, TERMINALS, COLOR, SIZE };

enum class MODE { EDIT, VIEW, MULTISELECT, SIMULATION };

enum class THEME { DARK, LIGHT };

enum class MFILTER { SOURCSES, MOTOR, CONTROL, POWER, SENSORS };

// The grid pitch in world units: placing, dragging, terminal stubs and routing.
inline constexpr double gridStep = 30.0;
