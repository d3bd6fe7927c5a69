#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class MDialog2;
class MSurfaceView;

// The circuit editor screen. Its bars and commands come with the editor.
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QPointer<MSurfaceView> mSurfaceView;
    // The screen's dialog service (its toasts appear on this screen).
    std::unique_ptr<MDialog2> dialog;

    void updateBars();
};
