#pragma once

#include <QPointer>

class MProject;
class MVisual;
class Selectable;
class ViewController;

// The property-bar controller of one circuit.
class MBuilder {
public:
    MBuilder(ViewController* screen, MProject* project);

    QPointer<ViewController> activity;
    MProject* mProject = nullptr;

    // Filled by the property bar: opens on an item, follows the touched
    // item while open, closes.
    void showBuildBar(Selectable* item);
    void refreshBuildBar(MVisual* item);
    void hideBuildBar();
};
