#pragma once

#include "components/BaseContact.h"

// A latching switch: each tap toggles it (switches, emergency stops, sensors,
// and the isolator, fuse, breaker, overload-relay and selector families).
class BaseSwitch : public BaseContactController {
public:
    static constexpr std::uint64_t kKind = Kind::SWITCH;
    BaseSwitch(MProject* project, double x, double y);
};
