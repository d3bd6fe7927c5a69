#pragma once

#include "components/Component.h"
#include "simulation/MLoad.h"

#include <memory>
#include <optional>
#include <vector>

class BaseContactControlled;
struct CountdownSpot;

// What tells one coil from another.
struct CoilRow {
    const char* className;
    const char* tag = "-K";
    BUILD_TYPE buildType = BUILD_TYPE::NUMBER;
    LiveSymbol symbol = nullptr;
    std::optional<Limits> limits = std::nullopt;
    // How much further up or left its tag sits when turned (the solenoid's).
    double turnedTagShift = 0;
    // Timer coils: where the countdown shows, and the contact type the
    // controlled contacts of their tag and number take (DEFAULT: none, the
    // flasher).
    const CountdownSpot* countdown = nullptr;
    CONTACT_TYPE givenContactType = CONTACT_TYPE::DEFAULT;
};

// The load that makes a relay or contactor act: on while its terminals A1 and
// A2 carry a supply pair, it hands its on state to every controlled contact
// that bears its tag and number.
class BaseCoil : public MLoad {
public:
    static constexpr std::uint64_t kKind = Kind::COIL;

    BaseCoil(MProject* project, double x, double y);

    // Bound while simulating: every controlled contact of equal tagNumber, in
    // project order. Not owning.
    std::vector<std::weak_ptr<BaseContactControlled>> contacts;

    const CoilRow* row = nullptr;

    // The two-terminal load shape with the coil's tag.
    void setupShape() override;
    void buildPath(QPainter* context) override;
    void setOn(bool on) override;
    void setNumber(const QString& s) override;
    void remove() override;

protected:
    void useRow(const CoilRow& r);
};
