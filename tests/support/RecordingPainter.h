#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

// One painting call as the device received it.
struct PaintCall {
    enum class Kind { Fill, Stroke, Text, Image };
    Kind kind = Kind::Fill;
    // Geometry in the painter's coordinates, and mapped to the device.
    QPainterPath path;
    QPainterPath devicePath;
    QTransform transform;
    // Fill: the brush colour. Stroke and Text: the pen colour.
    QColor color;
    // Stroke only.
    double width = 0;
    Qt::PenCapStyle cap = Qt::SquareCap;
    Qt::PenJoinStyle join = Qt::BevelJoin;
    double miterLimit = 0;
    // Fill only.
    Qt::FillRule fillRule = Qt::OddEvenFill;
    // Text only: the string and its baseline origin in device coordinates.
    QString text;
    QPointF deviceOrigin;
};

class RecordingPaintEngine;

// A paint device that records fills, strokes and texts instead of drawing,
// so tests can check what was painted, in which order, colour and width.
class RecordingPaintDevice : public QPaintDevice {
public:
    explicit RecordingPaintDevice(int width = 1920, int height = 1080);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<PaintCall>& calls() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int w;
    int h;
    std::unique_ptr<RecordingPaintEngine> engine;
};
