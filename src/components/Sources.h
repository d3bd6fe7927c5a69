#pragma once

#include "components/MSource.h"

namespace rows {
extern const SourceRow SourceL1, SourceL2, SourceL3, SourceN, SourcePE, SourcePositive, SourceNegative, SourceGND,
    SourceL1L2L3, SourceL1L2L3N, Battery;
}

// One-terminal supply points whose name is drawn in their circle.
class SourceL1 : public Component<MSource, rows::SourceL1> { using Component::Component; };
class SourceL2 : public Component<MSource, rows::SourceL2> { using Component::Component; };
class SourceL3 : public Component<MSource, rows::SourceL3> { using Component::Component; };
class SourceN : public Component<MSource, rows::SourceN> { using Component::Component; };
class SourcePE : public Component<MSource, rows::SourcePE> { using Component::Component; };
class SourcePositive : public Component<MSource, rows::SourcePositive> { using Component::Component; };
class SourceNegative : public Component<MSource, rows::SourceNegative> { using Component::Component; };

// Earth symbol; carries PE.
class SourceGND : public Component<MSource, rows::SourceGND> { using Component::Component; };

// Three-phase bars: L3, L2, L1 (and N) from left to right.
class SourceL1L2L3 : public Component<MSource, rows::SourceL1L2L3> { using Component::Component; };
class SourceL1L2L3N : public Component<MSource, rows::SourceL1L2L3N> { using Component::Component; };

// Direct-current battery: PLUS on "+", NEGATIVE on "-". Numbered and tagged
// like a load, unlike the other supply points.
class Battery : public Component<MSource, rows::Battery> { using Component::Component; };
