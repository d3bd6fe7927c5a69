#pragma once

#include "components/BaseContact.h"

// A latching switch: each tap toggles it (switches, emergency stops, sensors,
// and the isolator, fuse, breaker, overload-relay and selector families).
class BaseSwitch : public BaseContactController {
public:
    static constexpr std::uint64_t kKind = Kind::SWITCH;
    BaseSwitch(MProject* project, double x, double y);
};

// A family of latching switches that differs from the others only in its
// limits: how many one circuit may hold, and the highest number.
template <std::uint64_t FamilyKind, std::int64_t MaxAdd, std::int64_t Max>
class SwitchFamily : public BaseSwitch {
public:
    static constexpr std::uint64_t kKind = FamilyKind;
    SwitchFamily(MProject* project, double x, double y)
        : BaseSwitch(project, x, y)
    {
        kinds |= kKind;
        maxAdd = MaxAdd;
        max = Max;
    }
};

// Limit switches, actuated by the machine they watch (a tap here).
using BaseSensor = SwitchFamily<Kind::SENSOR, 100, 2200>;
// Isolators, fuse bases and breakers: on means their make poles are closed.
using BaseIsolator = SwitchFamily<Kind::ISOLATOR, 50, 2200>;
using BaseFuse = SwitchFamily<Kind::FUSE, 50, 500>;
using BaseBreaker = SwitchFamily<Kind::BREAKER, 50, 1000>;

// A thermal overload relay: on means tripped, its break poles open and the
// contacts bound to it switch.
class BaseOverloadRelay : public SwitchFamily<Kind::OVERLOAD_RELAY, 50, 500> {
public:
    BaseOverloadRelay(MProject* project, double x, double y);
};
