#pragma once

#include "components/Component.h"
#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"

// What tells one lamp or sounder from another.
struct LampRow {
    const char* className;
    // A sounder's wider frame, without a lamp colour, instead of a lamp's.
    bool isSounder = false;
    // Null: it draws no symbol, only its terminals, tag and comment (the horn).
    LiveSymbol symbol = nullptr;
};

// A signalling load: lamps and sounders switch nothing, they only show that
// their two terminals carry a supply pair.
class BaseLamp : public MLoad {
public:
    static constexpr std::uint64_t kKind = Kind::LAMP;

    BaseLamp(MProject* project, double x, double y);

    const LampRow* row = nullptr;

    void setupShape() override;
    void buildPath(QPainter* context) override;

protected:
    void useRow(const LampRow& r) { row = &r; }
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
