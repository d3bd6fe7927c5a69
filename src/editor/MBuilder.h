#pragma once

#include <QPointer>

class MProject;
class ViewController;

// The property-bar controller of one circuit.
class MBuilder {
public:
    MBuilder(ViewController* screen, MProject* project);

    QPointer<ViewController> activity;
    MProject* mProject = nullptr;
};
