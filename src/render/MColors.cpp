/*
 * Moves the user palette between the settings store and the variables drawing depends on. One
 * table ties each palette variable to its key and default, and both loading and resetting walk it,
 * so an entry left out would be neither read nor restored. Both change only the dark and light
 * entries; applyTheme has to run afterwards to copy one side into the current colours.
 */
#include "render/MColors.h"

#include "platform/Numbers.h"
#include "platform/UserDefaults.h"

#include <QStringList>


namespace MColors {

namespace {

constexpr RGBA plainGray{0.5, 0.5, 0.5, 1};
constexpr RGBA plainRed{1, 0, 0, 1};

// Holds a pointer to the palette variable itself, so writing through the const table changes the
// colour. Only resetColors uses defaultValue; loading does not fall back to it.
struct UserEntry {
    RGBA* colour;
    const char* key;
    RGBA defaultValue;
};

const UserEntry userEntries[] = {
    {&colorNDark, "keyColorNDark", RGBA::fromRgb255(0, 145, 234)},
    {&colorNLight, "keyColorNLight", RGBA::fromRgb255(0, 145, 234)},
    {&colorL1Dark, "keyColorL1Dark", RGBA::fromRgb255(209, 106, 68)},
    {&colorL1Light, "keyColorL1Light", RGBA::fromRgb255(209, 106, 68)},
    {&colorL2Dark, "keyColorL2Dark", RGBA::fromRgb255(87, 105, 141)},
    {&colorL2Light, "keyColorL2Light", RGBA::fromRgb255(87, 105, 141)},
    {&colorL3Dark, "keyColorL3Dark", RGBA::fromRgb255(164, 160, 217)},
    {&colorL3Light, "keyColorL3Light", RGBA::fromRgb255(164, 160, 217)},
    {&colorPlusDark, "keyColorPlusDark", RGBA::fromRgb255(240, 0, 0)},
    {&colorPlusLight, "keyColorPlusLight", RGBA::fromRgb255(240, 0, 0)},
    {&colorNegativeDark, "keyColorNegativeDark", RGBA::fromRgb255(0, 191, 165)},
    {&colorNegativeLight, "keyColorNegativeLight", RGBA::fromRgb255(0, 191, 165)},
    {&colorPEDark, "keyColorPEDark", RGBA::fromRgb255(255, 215, 60)},
    {&colorPELight, "keyColorPELight", RGBA::fromRgb255(255, 215, 60)},
    {&colorCommentDark, "keyColorCommentDark", RGBA::fromRgb255(131, 174, 121)},
    {&colorCommentLight, "keyColorCommentLight", RGBA::fromRgb255(131, 174, 121)},
    {&colorTagsDark, "keyColorTagsDark", RGBA::fromRgb255(39, 250, 180)},
    {&colorTagsLight, "keyColorTagsLight", RGBA::fromRgb255(40, 145, 145)},
    {&colorTextDark, "keyColorTextDark", RGBA::fromRgb255(249, 255, 146)},
    {&colorTextLight, "keyColorTextLight", RGBA::fromRgb255(40, 40, 40)},
};

} // namespace

RGBA parseColor(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return plainGray;
    // Empty pieces vanish before the count: "10##30" leaves two pieces and gives red, while
    // "#10#20#30" still gives three.
    const QStringList pieces = text->split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return plainRed;
    double components[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = platform::parseDouble(pieces[i]);
        // Written as a positive test so that NaN, which fails every
        // comparison, is refused too.
        if (!value || !(*value >= 0 && *value <= 255))
            return plainGray;
        components[i] = *value;
    }
    // For example, "0#145#234" becomes 0, about 0.569 and about 0.918.
    return RGBA{components[0] / 255, components[1] / 255, components[2] / 255, 1};
}

void loadColors()
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    for (const UserEntry& entry : userEntries)
        *entry.colour = parseColor(defaults.stringForKey(QString::fromLatin1(entry.key)));
}

void applyTheme(bool isDark)
{
    // Label, element, background and guide colours come from constants, the other ten from entries
    // that loading and resetting change. These are copies, so a later change to an entry shows
    // only after another call.
    colorLabelInside = isDark ? colorLabelInsideDark : colorLabelInsideLight;
    colorElement = isDark ? colorElementDark : colorElementLight;
    colorBackground = isDark ? colorBackgroundDark : colorBackgroundLight;
    colorN = isDark ? colorNDark : colorNLight;
    colorL1 = isDark ? colorL1Dark : colorL1Light;
    colorL2 = isDark ? colorL2Dark : colorL2Light;
    colorL3 = isDark ? colorL3Dark : colorL3Light;
    colorPlus = isDark ? colorPlusDark : colorPlusLight;
    colorNegative = isDark ? colorNegativeDark : colorNegativeLight;
    colorPE = isDark ? colorPEDark : colorPELight;
    colorComment = isDark ? colorCommentDark : colorCommentLight;
    colorTags = isDark ? colorTagsDark : colorTagsLight;
    colorText = isDark ? colorTextDark : colorTextLight;
    colorGuides = isDark ? colorGuidesDark : colorGuidesLight;
}

// Components are not clamped: a red of 1.2 would be written as about 306, which parseColor refuses
// and turns gray.
QString colorToString(const RGBA& color)
{
    return platform::formatDouble(color.r * 255) + QLatin1Char('#')
        + platform::formatDouble(color.g * 255) + QLatin1Char('#')
        + platform::formatDouble(color.b * 255);
}

void resetColors()
{
    // The variables are set first because the last loop stores whatever they hold at that point,
    // not defaultValue directly.
    for (const UserEntry& entry : userEntries)
        *entry.colour = entry.defaultValue;

    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setBool(QStringLiteral("keyIsSaved"), true);
    defaults.setBool(QStringLiteral("keyIsAlignment"), true);
    defaults.setBool(QStringLiteral("keyIsTerminals"), true);
    for (const UserEntry& entry : userEntries)
        defaults.setString(QString::fromLatin1(entry.key), colorToString(*entry.colour));
}

} // namespace MColors
