#pragma once

#include <QPointer>
#include <QWidget>

class MSurfaceView;

// The circuit editor screen. Its bars and commands come with the editor.
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);

    QPointer<MSurfaceView> mSurfaceView;

    void updateBars();
};
