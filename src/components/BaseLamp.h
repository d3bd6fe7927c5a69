#pragma once

#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"

// A signalling load: lamps and sounders switch nothing, they only show that
// their two terminals carry a supply pair.
class BaseLamp : public MLoad {
public:
    static constexpr std::uint64_t kKind = Kind::LAMP;

    BaseLamp(MProject* project, double x, double y);
};

// Abstract timed sounder: its load and timing steps do nothing. No component
// kind derives from it.
class BaseAlarm : public BaseLamp, public IDelayed {
public:
    static constexpr std::uint64_t kKind = Kind::ALARM;

    bool isFlashOn = false;

    void updateLoad() override;
    void updateTimer() override;
    IDelayed* delayed() override { return this; }
    void resetState() override;

protected:
    BaseAlarm(MProject* project, double x, double y);
};
