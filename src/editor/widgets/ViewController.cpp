#include "editor/widgets/ViewController.h"

#include "editor/widgets/MDialog2.h"
#include "model/Element.h"
#include "platform/widgets/ScreenHost.h"
#include "render/widgets/MSurfaceView.h"

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
    , dialog(std::make_unique<MDialog2>(this))
{
}

ViewController::~ViewController() = default;

void ViewController::requestRedraw()
{
    if (mSurfaceView)
        mSurfaceView->update();
}

// Filled by the editor: shows and hides the bars by mode.
void ViewController::updateBars() {}

// Filled by the editor's position bar.
void ViewController::showPositionBar(Element& element)
{
    elm = std::static_pointer_cast<Element>(element.weak_from_this().lock());
}

void ViewController::hidePositionBar() { elm.reset(); }
bool ViewController::isPositionBarShown() const { return false; }

// The editor fills in the release of its circuit.
void ViewController::goHome()
{
    if (platform::ScreenHost* host = platform::ScreenHost::of(this))
        host->present(host->instantiate(QStringLiteral("homeActivity")), false);
}

void ViewController::showShortedAlert() { MDialog2::showShortedDialog(this); }

void ViewController::showToast(const QString& text, bool atTop, const platform::RGBA& textColor,
                               const platform::RGBA& background)
{
    if (dialog)
        dialog->showToast(text, atTop, textColor, background);
}
