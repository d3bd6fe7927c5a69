#pragma once

#include <QColor>
#include <QWidget>

// The canvas that draws a circuit. Drawing and touches come with the canvas.
class MSurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit MSurfaceView(QWidget* parent = nullptr);

    void setBackgroundColor(const QColor& c);
    QColor backgroundColor() const { return background; }

private:
    QColor background;
};
