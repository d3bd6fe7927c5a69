// Every component class of the catalogue and a free text, made the way the
// palette makes them, laid out on a grid and drawn by the renderer's own
// frame: in the edit state and while simulating with their live state on,
// in both themes and, in the dark theme, turned by 90, 180 and 270 degrees.
// The sheets go to <build>/sheets/catalogue-<theme>-<state>[-R<degrees>].png
// for people to look at; the test checks what a picture shows cheaply.

#include "render/RenderFixtures.h"
#include "support/CircuitFixture.h"

#include "components/BaseMotor.h"
#include "components/BaseText.h"
#include "components/Catalogue.h"
#include "components/Coils.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr double cellSize = 480; // world units; the largest symbol is 360 x 300
constexpr int columns = 12;
constexpr double scale = 0.5; // pixels per world unit
constexpr double captionSize = 26;

constexpr std::array<VALUE, 7> potentials = {VALUE::L1, VALUE::L2,       VALUE::L3, VALUE::N,
                                             VALUE::PLUS, VALUE::NEGATIVE, VALUE::PE};

const char* potentialName(VALUE v)
{
    switch (v) {
    case VALUE::L1: return "L1";
    case VALUE::L2: return "L2";
    case VALUE::L3: return "L3";
    case VALUE::N: return "N";
    case VALUE::PLUS: return "+";
    case VALUE::NEGATIVE: return "-";
    case VALUE::PE: return "PE";
    default: return "?";
    }
}

// The frame of one cell and its caption under the symbol, drawn through the
// renderer like everything else on the sheet.
class Caption : public MVisual {
public:
    Caption(MProject* project, const QString& text, const QRectF& cell)
        : MVisual(project)
        , frame(cell)
    {
        caption.nsString.text = text;
        caption.nsString.pixelSize = captionSize;
        caption.nsString.bold = true;
        caption.nsString.centred = true;
        caption.nsString.color = platform::RGBA::fromRgb255(128, 128, 128);
        caption.x = cell.center().x();
        caption.y = cell.bottom() - 8;
    }

    void drawInContext(QPainter* context, const QRectF&) override
    {
        // Straight into the context, so under every layer.
        context->setPen(QPen(QColor(128, 128, 128, 60), 1));
        context->setBrush(Qt::NoBrush);
        context->drawRect(frame);
        graphics()->allText0.push_back(&caption);
    }

private:
    QRectF frame;
    MString caption;
};

struct SheetLayout {
    THEME theme;
    bool live;
    int quarterTurns;

    QString fileName() const
    {
        QString name = QStringLiteral("catalogue-") + (theme == THEME::DARK ? QStringLiteral("dark") : QStringLiteral("light"))
                       + (live ? QStringLiteral("-live") : QStringLiteral("-edit"));
        if (quarterTurns)
            name += QStringLiteral("-R") + QString::number(90 * quarterTurns);
        return name + QStringLiteral(".png");
    }
};

// One cell of the sheet: the objects drawn in it, and whether a symbol must
// show there.
struct Cell {
    QString caption;
    QRectF rect;
    std::vector<std::shared_ptr<Element>> elements;
    bool expectsSymbol = true;
};

class Sheet {
public:
    explicit Sheet(const SheetLayout& s)
        : layout(s)
    {
        // The palette a first launch stores, rather than the gray that
        // empty settings read as.
        MColors::resetColors();
        MColors::loadColors();
        f.project->mGraphics->setTheme(layout.theme);
        // As a project reads them once the first launch has stored them.
        f.project->isTerminalsVisible = true;
        f.project->isAlignmentVisible = true;

        for (const QString& name : Catalogue::classNames()) {
            Cell& c = nextCell(name);
            c.elements.push_back(component(name, c.rect.center()));
            c.expectsSymbol = name != QStringLiteral("Horn");
        }
        // The free text.
        {
            Cell& c = nextCell(QStringLiteral("BaseText"));
            auto text = std::static_pointer_cast<BaseText>(
                Catalogue::createVisual(QStringLiteral("BaseText"), f.project.get(), 0, 0));
            text->setComment(QStringLiteral("Free text"));
            text->setNumber(QStringLiteral("40"));
            text->setRotation(static_cast<ROTATION>(layout.quarterTurns));
            text->setLocation(c.rect.center() - QPointF(text->width / 2, text->height / 2));
            text->iD = f.project->currId++;
            f.project->mVisuals.push_back(text);
            freeText = text;
        }
        // States a class shows beside the one it shows in its own cell.
        {
            Cell& c = nextCell(QStringLiteral("Motor3ph, fault"));
            motorFault = component(QStringLiteral("Motor3ph"), c.rect.center());
            c.elements.push_back(motorFault);
            Cell& p = nextCell(QStringLiteral("PhaseFailure, on"));
            phaseOn = component(QStringLiteral("PhaseFailure"), p.rect.center());
            p.elements.push_back(phaseOn);
        }
        // A wire of each potential between two junctions.
        for (VALUE v : potentials) {
            Cell& c = nextCell(QStringLiteral("wire ") + QString::fromLatin1(potentialName(v)));
            auto a = component(QStringLiteral("Junction"), c.rect.center() - QPointF(60, 0));
            auto b = component(QStringLiteral("Junction"), c.rect.center() + QPointF(60, 0));
            Connector* w = f.wire(a->node(1), b->node(1));
            c.elements.push_back(a);
            c.elements.push_back(b);
            wires.push_back({w, v});
        }

        if (layout.live)
            energise();
        else
            decorate();
    }

