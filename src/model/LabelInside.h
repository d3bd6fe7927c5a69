#pragma once

#include "model/MString.h"
#include "platform/Color.h"

#include <QString>

#include <memory>

// A short upright text inside a component's symbol (source names, markings,
// countdowns), with one position per rotation relative to the component.
class LabelInside {
public:
    virtual ~LabelInside() = default;

    static std::unique_ptr<LabelInside> initWithPositions(const QString& label, double x0, double y0, double x90, double y90,
                                                          double x180, double y180, double x270, double y270, double size);
    static std::unique_ptr<LabelInside> initAtPoint(const QString& label, double x, double y, double size);
    static std::unique_ptr<LabelInside> initAtPointBold(const QString& label, bool isBold, double x, double y, double size);

    QString label;
    std::unique_ptr<MString> nsLabel;
    platform::RGBA color;
    double x0 = 0, y0 = 0;
    double x90 = 0, y90 = 0;
    double x180 = 0, y180 = 0;
    double x270 = 0, y270 = 0;
    double size = 0;
    bool isBold = false;

    virtual void setLabel(const QString& text);
    virtual void renderLabel(const QString& text, double size);
};
