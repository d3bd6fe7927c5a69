#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

// Whether a dialog, as drawn, has the dark look (its own background, just
// inside its edge, darker than lightness 80) or the light one (lighter than
// 200).
inline ::testing::AssertionResult drawnInLook(QWidget& dialog, bool dark)
{
    const int lightness = dialog.grab().toImage().pixelColor(2, 2).lightness();
    if (dark ? lightness < 80 : lightness > 200)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn with a background of lightness " << lightness << ", not "
                                         << (dark ? "dark" : "light");
}

// Where the widget stands on the screen.
inline QRect areaOnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); }
