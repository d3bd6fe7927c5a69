#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// A picture drawn at a pixel ratio (its device pixel ratio), brought to the
// size of the same picture at ratio 1: each pixel the mean of the pixels it
// covers.
inline QImage scaledToRatioOne(QImage picture)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    picture.setDevicePixelRatio(1);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Pixels of two pictures of one size, the same scene drawn at different
// pixel ratios and brought to ratio 1, where one shows clear ink (a colour
// more than `clear` levels from the background in some channel) while the
// other shows not even faint ink (more than `faint` levels) on that pixel or
// any of its eight neighbours: something drawn in one and missing from the
// other, such as a symbol cut off. Antialiasing alone never counts: at each
// ratio an edge lands up to a pixel away with another coverage, a thin line
// spreads over two pixels at a lower level, glyphs are hinted differently,
// but where one picture has clear ink the other has at least faint ink
// close by.
inline int inkMissing(const QImage& a, const QImage& b, const QColor& background, int clear = 48, int faint = 16)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const int w = a.width(), h = a.height();
    const auto index = [w](int col, int row) { return std::size_t(row) * std::size_t(w) + std::size_t(col); };
    const auto inkOf = [&](const QImage& picture) {
        const QImage x = picture.convertToFormat(QImage::Format_RGB32);
        std::vector<int> ink(std::size_t(w) * std::size_t(h));
        for (int row = 0; row < h; ++row) {
            const QRgb* line = reinterpret_cast<const QRgb*>(x.constScanLine(row));
            for (int col = 0; col < w; ++col)
                ink[index(col, row)] = std::max({std::abs(qRed(line[col]) - background.red()),
                                                 std::abs(qGreen(line[col]) - background.green()),
                                                 std::abs(qBlue(line[col]) - background.blue())});
        }
        return ink;
    };
    const std::vector<int> x = inkOf(a), y = inkOf(b);
    const auto missing = [&](const std::vector<int>& here, const std::vector<int>& there, int col, int row) {
        if (here[index(col, row)] <= clear)
            return false;
        for (int j = std::max(0, row - 1); j <= std::min(h - 1, row + 1); ++j)
            for (int i = std::max(0, col - 1); i <= std::min(w - 1, col + 1); ++i)
                if (there[index(i, j)] > faint)
                    return false;
        return true;
    };
    int count = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            count += missing(x, y, col, row) || missing(y, x, col, row);
    return count;
}
