#pragma once

#include "model/BuildBarState.h"
#include "platform/Color.h"

#include <QString>

#include <memory>

class Element;

// What the circuit asks of the editor screen that shows it. The core calls
// only this; the editor screen implements it, and tests install a fake. A
// project holds its screen weakly (weakReference), so a screen that is gone
// is simply not asked.
class IScreen {
public:
    IScreen();
    virtual ~IScreen();
    IScreen(const IScreen&) = delete;
    IScreen& operator=(const IScreen&) = delete;

    // Empties when this screen is destroyed.
    std::weak_ptr<IScreen> weakReference();

    // The canvas should paint again soon.
    virtual void requestRedraw() = 0;
    // The bars should show what the mode, selection and hold state allow.
    virtual void updateBars() = 0;
    // The positions of a selector or generator, offered during a run.
    virtual void showPositionBar(Element& element) = 0;
    // Hides the position bar, if shown, and forgets its element.
    virtual void hidePositionBar() = 0;
    // A short circuit has stopped the run.
    virtual void showShortedAlert() = 0;
    // A short message that goes away by itself.
    virtual void showToast(const QString& text, bool atTop, const platform::RGBA& textColor,
                           const platform::RGBA& background)
        = 0;
    // The property bar should show this; a screen without one ignores it.
    virtual void updateBuildBar(const BuildBarState& bar);

private:
    // Owned by the screen alone: weak references share its count and expire
    // with it.
    std::shared_ptr<char> m_lifetime;
};
