#include "editor/ViewController.h"

#include "editor/MDialog2.h"
#include "render/MSurfaceView.h"

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
    , dialog(std::make_unique<MDialog2>(this))
{
}

ViewController::~ViewController() = default;

// Filled by the editor: shows and hides the bars by mode.
void ViewController::updateBars() {}

void ViewController::showPositionBar(Element*) {}
void ViewController::hidePositionBar() {}
bool ViewController::isPositionBarShown() const { return false; }
