#pragma once

#include "model/MVisual.h"

// A free text on the canvas: its text is its comment and its font size its
// number. It can be selected, dragged, turned, saved and loaded like a
// component, but has no terminals and no part in the simulation.
class BaseText : public MView {
public:
    static constexpr std::uint64_t kKind = Kind::TEXT;

    // Font sizes offered by the property bar; a size read from a file is kept within them.
    static constexpr double minSize = 10;
    static constexpr double maxSize = 100;

    BaseText(MProject* project, double x, double y);

    static std::shared_ptr<BaseText> create(MProject* project, double x, double y);

    void refreshTexts() override;
    void setComment(const QString& s) override;
    void setNumber(const QString& s) override;
    void drawInContext(QPainter* context, const QRectF& visible) override;
    QString toSaveLine() override;
    void setRotationIndex(std::int64_t index) override;
    void updateSizeForRotation() override;

    void queueText();
};
