#pragma once

#include "model/IScreen.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Element;
class MDialog2;
class MSurfaceView;

// The circuit editor screen. Its bars and commands come with the editor.
class ViewController : public QWidget, public IScreen {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QPointer<MSurfaceView> mSurfaceView;
    // The screen's dialog service (its toasts appear on this screen).
    std::unique_ptr<MDialog2> dialog;

    // The element whose position the position bar shows.
    std::weak_ptr<Element> elm;

    bool isPositionBarShown() const;

    // Leaves the circuit and brings up a new home screen.
    void goHome();

    // IScreen
    void requestRedraw() override;
    void updateBars() override;
    void showPositionBar(Element& element) override;
    void hidePositionBar() override;
    void showShortedAlert() override;
    void showToast(const QString& text, bool atTop, const platform::RGBA& textColor,
                   const platform::RGBA& background) override;
};
