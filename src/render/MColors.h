#pragma once

#include "platform/Color.h"

#include <QString>

#include <array>
#include <optional>

// The application's colours: process-wide values shared by every open
// circuit. Main thread only.
namespace MColors {

using platform::RGBA;

// Current colours: what drawing reads. applyTheme overwrites all fourteen;
// until then they hold these starting values.
inline RGBA colorBackground = RGBA::fromRgb255(20, 20, 255);
inline RGBA colorN = RGBA::fromRgb255(20, 20, 255);
inline RGBA colorL1 = RGBA::fromRgb255(200, 50, 50);
inline RGBA colorL2 = RGBA::fromRgb255(74, 112, 139);
inline RGBA colorL3 = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorPlus = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorNegative = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorPE = RGBA::fromRgb255(255, 215, 60);
inline RGBA colorComment = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorTags = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorText = RGBA::fromRgb255(255, 230, 130);
inline RGBA colorLabelInside = RGBA::fromRgb255(100, 100, 100);
inline RGBA colorElement = RGBA::fromRgb255(175, 175, 175);
inline RGBA colorGuides = RGBA::fromRgb255(50, 50, 50);

// Fixed palette entries of the two themes.
inline constexpr RGBA colorBackgroundDark = RGBA::fromRgb255(18, 20, 18);
inline constexpr RGBA colorBackgroundLight = RGBA::fromRgb255(250, 252, 250);
inline constexpr RGBA colorLabelInsideDark = RGBA::fromRgb255(100, 100, 100);
inline constexpr RGBA colorLabelInsideLight = RGBA::fromRgb255(100, 100, 100);
inline constexpr RGBA colorElementDark = RGBA::fromRgb255(175, 175, 175);
inline constexpr RGBA colorElementLight = RGBA::fromRgb255(10, 10, 10);
inline constexpr RGBA colorGuidesDark = RGBA::fromRgb255(50, 50, 50);
inline constexpr RGBA colorGuidesLight = RGBA::fromRgb255(160, 160, 160);

// User palette entries, each stored under the key "key" + its name
// ("keyColorNDark"). loadColors replaces these placeholders with the stored
// values, resetColors with the defaults.
inline RGBA colorNDark = RGBA::fromRgb255(20, 20, 255);
inline RGBA colorNLight = RGBA::fromRgb255(20, 20, 255);
inline RGBA colorL1Dark = RGBA::fromRgb255(200, 50, 50);
inline RGBA colorL1Light = RGBA::fromRgb255(200, 50, 50);
inline RGBA colorL2Dark = RGBA::fromRgb255(74, 112, 139);
inline RGBA colorL2Light = RGBA::fromRgb255(74, 112, 139);
inline RGBA colorL3Dark = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorL3Light = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorPlusDark = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorPlusLight = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorNegativeDark = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorNegativeLight = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorPEDark = RGBA::fromRgb255(255, 215, 60);
inline RGBA colorPELight = RGBA::fromRgb255(255, 215, 60);
inline RGBA colorCommentDark = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorCommentLight = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorTagsDark = RGBA::fromRgb255(164, 211, 238);
inline RGBA colorTagsLight = RGBA::fromRgb255(40, 145, 145);
inline RGBA colorTextDark = RGBA::fromRgb255(255, 230, 130);
inline RGBA colorTextLight = RGBA::fromRgb255(40, 40, 40);

// Fixed colours of states and of the interface.
inline constexpr RGBA colorScreenBackground = RGBA::fromRgb255(20, 22, 20);
inline constexpr RGBA colorAccent = RGBA::fromRgb255(33, 135, 50);
inline constexpr RGBA colorSelected = RGBA::fromRgb255(30, 144, 255);
inline constexpr RGBA colorNodePressed = RGBA::fromRgb255(0, 120, 255, 160);
inline constexpr RGBA colorNodeHold = RGBA::fromRgb255(255, 20, 30, 160);
inline constexpr RGBA colorSegmentSelected = RGBA::fromRgb255(255, 165, 0, 220);
inline constexpr RGBA colorRotation = RGBA::fromRgb255(255, 30, 30, 180);
inline constexpr RGBA colorCoilOn = RGBA::fromRgb255(250, 220, 20);
inline constexpr RGBA colorSpeed1 = RGBA::fromRgb255(220, 190, 0);
inline constexpr RGBA colorFoul = RGBA::fromRgb255(220, 40, 20);
inline constexpr RGBA colorCaptureFrame = RGBA{255.0 / 255, 10.0 / 255, 10.0 / 255, 0.7};

// Lamp colours by a lamp's colour index 0 to 5: red, green, blue, orange,
// yellow, white.
inline constexpr std::array<RGBA, 6> lampColors = {
    RGBA::fromRgb255(255, 0, 0),   RGBA::fromRgb255(0, 238, 118), RGBA::fromRgb255(0, 90, 225),
    RGBA::fromRgb255(255, 115, 0), RGBA::fromRgb255(255, 220, 0), RGBA::fromRgb255(210, 210, 213),
};

// The stored form "R#G#B" (components 0 to 255) back to an opaque colour.
// Nothing stored or an empty text: gray (0.5). Fewer than three pieces
// between the "#" (empty pieces dropped): red (1, 0, 0). A piece that is not a
// strict number, or a component that is not a finite value within 0 to 255:
// gray. Pieces after the third are ignored.
RGBA parseColor(const std::optional<QString>& text);

// Reads the twenty stored colours into the user palette entries; a missing
// key reads as gray. The current colours do not change.
void loadColors();

// Copies the dark or the light palette into the fourteen current colours.
void applyTheme(bool isDark);

// The stored form: red, green and blue times 255, each the shortest decimal
// text that reads back exactly ("127.5", "145.0"), joined by "#"; no alpha.
QString colorToString(const RGBA& color);

// Restores the default user palette and stores it, with "keyIsSaved",
// "keyIsAlignment" and "keyIsTerminals" set to true. The current colours are
// left as they are until the next applyTheme.
void resetColors();

} // namespace MColors
