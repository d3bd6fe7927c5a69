#pragma once

#include "components/BaseSwitch.h"

namespace rows {
extern const ContactRow Fuse1, Fuse2, Fuse2N, Fuse3, Fuse4, Fuse4N;
}

// Fuse bases of one to four poles; the N variants draw their last pole as a
// neutral and are otherwise their twins.
class Fuse1 : public Component<BaseFuse, rows::Fuse1> { using Component::Component; };
class Fuse2 : public Component<BaseFuse, rows::Fuse2> { using Component::Component; };
class Fuse2N : public Component<BaseFuse, rows::Fuse2N> { using Component::Component; };
class Fuse3 : public Component<BaseFuse, rows::Fuse3> { using Component::Component; };
class Fuse4 : public Component<BaseFuse, rows::Fuse4> { using Component::Component; };
class Fuse4N : public Component<BaseFuse, rows::Fuse4N> { using Component::Component; };
