#pragma once

#include "components/BaseArrow.h"

namespace rows {
extern const ArrowRow ArrowSource, ArrowDestination;
}

// The arrow a circuit leaves the sheet through; numbered automatically.
class ArrowSource : public Component<BaseArrow, rows::ArrowSource, Kind::ARROW_SOURCE> { using Component::Component; };

// The arrow that takes up the potential of the source of equal tag and number.
class ArrowDestination : public Component<BaseArrow, rows::ArrowDestination, Kind::ARROW_DESTINATION> {
    using Component::Component;
};
