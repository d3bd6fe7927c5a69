/*
 * Builds labels in two ways, with a position for each rotation or with a single point. Both end in
 * renderLabel, which makes the attributed text from the stored colour and weight.
 */
#include "model/LabelInside.h"

#include "render/MColors.h"

std::unique_ptr<LabelInside> LabelInside::initWithPositions(const QString& text, double x0, double y0, double x90, double y90,
                                                            double x180, double y180, double x270, double y270, double size)
{
    auto l = std::make_unique<LabelInside>();
    l->label = text;
    l->color = MColors::colorLabelInside;
    l->isBold = false;
    l->x0 = x0;
    l->y0 = y0;
    l->x90 = x90;
    l->y90 = y90;
    l->x180 = x180;
    l->y180 = y180;
    l->x270 = x270;
    l->y270 = y270;
    l->size = size;
    // Last, because renderLabel reads color and isBold from the label.
    l->renderLabel(text, size);
    return l;
}

std::unique_ptr<LabelInside> LabelInside::initAtPoint(const QString& text, double x, double y, double size)
{
    return initAtPointBold(text, false, x, y, size);
}

std::unique_ptr<LabelInside> LabelInside::initAtPointBold(const QString& text, bool isBold, double x, double y, double size)
{
    auto l = std::make_unique<LabelInside>();
    l->label = text;
    l->color = platform::RGBA{1, 1, 1, 1};
    l->isBold = isBold;
    // Sets the unrotated position alone; the other three pairs stay 0.
    l->x0 = x;
    l->y0 = y;
    l->size = size;
    l->renderLabel(text, size);
    return l;
}

void LabelInside::setLabel(const QString& text)
{
    label = text;
    renderLabel(text, size);
}

void LabelInside::renderLabel(const QString& text, double textSize)
{
    // A new MString each time: pointers to the old one dangle, and x and y are 0 until placed
    // again.
    nsLabel = std::make_unique<MString>();
    platform::AttributedText& t = nsLabel->nsString;
    t.text = text;
    t.pixelSize = textSize;
    t.bold = isBold;
    t.color = color;
    t.centred = true;
    t.strokeWidth = -5;
}
