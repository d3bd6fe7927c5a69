#pragma once

#include "app/FileStore.h"
#include "editor/Manager.h"
#include "editor/Palette.h"
#include "editor/widgets/CommandBar.h"
#include "editor/widgets/CommandButton2.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/MDialog2.h"
#include "editor/widgets/PaletteBar.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "files/IOStore.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/MProject.h"
#include "render/MColors.h"
#include "render/widgets/MSurfaceView.h"

#include "support/Eventually.h"
#include "support/FakeFileDialogs.h"
#include "support/TempDefaults.h"
#include "support/TempDocuments.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real file store over a temporary document folder, except that a
// picture is offered through dialogs the test answers.
class PictureStore : public FileStore {
public:
    PictureStore() { install(this); }
    ~PictureStore() override { install(nullptr); }
    void shareImage(QWidget*, MProject& project, const QImage& picture) override
    {
        IO::shareImage(project, dialogs, picture);
    }
    FakeFileDialogs dialogs;
};

// Hands on an editor screen, wherever it is shown.

// A view point on the object where nothing else lies over it.
inline QPoint touchPoint(const ViewController& screen, MVisual& object)
{
    Manager& m = *screen.mProject->manager;
    object.updateBoundsOrigin();
    const QRectF area = object.bounds;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const QPointF world = i == 0 && j == 0
                ? area.center()
                : QPointF(area.left() + area.width() * i / 9, area.top() + area.height() * j / 9);
            const QPointF view = m.matrix.map(world);
            if (m.findVisualAt(view.x(), view.y()).get() == &object)
                return view.toPoint();
        }
    ADD_FAILURE() << "nowhere to touch";
    return {};
}

// A finger touches the canvas at the point and lifts.
inline void touch(const ViewController& screen, const QPoint& at)
{
    QTest::mouseClick(screen.mSurfaceView, Qt::LeftButton, {}, at);
}

// A finger drags from one point of the canvas to another.
inline void drag(const ViewController& screen, const QPoint& from, const QPoint& to)
{
    QWidget* canvas = screen.mSurfaceView;
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(canvas, from + (to - from) * i / steps);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

// The component of the palette tile of that long-press name, added by a tap
// and dragged to the view point target.
inline std::shared_ptr<Element> place(ViewController& screen, const char* longPressName, QPoint target)
{
    const Palette::Row* row = nullptr;
    for (const Palette::Row& r : Palette::rows())
        if (QLatin1String(r.longPressName) == QLatin1String(longPressName))
            row = &r;
    EXPECT_NE(row, nullptr) << longPressName;
    if (!row)
        return nullptr;
    ElementView* tile = screen.elementBar->tile(QString::fromLatin1(row->tile));
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    const auto& visuals = screen.mProject->mVisuals;
    auto part = visuals.empty() ? nullptr : std::dynamic_pointer_cast<Element>(visuals.back());
    EXPECT_NE(part, nullptr) << longPressName;
    if (!part)
        return nullptr;
    const QPoint from = touchPoint(screen, *part);
    const QPoint at = screen.mProject->manager->matrix.map(part->location()).toPoint();
    drag(screen, from, from + target - at);
    return part;
}

// A tap on the middle of a terminal.
inline void tapTerminal(const ViewController& screen, Element& part, int terminal)
{
    Node& node = *part.node(std::size_t(terminal - 1));
    node.updateBoundsOrigin();
    touch(screen, screen.mProject->manager->matrix.map(node.bounds.center()).toPoint());
}

// An editor screen in its own window, over temporary settings and documents,
// touched the way a mouse or finger touches it.
struct EditorWindow {
    explicit EditorWindow(QSize size = QSize(900, 640))
        : size(size)
    {
        MColors::resetColors();
        MColors::loadColors();
        open();
    }

    // A new screen, on a stored circuit when data is given, as the home screen
    // hands it over.
    void open(const QByteArray& data = {}, const QString& url = {})
    {
        screen = std::make_unique<ViewController>();
        if (!url.isEmpty()) {
            screen->setProperty("data", data);
            screen->setProperty("url", url);
        }
        screen->resize(size);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }

    ViewController& vc() const { return *screen; }
    MProject& project() const { return *screen->mProject; }
    Manager& m() const { return *screen->mProject->manager; }
    CommandBar& commands() const { return *screen->commandBar; }
    MSurfaceView& canvas() const { return *screen->mSurfaceView; }

    static void tap(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    // The captions of the command buttons shown, in strip order.
    QStringList shownCommands() const
    {
        QStringList out;
        for (const CommandButton2* b : commands().buttons)
            if (!b->isHidden())
                out << b->label->text();
        return out;
    }

    ElementView* tile(const char* name) const { return screen->elementBar->tile(QString::fromLatin1(name)); }

    // A palette tile's component, added as a tap adds it.
    std::shared_ptr<MVisual> add(const char* tileName)
    {
        tap(tile(tileName));
        return project().mVisuals.empty() ? nullptr : project().mVisuals.back();
    }

    QPoint touchPoint(MVisual& object) const { return ::touchPoint(*screen, object); }
    void touch(const QPoint& at) const { ::touch(*screen, at); }
    void touch(MVisual& object) const { touch(touchPoint(object)); }
    void drag(const QPoint& from, const QPoint& to) const { ::drag(*screen, from, to); }

    // The stored text of a file of the document folder.
    QByteArray stored(const QString& name) const
    {
        QFile f(docs.path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Where the pictures of these tests go, for people to look at:
    // $RELAYSIM_SCREENSHOTS when it is set, else <build>/screens.
    static QString picturePath(const QString& name)
    {
        const QString chosen = qEnvironmentVariable("RELAYSIM_SCREENSHOTS");
        const QString dir = chosen.isEmpty() ? QStringLiteral(RELAYSIM_BUILD_DIR "/screens") : chosen;
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name;
    }

    TempDefaults defaults;
    TempDocuments docs;
    PictureStore store;
    QSize size;
    std::unique_ptr<ViewController> screen;
};
