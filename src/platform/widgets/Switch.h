#pragma once

#include <QAbstractButton>

namespace platform {

// An on/off switch: a rounded track, green when on, with a white knob at the
// side of its state.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);

    static constexpr int w = 51;
    static constexpr int h = 31;

    QSize sizeHint() const override { return QSize(w, h); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
