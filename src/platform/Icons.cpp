/*
 * Turns an icon's asset name into a character of the icon font and, on request, into a pixmap.
 * iconPixmap finds the character through iconCodepoint, takes its font from iconFont and draws
 * that one glyph. The font family is resolved on first use and shared by later calls, so callers
 * need no loading step.
 */
#include "platform/Icons.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

struct IconEntry {
    const char* assetName;
    char32_t codepoint;
};

// Codepoints of the ligatures (the names between "ic_" and the size suffix).
constexpr IconEntry iconTable[] = {
    {"ic_access_alarms_24px", 0xe191},
    {"ic_alarm_off_24px", 0xe857},
    {"ic_brightness_3_48px", 0xe3a8},
    {"ic_build_24px", 0xe869},
    {"ic_camera_alt_24px", 0xe3b0},
    {"ic_clear_24px", 0xe14c},
    {"ic_color_lens_24px", 0xe3b7},
    {"ic_delete_forever_24px", 0xe92b},
    {"ic_description_24px", 0xe873},
    {"ic_done_24px", 0xe876},
    {"ic_flip_to_back_24px", 0xe882},
    {"ic_flip_to_front_24px", 0xe883},
    {"ic_format_list_numbered_24px", 0xe242},
    {"ic_format_size_24px", 0xe245},
    {"ic_home_24px", 0xe88a},
    {"ic_keyboard_arrow_left_24px", 0xe314},
    {"ic_keyboard_arrow_right_24px", 0xe315},
    {"ic_label_24px", 0xe892},
    {"ic_more_horiz_24px", 0xe5d3},
    {"ic_more_vert_24px", 0xe5d4},
    {"ic_note_add_24px-1", 0xe89c},
    {"ic_play_arrow_24px", 0xe037},
    {"ic_rotate_right_24px", 0xe41a},
    {"ic_save_24px", 0xe161},
    {"ic_stop_24px", 0xe047},
    {"ic_touch_app_24px", 0xe913},
    {"ic_unfold_more_black_24dp", 0xe5d7},
    {"ic_visibility_24px", 0xe8f4},
    {"ic_visibility_off_24px", 0xe8f5},
    {"ic_wb_sunny_24px", 0xe430},
};

QString iconFamily()
{
    // The lambda runs once, on the first call. A failure is kept too: the warning appears once and
    // later calls return the empty name without trying again.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(RELAYSIM_ICON_FONT));
        // addApplicationFont returns -1 on failure, an id with no families, so the empty check
        // below covers that case too.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qWarning() << "Cannot load the icon font" << RELAYSIM_ICON_FONT;
            return QString();
        }
        return families.first();
    }();
    return family;
}

} // namespace

char32_t iconCodepoint(QStringView assetName)
{
    // The whole name must match, size suffix and letter case included: ic_done_24px gives 0xe876,
    // ic_done_48px gives 0.
    const auto it = std::find_if(std::begin(iconTable), std::end(iconTable),
                                 [&](const IconEntry& e) {
                                     return assetName == QLatin1String(e.assetName);
                                 });
    return it == std::end(iconTable) ? 0 : it->codepoint;
}

QStringList knownIconNames()
{
    QStringList names;
    for (const IconEntry& e : iconTable)
        names << QString::fromLatin1(e.assetName);
    return names;
}

QFont iconFont(double pixelSize)
{
    QFont font(iconFamily());
    // Never draw a missing icon from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    // NaN would pass through std::clamp and make the conversion to int undefined, so non-finite
    // sizes become 1 first. A size of 0.3 rounds to 0 and is then raised to 1.
    const double rounded = std::isfinite(pixelSize) ? std::round(pixelSize) : 1;
    font.setPixelSize(int(std::clamp(rounded, 1.0, 4096.0)));
    return font;
}

QPixmap iconPixmap(QStringView assetName, int pixelSize, const QColor& color)
{
    const char32_t codepoint = iconCodepoint(assetName);
    if (codepoint == 0 || pixelSize <= 0)
        return QPixmap();
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Rounded up so that the logical square fits: 15 at a ratio of 1.5 is 22.5, which gives 23
    // device pixels.
    const int devicePixels = int(std::ceil(pixelSize * ratio));
    QPixmap pixmap(devicePixels, devicePixels);
    // With the ratio set before the painter begins, the font size and rectangle below stay in
    // logical pixels.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter,
                     QString::fromUcs4(&codepoint, 1));
    return pixmap;
}

} // namespace platform
