#pragma once

#include "components/MSource.h"

// A one-terminal supply point whose name is drawn in its circle.
class SingleSource : public MSource {
public:
    void setupShape() override;
    void buildPath(QPainter* context) override;

protected:
    SingleSource(MProject* project, double x, double y, const char* className, const char* label, VALUE value);

private:
    QString m_label;
    VALUE m_value;
};

class SourceL1 : public SingleSource {
public:
    SourceL1(MProject* project, double x, double y);
};

class SourceL2 : public SingleSource {
public:
    SourceL2(MProject* project, double x, double y);
};

class SourceL3 : public SingleSource {
public:
    SourceL3(MProject* project, double x, double y);
};

class SourceN : public SingleSource {
public:
    SourceN(MProject* project, double x, double y);
};

class SourcePE : public SingleSource {
public:
    SourcePE(MProject* project, double x, double y);
};

class SourcePositive : public SingleSource {
public:
    SourcePositive(MProject* project, double x, double y);
};

class SourceNegative : public SingleSource {
public:
    SourceNegative(MProject* project, double x, double y);
};

// Earth symbol; carries PE.
class SourceGND : public MSource {
public:
    SourceGND(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Three-phase bar: L3, L2, L1 from left to right.
class SourceL1L2L3 : public MSource {
public:
    SourceL1L2L3(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Three-phase bar with neutral: L3, L2, L1, N from left to right.
class SourceL1L2L3N : public MSource {
public:
    SourceL1L2L3N(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Direct-current battery: PLUS on "+", NEGATIVE on "-". Numbered and tagged
// like a load, unlike the other supply points.
class Battery : public MSource {
public:
    Battery(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
