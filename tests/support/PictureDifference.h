#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// How two pictures of one size differ: in how many pixels, and by how much
// at most in one channel.
struct PictureDifference {
    int pixels = 0;
    int largest = 0;
};

inline PictureDifference pictureDifference(const QImage& a, const QImage& b)
{
    PictureDifference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == q[col])
                continue;
            ++d.pixels;
            d.largest = std::max({d.largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                  std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col])),
                                  std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return d;
}
