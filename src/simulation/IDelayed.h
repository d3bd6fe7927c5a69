#pragma once

// The protocol of time-driven components (delay contacts, timer coils, the
// flashing lamp): the loop's timing pass calls updateTimer on every tick,
// whatever the flags, and the component decides whether a delay runs.
// An implementer also adds Kind::DELAYED to its kinds and returns itself
// from Element::delayed(), so the pass finds it without a dynamic_cast.
class IDelayed {
public:
    virtual ~IDelayed() = default;
    virtual void updateTimer() = 0;
};
