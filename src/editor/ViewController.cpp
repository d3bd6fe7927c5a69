#include "editor/ViewController.h"

#include "render/MSurfaceView.h"

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
}

// Filled by the editor: shows and hides the bars by mode.
void ViewController::updateBars() {}
