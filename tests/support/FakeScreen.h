#pragma once

#include "model/IScreen.h"

#include <QStringList>

#include <memory>
#include <optional>

class Element;

// An editor screen that only counts what the circuit asks of it.
class FakeScreen : public IScreen {
public:
    int redraws = 0;
    int barUpdates = 0;
    int shortedAlerts = 0;
    std::weak_ptr<Element> positionBarElement;
    QStringList toasts;
    // The property bar as last shown, and how often it was updated.
    std::optional<BuildBarState> buildBar;
    int buildBarUpdates = 0;

    void requestRedraw() override { ++redraws; }
    void updateBars() override { ++barUpdates; }
    void showPositionBar(Element& element) override;
    void hidePositionBar() override { positionBarElement.reset(); }
    void showShortedAlert() override { ++shortedAlerts; }
    void showToast(const QString& text, bool, const platform::RGBA&, const platform::RGBA&) override
    {
        toasts << text;
    }
    void updateBuildBar(const BuildBarState& bar) override
    {
        buildBar = bar;
        ++buildBarUpdates;
    }
};
