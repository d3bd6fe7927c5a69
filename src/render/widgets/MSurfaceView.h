#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class MProject;

namespace platform {
struct Gesture;
class CanvasGestures;
}

// The canvas of the editor: it draws the circuit through the renderer in the
// interaction manager's view, and hands every touch on it to the manager. It
// has no drawing or interaction logic of its own.
class MSurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit MSurfaceView(QWidget* parent = nullptr);
    ~MSurfaceView() override;

    // The circuit shown; nothing is drawn and no touch handled without it.
    std::shared_ptr<MProject> mProject;
    // The touch tracker, pan and pinch.
    platform::CanvasGestures* gestures = nullptr;

    // Shows a circuit (or none).
    void setProject(std::shared_ptr<MProject> project);

    // The theme's canvas background, shown wherever nothing is drawn.
    QColor backgroundColor() const;

    // Tells the manager the canvas size and the world rectangle under it.
    void updateVisibleRect();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void installGestures();
    void tapGestureFired(platform::Gesture& gesture);
    void panGestureFired(platform::Gesture& gesture);
    void pinchGestureFired(platform::Gesture& gesture);
};
