#pragma once

#include "support/PictureDifference.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

// Widgets drawn as screens of different pixel densities show them.

// The widget drawn into a picture of its own at the pixel ratio, as on a
// screen of that density: painted through a widget painter whose transform
// holds the ratio, on device pixels.
inline QImage drawnAtRatio(QWidget& widget, double ratio)
{
    QImage picture(QSize(int(std::ceil(widget.width() * ratio)), int(std::ceil(widget.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget.render(&picture);
    return picture;
}

// Whether `other`, drawn at another pixel ratio, shows what `one`, drawn at
// ratio 1, shows, once brought to ratio 1: nothing drawn in one is missing
// from the other beyond antialiasing (inkMissing, against the background).
// When not, both go to <build>/ratios/<name>-*.png for people to compare.
inline ::testing::AssertionResult showsTheSame(const QImage& one, const QImage& other, const QColor& background,
                                               const QString& name)
{
    const QImage scaled = scaledToRatioOne(other);
    const int missing = inkMissing(one, scaled, background);
    if (missing == 0)
        return ::testing::AssertionSuccess();
    const QString folder = QStringLiteral(RELAYSIM_BUILD_DIR "/ratios");
    QDir().mkpath(folder);
    one.save(folder + QLatin1Char('/') + name + QStringLiteral("-1.png"));
    other.save(folder + QLatin1Char('/') + name + QStringLiteral("-%1.png").arg(other.devicePixelRatio()));
    return ::testing::AssertionFailure() << name.toStdString() << ": " << missing
                                         << " pixels show ink at one ratio and none at the other (ratio "
                                         << other.devicePixelRatio() << ")";
}