    QImage render()
    {
        const int rows = (int(cells.size()) + columns - 1) / columns;
        const QRectF world(0, 0, columns * cellSize, rows * cellSize);
        Manager& m = *f.project->manager;
        m.matrix = QTransform(scale, 0, 0, scale, 0, 0);
        m.bounds = world;
        QImage image(int(world.width() * scale), int(world.height() * scale), QImage::Format_ARGB32_Premultiplied);
        image.fill(MColors::colorBackground.toQColor());
        QPainter p(&image);
        p.setTransform(m.matrix);
        f.project->mGraphics->drawFrame(p);
        p.end();
        return image;
    }

    // Where each component's symbol lies on the picture: its outline as it
    // is filed, stroked as wide as the frame strokes it, less the terminal
    // squares (which every component has, the horn too).
    QImage symbolMask(QSize size)
    {
        QImage mask(size, QImage::Format_Grayscale8);
        mask.fill(0);
        QPainter p(&mask);
        p.setTransform(f.project->manager->matrix);
        MGraphics& g = *f.project->mGraphics;
        for (const Cell& c : cells)
            for (const auto& e : c.elements) {
                g.MPath = QPainterPath();
                e->buildPath(nullptr);
                const QPainterPath outline = e->rotation == ROTATION::R0
                                                 ? g.MPath
                                                 : e->rotatedPath(g.MPath, 90.0 * rotationIndex(e->rotation));
                g.MPath = QPainterPath();
                // A lone line has an empty box: test its corners.
                const QRectF box = outline.controlPointRect();
                EXPECT_TRUE(outline.isEmpty() || (c.rect.contains(box.topLeft()) && c.rect.contains(box.bottomRight())))
                    << c.caption.toStdString() << " reaches out of its cell";
                p.strokePath(outline, QPen(Qt::white, 3));
            }
        for (const Cell& c : cells)
            for (const auto& e : c.elements)
                for (const auto& n : e->nodeList)
                    p.fillRect(n->rect.adjusted(-2, -2, 2, 2), Qt::black);
        p.end();
        g.resetPaths();
        return mask;
    }

    SheetLayout layout;
    CircuitFixture f;
    std::vector<Cell> cells;

private:
    Cell& nextCell(const QString& caption)
    {
        const int i = int(cells.size());
        const QRectF rect((i % columns) * cellSize, (i / columns) * cellSize, cellSize, cellSize);
        cells.push_back({caption, rect, {}, true});
        f.project->mVisuals.push_back(std::make_shared<Caption>(f.project.get(), caption, rect));
        return cells.back();
    }

    // A component of the class as the palette makes it, numbered, turned
    // and centred on the point.
    std::shared_ptr<Element> component(const QString& name, QPointF centre)
    {
        auto e = f.adopt(Catalogue::create(name, f.project.get(), 0, 0));
        if (e->isMultiTags)
            e->setNumber(QStringLiteral("1"));
        e->setRotation(static_cast<ROTATION>(layout.quarterTurns));
        e->setLocation(centre - QPointF(e->width / 2, e->height / 2));
        return e;
    }

    // Everything with a live state shows it, as a run would leave it: on,
    // lit in a colour, running in a mode, tripped or faulted; the terminals
    // carry potentials, so their squares and the junctions take colours.
    void energise()
    {
        f.engine().IsSimulating = true;
        std::size_t k = 0;
        for (Cell& c : cells)
            for (const auto& e : c.elements) {
                e->isOn = true;
                for (const auto& n : e->nodeList)
                    if (n->nature != NATURE::SOURCE)
                        n->value = potentials[k++ % potentials.size()];
                const QString& name = e->className;
                if (name == QStringLiteral("Lamp"))
                    e->index5Color = 1;
                if (name == QStringLiteral("FlashingLamp"))
                    e->index5Color = 3;
                if (auto* m = as<BaseMotor>(e.get())) {
                    m->isToLeft = name == QStringLiteral("Motor3ph_6p") || name == QStringLiteral("MotorDC");
                    if (name == QStringLiteral("Motor3ph_6p"))
                        m->motorRunning = MOTOR_RUNNING::STAR;
                    else if (name == QStringLiteral("Motor3ph"))
                        m->motorRunning = MOTOR_RUNNING::DELTA;
                }
                if (auto* p = as<PhaseFailure>(e.get()))
                    p->isFoul = e != phaseOn;
            }
        motorFault->isOn = false;
        as<BaseMotor>(motorFault.get())->isFoul = true;
        for (const auto& [w, v] : wires) {
            w->value = v;
            w->node1->value = v;
            w->node2->value = v;
            w->node1->element->node(0)->value = v;
            w->node2->element->node(0)->value = v;
        }
    }

