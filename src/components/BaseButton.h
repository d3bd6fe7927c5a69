#pragma once

#include "components/BaseContact.h"

// A push button: on while the finger holds it, off on the first tick after
// the touch ends.
class BaseButton : public BaseContactController {
public:
    static constexpr std::uint64_t kKind = Kind::BUTTON;
    BaseButton(MProject* project, double x, double y);
};
