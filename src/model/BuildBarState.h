#pragma once

#include "model/Enums.h"
#include "platform/Color.h"

#include <QString>

#include <array>
#include <optional>

// What the editor's property bar shows: which toggles are visible and which
// one is checked, the arrows, the value display or the colour swatch, and the
// comment row. The property-bar controller keeps it; the screen draws it.
struct BuildBarState {
    static constexpr int toggleCount = 8;

    // The property bar is shown in place of the command bar.
    bool isShown = false;
    // By TOGGLE_TYPE.
    std::array<bool, toggleCount> toggleVisible{true, true, true, true, true, true, true, true};
    std::optional<TOGGLE_TYPE> checked;
    // The two arrows.
    bool arrowsHidden = false;
    bool valueHidden = false;
    bool swatchHidden = false;
    QString value = QStringLiteral("96 97");
    // Transparent for a colour index outside the lamp colours.
    platform::RGBA swatch{0, 0, 0, 0};
    QString comment = QStringLiteral("Tap here to add a comment");

    bool isVisible(TOGGLE_TYPE t) const { return toggleVisible[static_cast<std::size_t>(t)]; }
    void setVisible(TOGGLE_TYPE t, bool visible) { toggleVisible[static_cast<std::size_t>(t)] = visible; }
    bool isChecked(TOGGLE_TYPE t) const { return checked == t; }

    bool operator==(const BuildBarState&) const = default;
};
