#pragma once

#include "components/BaseSwitch.h"

// Latching switch with a make contact.
class SwitchNO : public BaseSwitch {
public:
    SwitchNO(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
