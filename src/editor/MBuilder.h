#pragma once

#include "model/BuildBarState.h"
#include "model/Enums.h"

#include <QString>
#include <QStringList>

#include <memory>

class MProject;
class MVisual;
class Selectable;

// The property bar of one circuit: it opens on one item, shows the toggles
// of the properties that item has with one of them checked, and its arrows
// step the checked property's value with wrap-around at both ends. It keeps
// what the bar shows and hands it to the project's screen after every
// change; without a screen nothing changes.
class MBuilder {
public:
    explicit MBuilder(MProject* project);

    // The buttons of the property row that are not toggles; every one but the
    // right arrow steps down.
    enum class StepButton { LEFT, SWATCH, VALUE, RIGHT };

    MProject* mProject = nullptr;
    // The item the bar shows; empty while the bar is closed.
    std::weak_ptr<MVisual> slc;
    // The property whose value the display last showed.
    TOGGLE_TYPE toggleType = TOGGLE_TYPE::COLOR;
    BuildBarState bar;

    // Opens the bar on an item with properties (the VALUES command).
    void showBuildBar(Selectable* item);
    // A touch on the canvas: an open bar moves to the touched item when it
    // has properties and closes otherwise; a closed bar stays closed.
    void refreshBuildBar(MVisual* item);
    // Closes the bar; the command bar returns.
    void hideBuildBar();
    // Checks the toggle and shows its property's value.
    void selectToggle(TOGGLE_TYPE toggle);
    // Steps the checked property of the item up (right arrow) or down (every
    // other button), then redraws the canvas.
    void stepValue(StepButton sender);
    // The comment row shows the item's comment again (after it was edited).
    void refreshComment();

    // One step of a number within 1 to max, wrapping at both ends; for an
    // item numbered within a family, numbers whose tag-and-number text is in
    // `used` are skipped, at most max steps in all.
    static std::int64_t nextNumber(std::int64_t n, std::int64_t max, bool up, bool skipUsed, const QString& tag,
                                   const QStringList& used);

private:
    struct Property;
    static const Property* property(TOGGLE_TYPE toggle);

    MVisual* item() const;
    bool hasScreen() const;
    void publish();
    void check(TOGGLE_TYPE toggle);
    void show(TOGGLE_TYPE toggle);
    void layout(BUILD_TYPE type);
    void setArrowsHidden(bool hidden);
    void showValue(const QString& text);

    void stepNumber(MVisual& item, bool up);
    void stepTag(MVisual& item, bool up);
    void stepTerminals(MVisual& item, bool up);
    void stepDelay(MVisual& item, bool up);
    void stepDelayOn(MVisual& item, bool up);
    void stepDelayOff(MVisual& item, bool up);
    void stepColor(MVisual& item, bool up);
    void stepTextSize(MVisual& item, bool up);
    void stepAnyDelay(MVisual& item, bool up, double MVisual::*delay, void (MVisual::*set)(double));
    void updateContactTypes(const MVisual& item);
};
