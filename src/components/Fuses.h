#pragma once

#include "components/BaseSwitch.h"

namespace recipes {
extern const ContactRecipe Fuse1, Fuse2, Fuse2N, Fuse3, Fuse4, Fuse4N;
}

// Fuse bases of one to four poles; the N variants draw their last pole as a
// neutral and are otherwise their twins.
class Fuse1 : public SwitchingDevice<BaseFuse, recipes::Fuse1> { using SwitchingDevice::SwitchingDevice; };
class Fuse2 : public SwitchingDevice<BaseFuse, recipes::Fuse2> { using SwitchingDevice::SwitchingDevice; };
class Fuse2N : public SwitchingDevice<BaseFuse, recipes::Fuse2N> { using SwitchingDevice::SwitchingDevice; };
class Fuse3 : public SwitchingDevice<BaseFuse, recipes::Fuse3> { using SwitchingDevice::SwitchingDevice; };
class Fuse4 : public SwitchingDevice<BaseFuse, recipes::Fuse4> { using SwitchingDevice::SwitchingDevice; };
class Fuse4N : public SwitchingDevice<BaseFuse, recipes::Fuse4N> { using SwitchingDevice::SwitchingDevice; };
