#pragma once

#include "components/BaseSwitch.h"

namespace recipes {
extern const ContactRecipe Breaker1, Breaker2, Breaker3, Breaker4, DBreaker1, DBreaker2, DBreaker4, MBreaker1,
    MBreaker2, MBreaker2N, MBreaker3, MBreaker4, MBreaker4N, MTBreaker1, MTBreaker2, MTBreaker2N, MTBreaker3,
    MTBreaker4, MTBreaker4N;
}

// Plain breakers on the multi-pole shapes.
class Breaker1 : public SwitchingDevice<BaseBreaker, recipes::Breaker1> { using SwitchingDevice::SwitchingDevice; };
class Breaker2 : public SwitchingDevice<BaseBreaker, recipes::Breaker2> { using SwitchingDevice::SwitchingDevice; };
class Breaker3 : public SwitchingDevice<BaseBreaker, recipes::Breaker3> { using SwitchingDevice::SwitchingDevice; };
class Breaker4 : public SwitchingDevice<BaseBreaker, recipes::Breaker4> { using SwitchingDevice::SwitchingDevice; };

// Differential, magnetic and thermal-magnetic breakers on the breaker frames;
// the N variants draw their last pole as a neutral and are otherwise their twins.
class DBreaker1 : public SwitchingDevice<BaseBreaker, recipes::DBreaker1> { using SwitchingDevice::SwitchingDevice; };
class DBreaker2 : public SwitchingDevice<BaseBreaker, recipes::DBreaker2> { using SwitchingDevice::SwitchingDevice; };
class DBreaker4 : public SwitchingDevice<BaseBreaker, recipes::DBreaker4> { using SwitchingDevice::SwitchingDevice; };
class MBreaker1 : public SwitchingDevice<BaseBreaker, recipes::MBreaker1> { using SwitchingDevice::SwitchingDevice; };
class MBreaker2 : public SwitchingDevice<BaseBreaker, recipes::MBreaker2> { using SwitchingDevice::SwitchingDevice; };
class MBreaker2N : public SwitchingDevice<BaseBreaker, recipes::MBreaker2N> { using SwitchingDevice::SwitchingDevice; };
class MBreaker3 : public SwitchingDevice<BaseBreaker, recipes::MBreaker3> { using SwitchingDevice::SwitchingDevice; };
class MBreaker4 : public SwitchingDevice<BaseBreaker, recipes::MBreaker4> { using SwitchingDevice::SwitchingDevice; };
class MBreaker4N : public SwitchingDevice<BaseBreaker, recipes::MBreaker4N> { using SwitchingDevice::SwitchingDevice; };
class MTBreaker1 : public SwitchingDevice<BaseBreaker, recipes::MTBreaker1> { using SwitchingDevice::SwitchingDevice; };
class MTBreaker2 : public SwitchingDevice<BaseBreaker, recipes::MTBreaker2> { using SwitchingDevice::SwitchingDevice; };
class MTBreaker2N : public SwitchingDevice<BaseBreaker, recipes::MTBreaker2N> {
    using SwitchingDevice::SwitchingDevice;
};
class MTBreaker3 : public SwitchingDevice<BaseBreaker, recipes::MTBreaker3> { using SwitchingDevice::SwitchingDevice; };
class MTBreaker4 : public SwitchingDevice<BaseBreaker, recipes::MTBreaker4> { using SwitchingDevice::SwitchingDevice; };
class MTBreaker4N : public SwitchingDevice<BaseBreaker, recipes::MTBreaker4N> {
    using SwitchingDevice::SwitchingDevice;
};
