#pragma once

#include <QColor>
#include <QWidget>

// The canvas that draws a circuit. Drawing and touches come with the canvas.
class MSurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit MSurfaceView(QWidget* parent = nullptr);

    // The theme's canvas background, shown wherever nothing is drawn.
    QColor backgroundColor() const;
};
