#pragma once

#include "components/Component.h"
#include "model/Element.h"

#include <optional>

// The shapes of the supply points.
enum class SourceShape { Single, Ground, ThreePhase, ThreePhaseN, Battery };

// What tells one supply point from another.
struct SourceRow {
    const char* className;
    SourceShape shape;
    // A single supply point's name (drawn in its circle) and the potential of
    // a single or ground supply point.
    const char* label = "";
    VALUE value = VALUE::NONE;
    // The library symbol; null: the lead and circle of a single supply point.
    QPainterPath (*symbol)(double x, double y) = nullptr;
    // The battery is numbered and limited like a load.
    std::optional<Limits> limits = std::nullopt;
    bool isMultiTags = false;
};

// A supply point: every terminal is of nature SOURCE and holds its potential
// from creation on. Rests and stops never clear it; the start and every rest
// spread it again.
class MSource : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::SOURCE;

    MSource(MProject* project, double x, double y);

    void setupShape() override;
    void buildPath(QPainter* context) override;

protected:
    void useRow(const SourceRow& r);

private:
    const SourceRow* row = nullptr;
    // The load shape, its two terminals then made the battery's poles.
    void setupBattery(ElementsSetup& s);
};
