#pragma once

#include "platform/Color.h"

#include <QWidget>

class MUITapGestureRecognizer;
class QLabel;

namespace platform {
class Switch;
}

// A row of the settings screen: a title on the left on a dark or a light
// background, 50 high, and a tap anywhere on the row, which the screen
// handles (its recogniser carries the row as `button`).
class MSettingCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int h = 50;

    QLabel* label;
    MUITapGestureRecognizer* tap;

    // The title, white on RGB (30, 32, 30) when dark, black on RGB (200, 202,
    // 200) when light.
    void configure(const QString& title, bool isDark);

protected:
    explicit MSettingCell(QWidget* parent);
    // The title's place: 4 from the left, centred vertically.
    void resizeEvent(QResizeEvent* event) override;
};

// A row with a switch that shows an option. The whole row, the switch
// included, is one tap target: a cover over it takes every touch.
class MSettingSwitchCell : public MSettingCell {
    Q_OBJECT
public:
    explicit MSettingSwitchCell(QWidget* parent = nullptr);

    platform::Switch* swtch;
    QWidget* cover;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A row with a 40 x 40 swatch of a colour.
class MSettingColorCell : public MSettingCell {
    Q_OBJECT
public:
    explicit MSettingColorCell(QWidget* parent = nullptr);

    QWidget* viewColor;

    // The colour shown, exactly as it was given.
    const platform::RGBA& color() const { return m_color; }
    void setColor(const platform::RGBA& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::RGBA m_color;
};
