#pragma once

#include "components/BaseButton.h"

// Push button with a make contact.
class ButtonNO : public BaseButton {
public:
    ButtonNO(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Push button with a break contact.
class ButtonNC : public BaseButton {
public:
    ButtonNC(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
