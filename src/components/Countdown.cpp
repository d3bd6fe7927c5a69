/*
 * Formats delays and remaining times as whole seconds and keeps an element's first inside label in
 * step with them; showRemaining asks the engine for a redraw only when the visible text changes.
 */
#include "components/Countdown.h"

#include "model/Element.h"
#include "platform/Numbers.h"
#include "simulation/Engine.h"

namespace countdown {

double delay(double seconds) { return MVisual::sanitizeDelay(seconds); }

QString wholeSeconds(double seconds) { return platform::formatTruncated(delay(seconds)); }

void addLabel(Element& e, double seconds, const CountdownSpot& s)
{
    e.labelInsides.push_back(
        LabelInside::initWithPositions(wholeSeconds(seconds), s.x0, s.y0, s.x90, s.y90, s.x180, s.y180, s.x270, s.y270, s.size));
}

bool show(Element& e, const QString& text)
{
    if (e.labelInsides.empty() || e.labelInsides.front()->label == text)
        return false;
    e.labelInsides.front()->setLabel(text);
    return true;
}

void requestRedraw(const Element& e)
{
    if (Engine* engine = e.engine())
        engine->CanUpdateDraw = true;
}

void showRemaining(Element& e, double& lastValue, double remaining)
{
    if (remaining == lastValue)
        return;
    // Remembered even when the text stays the same: going from 1.97 to 1.72 updates lastValue, but
    // both give "1", so show returns false and no redraw follows.
    lastValue = remaining;
    if (show(e, wholeSeconds(remaining)))
        requestRedraw(e);
}

} // namespace countdown
