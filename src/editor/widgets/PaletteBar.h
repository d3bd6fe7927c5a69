#pragma once

#include <QWidget>

#include <vector>

class ElementView;
class MProject;
class MScrollView;
class MUILongPressGestureRecognizer;
class MUITapGestureRecognizer;

// The palette bar along the bottom of the editor: a translucent strip of
// one tile per palette row, 50 high, scrolling sideways, under a 1-point
// line. A tap on a tile adds its component to the circuit; holding a tile
// shows the component's name.
class PaletteBar : public QWidget {
    Q_OBJECT
public:
    // isLongPressing: the editor screen's flag, shared with the command
    // buttons; a tap that ends while it is set does nothing.
    explicit PaletteBar(bool& isLongPressing, QWidget* parent = nullptr);

    static constexpr int barHeight = 51;

    MScrollView* scrollElementsBar;
    QWidget* contentElementsBar;
    // In the order of the palette rows.
    std::vector<ElementView*> tiles;
    // The circuit that taps add to; null until the screen has one, and set
    // back to null before it is released.
    MProject* mProject = nullptr;

    // Gives every tile its symbol and captions.
    void buildPaletteIcons();
    // The tile of a tile name ("btnContactNO"); null for another name.
    ElementView* tile(const QString& name) const;
    // Adds the tile's component at the centre of the visible area.
    void addElementFromPalette(ElementView* tile);

    void tapElementButtons(MUITapGestureRecognizer* recognizer);
    void longPressElementButtons(MUILongPressGestureRecognizer* recognizer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool& isLongPressing;
};
