#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class Element;
class MDialog2;
class MSurfaceView;

// The circuit editor screen. Its bars and commands come with the editor.
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QPointer<MSurfaceView> mSurfaceView;
    // The screen's dialog service (its toasts appear on this screen).
    std::unique_ptr<MDialog2> dialog;

    // The element whose position the position bar shows.
    std::weak_ptr<Element> elm;

    void updateBars();
    // Filled by the editor's bars: the position bar of a selector or generator.
    void showPositionBar(Element* element);
    void hidePositionBar();
    bool isPositionBarShown() const;
};
