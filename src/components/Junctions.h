#pragma once

#include "components/BaseJunction.h"

// Straight junction piece.
class Junction : public BaseJunction {
public:
    Junction(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Right-angle junction piece.
class Junction90 : public BaseJunction {
public:
    Junction90(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Tee junction piece.
class Junction3 : public BaseJunction {
public:
    Junction3(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Cross junction piece.
class Junction4 : public BaseJunction {
public:
    Junction4(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Passes PLUS from anode to cathode and NEGATIVE from cathode to anode.
class Diode : public BaseJunction {
public:
    Diode(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
