#pragma once

#include <QScrollArea>

// The scroller of every bar strip: frameless and transparent, without
// scroll bars (a strip is exactly as high as its buttons). A finger drags it
// on a touch screen; on a desktop the mouse wheel moves it along the strip.
class MScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit MScrollView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