    // The edit state's extras: a selected component and wire, a comment.
    void decorate()
    {
        for (Cell& c : cells)
            for (const auto& e : c.elements) {
                if (e->className == QStringLiteral("CoilKM"))
                    e->setSelected(true);
                if (e->className == QStringLiteral("CoilK"))
                    e->setComment(QStringLiteral("pump"));
            }
        wires.front().first->setSelected(true);
    }

    std::shared_ptr<BaseText> freeText;
    std::shared_ptr<Element> motorFault;
    std::shared_ptr<Element> phaseOn;
    std::vector<std::pair<Connector*, VALUE>> wires;
};

bool differs(QRgb a, QRgb b, int by)
{
    return std::abs(qRed(a) - qRed(b)) > by || std::abs(qGreen(a) - qGreen(b)) > by || std::abs(qBlue(a) - qBlue(b)) > by;
}

int countNear(const QImage& image, const QColor& colour)
{
    int n = 0;
    const QRgb c = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += !differs(line[x], c, 8);
    }
    return n;
}

class CatalogueSheetTest : public ::testing::TestWithParam<SheetLayout> {};

TEST_P(CatalogueSheetTest, DrawsEveryClassInItsCell)
{
    const SheetLayout layout = GetParam();
    Sheet sheet(layout);
    ASSERT_EQ(Catalogue::classNames().size(), 109u);
    const QImage image = sheet.render();
    const QString folder = QStringLiteral(RELAYSIM_BUILD_DIR "/sheets");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + layout.fileName();
    EXPECT_TRUE(image.save(path));
    std::cout << "sheet: " << path.toStdString() << std::endl;

    // The theme's background.
    const QColor background =
        (layout.theme == THEME::DARK ? MColors::colorBackgroundDark : MColors::colorBackgroundLight).toQColor();
    EXPECT_EQ(image.pixelColor(1, 1).rgb(), background.rgb());
    const int backgroundPixels = countNear(image, background);
    EXPECT_GT(backgroundPixels, image.width() * image.height() / 2);
    // Not blank.
    EXPECT_GT(image.width() * image.height() - backgroundPixels, 20000);
    // The energised colour shows only while simulating.
    EXPECT_EQ(countNear(image, MColors::colorCoilOn.toQColor()) > 100, layout.live);

    // Pixels of each symbol, away from its terminal squares.
    const QImage mask = sheet.symbolMask(image.size());
    std::vector<int> perCell(sheet.cells.size());
    const QRgb bg = background.rgb();
    const int cellPixels = int(cellSize * scale);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (m[x] < 128 || !differs(line[x], bg, 48))
                continue;
            const std::size_t cell = std::size_t((y / cellPixels) * columns + x / cellPixels);
            if (cell < perCell.size())
                ++perCell[cell];
        }
    }
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const Cell& c = sheet.cells[i];
        if (c.elements.empty()) {
            // The free text: its letters somewhere in the cell.
            const QRect r(int(c.rect.x() * scale), int(c.rect.y() * scale), cellPixels, cellPixels - 20);
            int text = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    text += differs(image.pixel(x, y), bg, 48);
            EXPECT_GT(text, 100) << c.caption.toStdString();
            continue;
        }
        if (c.expectsSymbol) {
            EXPECT_GT(perCell[i], 15) << c.caption.toStdString() << " shows no symbol in "
                                      << layout.fileName().toStdString();
        }
    }
}

TEST_P(CatalogueSheetTest, KeptTextsDrawTheSamePicture)
{
    // Tags and inside labels are stroked, comments, captions and free texts
    // filled; from far out to close in, where glyphs are no longer cached
    // bitmaps but filled outlines.
    Sheet sheet(GetParam());
    const std::string name = GetParam().fileName().toStdString();
    const struct {
        double zoom;
        QPointF origin;
    } views[] = {{0.1, {0, 0}}, {0.37, {-15.5, 7.25}}, {1, {480, 0}}, {2.6, {1000, 110}}};
    for (const auto& v : views) {
        const std::string view = name.substr(0, name.size() - 4) + "-zoom" + std::to_string(v.zoom);
        EXPECT_TRUE(drawsAsAfresh(*sheet.f.project, v.zoom, v.origin, QSize(1200, 800), view));
    }
}

std::string sheetName(const ::testing::TestParamInfo<SheetLayout>& info)
{
    std::string name = info.param.fileName().toStdString();
    name = name.substr(0, name.size() - 4);
    for (char& ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sheets, CatalogueSheetTest,
                         ::testing::Values(SheetLayout{THEME::DARK, false, 0}, SheetLayout{THEME::DARK, true, 0},
                                           SheetLayout{THEME::LIGHT, false, 0}, SheetLayout{THEME::LIGHT, true, 0},
                                           SheetLayout{THEME::DARK, false, 1}, SheetLayout{THEME::DARK, true, 1},
                                           SheetLayout{THEME::DARK, false, 2}, SheetLayout{THEME::DARK, true, 2},
                                           SheetLayout{THEME::DARK, false, 3}, SheetLayout{THEME::DARK, true, 3}),
                         sheetName);

} // namespace
