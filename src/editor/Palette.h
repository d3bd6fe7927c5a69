#pragma once

#include <QPainterPath>
#include <QString>

#include <memory>
#include <vector>

class LabelInside;
class MProject;

// The component palette: one row per tile, in the order of the strip. A
// tile creates its object through the class-name registry, by the row's
// class name, which is also the object's type key in circuit files.
namespace Palette {

// A text drawn over a tile's symbol, centred on x with its box ending 2
// units below y; position and size in symbol units.
struct Caption {
    const char* text; // UTF-8
    double x;
    double y;
    double size;
    bool bold;
};

struct Row {
    // The tile's name on the editor screen.
    const char* tile;
    const char* className;
    // The symbol in symbol units, built at the origin, unrotated, at rest.
    QPainterPath (*icon)();
    std::vector<Caption> captions;
    // What a long press on the tile shows (UTF-8).
    const char* longPressName;
};

// The 109 rows: every component class but the horn, and free text.
const std::vector<Row>& rows();

// The row of a tile name; null for a name that is no tile.
const Row* rowOfTile(const QString& tile);

// The row's captions as white tile labels, in the row's order.
std::vector<std::unique_ptr<LabelInside>> captionLabels(const Row& row);

QString longPressName(const Row& row);

// A tap on the row's tile: the terminal held for wiring is released, a new
// object of the row's class is handed to the editing commands at the grid
// point nearest the centre of the visible area (they may refuse it), the
// property bar closes and the canvas redraws.
void addElementFromPalette(MProject& project, const Row& row);

} // namespace Palette
