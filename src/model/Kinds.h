#pragma once

#include <cstdint>

// Class-family membership as bits, so the simulation passes can test an
// object's family with one load instead of a dynamic_cast per object per tick.
// Every family constructor adds its own bit; a concrete object carries the
// bits of all its ancestors.
namespace Kind {
inline constexpr std::uint64_t NODE = 1ull << 0;
inline constexpr std::uint64_t SELECTABLE = 1ull << 1;
inline constexpr std::uint64_t CONNECTOR = 1ull << 2;       // BaseConnector
inline constexpr std::uint64_t WIRE = 1ull << 3;            // Connector
inline constexpr std::uint64_t VIEW = 1ull << 4;            // MView
inline constexpr std::uint64_t TEXT = 1ull << 5;            // BaseText
inline constexpr std::uint64_t ELEMENT = 1ull << 6;
inline constexpr std::uint64_t ARROW = 1ull << 7;           // BaseArrow
inline constexpr std::uint64_t ARROW_SOURCE = 1ull << 8;
inline constexpr std::uint64_t ARROW_DESTINATION = 1ull << 9;
inline constexpr std::uint64_t SOURCE = 1ull << 10;         // MSource
inline constexpr std::uint64_t POWER_SUPPLY = 1ull << 11;
inline constexpr std::uint64_t GENERATOR = 1ull << 12;      // BaseGenerator / Generator3
inline constexpr std::uint64_t JUNCTION = 1ull << 13;       // BaseJunction
inline constexpr std::uint64_t LOAD = 1ull << 14;           // MLoad
inline constexpr std::uint64_t COIL = 1ull << 15;           // BaseCoil
inline constexpr std::uint64_t COIL_IMPULSE = 1ull << 16;
inline constexpr std::uint64_t COIL_DELAYED = 1ull << 17;   // BaseCoilDelayed
inline constexpr std::uint64_t LAMP = 1ull << 18;           // BaseLamp
inline constexpr std::uint64_t MOTOR = 1ull << 19;          // BaseMotor
inline constexpr std::uint64_t CONTACT = 1ull << 20;        // BaseContact
inline constexpr std::uint64_t CONTACT_CONTROLLED = 1ull << 21;
inline constexpr std::uint64_t CONTACTOR = 1ull << 22;      // BaseContactor
inline constexpr std::uint64_t DELAY_CONTACT = 1ull << 23;  // BaseDelayContact
inline constexpr std::uint64_t CONTACT_CONTROLLER = 1ull << 24;
inline constexpr std::uint64_t BUTTON = 1ull << 25;         // BaseButton
inline constexpr std::uint64_t SWITCH = 1ull << 26;         // BaseSwitch
inline constexpr std::uint64_t SELECTOR = 1ull << 27;       // BaseSwitchC_3P
inline constexpr std::uint64_t DELAYED = 1ull << 28;        // conforms to IDelayed
inline constexpr std::uint64_t PHASE_FAILURE = 1ull << 29;
inline constexpr std::uint64_t OVERLOAD_RELAY = 1ull << 30; // BaseOverloadRelay
inline constexpr std::uint64_t SENSOR = 1ull << 31;         // BaseSensor
inline constexpr std::uint64_t ISOLATOR = 1ull << 32;
inline constexpr std::uint64_t FUSE = 1ull << 33;
inline constexpr std::uint64_t BREAKER = 1ull << 34;
inline constexpr std::uint64_t ALARM = 1ull << 35;          // BaseAlarm
inline constexpr std::uint64_t DELAY_ON_CONTACT = 1ull << 36;
inline constexpr std::uint64_t DELAY_OFF_CONTACT = 1ull << 37;
}
