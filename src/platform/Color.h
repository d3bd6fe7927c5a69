#pragma once

#include <QColor>

namespace platform {

// A colour as RGBA components from 0 to 1, kept as doubles. QColor stores 16
// bits per channel, so a stored 127.5 out of 255 would come back as
// 127.50194...; convert to QColor only for painting.
struct RGBA {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    QColor toQColor() const { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }

    // Components given from 0 to 255 (alpha too), each divided by 255.
    static constexpr RGBA fromRgb255(double r, double g, double b, double a255 = 255)
    {
        return RGBA{r / 255, g / 255, b / 255, a255 / 255};
    }

    bool operator==(const RGBA&) const = default;
};

} // namespace platform
