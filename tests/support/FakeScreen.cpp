/*
 * Remembers the bar's element weakly, so the screen never keeps it alive.
 */
#include "support/FakeScreen.h"

#include "model/Element.h"

void FakeScreen::showPositionBar(Element& element)
{
    positionBarElement = std::static_pointer_cast<Element>(element.weak_from_this().lock());
}
