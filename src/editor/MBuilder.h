#pragma once

class MProject;
class MVisual;
class Selectable;

// The property-bar controller of one circuit. It reaches the bar through the
// project's screen.
class MBuilder {
public:
    explicit MBuilder(MProject* project);

    MProject* mProject = nullptr;

    // Filled by the property bar: opens on an item, follows the touched
    // item while open, closes.
    void showBuildBar(Selectable* item);
    void refreshBuildBar(MVisual* item);
    void hideBuildBar();
};
