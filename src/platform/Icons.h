#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QStringView>

namespace platform {

// Icons come from the Material Icons font. An asset name such as
// "ic_play_arrow_24px" or "ic_unfold_more_black_24dp" names the icon
// "play_arrow" / "unfold_more"; the codepoints of the names the application
// uses are kept in a fixed table.

// The icon's codepoint in the font, or 0 for a name not in the table.
char32_t iconCodepoint(QStringView assetName);

// Every asset name of the table.
QStringList knownIconNames();

// The icon font at the given pixel size (rounded to whole pixels, at least
// 1). The font file is registered on first use; needs a QGuiApplication.
QFont iconFont(double pixelSize);

// The icon drawn centred in a square of pixelSize (logical pixels, at the
// application's device pixel ratio) in the given colour on transparency.
// A null pixmap for an unknown name.
QPixmap iconPixmap(QStringView assetName, int pixelSize, const QColor& color);

} // namespace platform
