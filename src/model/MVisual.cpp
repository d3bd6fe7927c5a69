/*
 * Gives drawable objects a location with a hit box around it, tag and comment texts, and delay,
 * rotation and colour settings. The text setters store the text first and then rebuild its
 * attributed form from the stored state, so a change of selection shows once the same setters run
 * again. Services are reached through the project pointer, which can be null. MView adds quarter
 * turns about the centre and dragging, and both go through setLocation.
 */
#include "model/MVisual.h"

#include "model/MProject.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/MColors.h"
#include "simulation/Engine.h"

#include <algorithm>
#include <cmath>

MVisual::MVisual(MProject* project, Texts texts)
    : mProject(project)
{
    if (texts != Texts::None)
        nsTagNumbet = std::make_shared<MString>();
    if (texts == Texts::TagAndComment)
        nsComment = std::make_shared<MString>();
    updateBoundsSize();
}

MVisual::~MVisual() = default;

void MVisual::setLocation(const QPointF& p)
{
    location_ = p;
    locationChanged();
}

// This and the getters below give null once the object has left its project or the project has
// released its services, so callers must test the result.
Engine* MVisual::engine() const { return mProject ? mProject->engine.get() : nullptr; }
MGraphics* MVisual::graphics() const { return mProject ? mProject->mGraphics.get() : nullptr; }
Manager* MVisual::manager() const { return mProject ? mProject->manager.get() : nullptr; }
ElementsSetup* MVisual::elementsSetup() const { return mProject ? mProject->elementsSetup.get() : nullptr; }

bool MVisual::isSimulating() const
{
    const Engine* e = engine();
    return e && e->IsSimulating;
}

void MVisual::updateBoundsOrigin()
{
    bounds.moveTopLeft(location_ - QPointF(marginHitTest, marginHitTest));
}

void MVisual::updateBoundsSize()
{
    // The margin counts on both sides: a width of 100 with a margin of 10 gives 120.
    bounds.setSize(QSizeF(width + 2 * marginHitTest, height + 2 * marginHitTest));
}

void MVisual::drawInContext(QPainter* context, const QRectF& visible)
{
    // Must come before the visibility test, which would otherwise use the box of an earlier
    // location; hitTest reads the same box.
    updateBoundsOrigin();
    if (!bounds.intersects(visible)) {
        isDrawable = false;
        return;
    }
    isDrawable = true;
    buildPath(context);
}

void MVisual::buildPath(QPainter*) {}
void MVisual::resetState() {}
void MVisual::clearValues() {}

void MVisual::remove() { mProject = nullptr; }

void MVisual::detachProject() { mProject = nullptr; }

bool MVisual::hitTest(double x, double y) { return platform::rectContains(bounds, x, y); }

QString MVisual::boundedTag(const QString& s) { return platform::cutToUnits(s, maxTagUnits); }

void MVisual::setTag(const QString& s)
{
    tag = boundedTag(s);
    // A tagged object always gets a number: tag K with no number shows as K1.
    if (number.isEmpty())
        number = QStringLiteral("1");
    setTagNumber(tag + number);
}

void MVisual::setNumber(const QString& s)
{
    number = boundedTag(s);
    setTagNumber(tag + number);
}

void MVisual::refreshTexts()
{
    setTagNumber(tagNumber);
    setComment(comment);
}

void MVisual::setTagNumber(const QString& s)
{
    tagNumber = s;
    // The combined text is kept even for an object made without texts; there is just nothing to
    // render.
    if (!nsTagNumbet)
        return;
    platform::AttributedText& t = nsTagNumbet->nsString;
    t.text = s;
    t.pixelSize = sizeTag;
    t.bold = true;
    t.color = isSelected ? MColors::colorSelected : MColors::colorTags;
    t.centred = true;
    t.strokeWidth = -5;
}

void MVisual::setComment(const QString& s)
{
    storeComment(s);
    renderComment(MColors::colorComment);
}

void MVisual::storeComment(const QString& s)
{
    // Clamping first keeps the cast to int in range and turns a negative limit into 0; the cut
    // below then bounds the stored length as well.
    const int maxChars = static_cast<int>(std::clamp<std::int64_t>(maxComment, 0, maxCommentUnits));
    comment = platform::cutToUnits(platform::limitComment(s, maxChars), maxCommentUnits);
}

void MVisual::renderComment(const platform::RGBA& color)
{
    if (!nsComment)
        return;
    platform::AttributedText& t = nsComment->nsString;
    t.text = comment;
    t.pixelSize = sizeComment;
    t.bold = true;
    t.color = isSelected ? MColors::colorSelected : color;
    t.centred = true;
    t.strokeWidth = 0;
}

void MVisual::setTerminalIndex(std::int64_t index) { index0Terminals = index; }
void MVisual::setDelay(double seconds) { index1Delay = sanitizeDelay(seconds); }
void MVisual::setDelayOn(double seconds) { index2DelayOn = sanitizeDelay(seconds); }
void MVisual::setDelayOff(double seconds) { index3DelayOff = sanitizeDelay(seconds); }
// Only stores the index, with 7 becoming 3; turning the symbol and its box is left to setRotation.
void MVisual::setRotationIndex(std::int64_t index) { index4Rotation = std::clamp<std::int64_t>(index, 0, 3); }
QString MVisual::toSaveLine() { return {}; }

void MVisual::setColorIndex(std::int64_t index) { index5Color = std::clamp<std::int64_t>(index, 0, 5); }

double MVisual::sanitizeDelay(double seconds)
{
    // Every delay a circuit file can hold is kept as it is, below zero and
    // beyond a day too: nothing counts by it (a timer compares the clock with
    // its end, so one below zero ends on the next tick like one of 0) and its
    // texts truncate saturating. Only what no file holds is brought into that
    // range, so the writer always writes a delay that reads back.
    return platform::clampToWholeRange(seconds);
}

void MVisual::setSelected(bool b)
{
    // Set before the texts are rebuilt, since their colour depends on it.
    isSelected = b;
    if (!tagNumber.isEmpty() && isTagVisible)
        setTagNumber(tagNumber);
    if (!comment.isEmpty() && isComment)
        setComment(comment);
}

// --- Selectable

Selectable::Selectable(MProject* project, Texts texts)
    : MVisual(project, texts)
{
    kinds |= kKind;
}

void Selectable::moveTo(double, double) {}
void Selectable::beginMoveX(double x) { moveX = x; }
void Selectable::beginMoveY(double y) { moveY = y; }

// --- MView

MView::MView(MProject* project, double x, double y)
    : Selectable(project)
{
    kinds |= kKind;
    // Virtual calls made during construction do not reach Element's overrides, so Element::create
    // places the terminals afterwards.
    setLocation(x, y);
    lastX = x;
    lastY = y;
    width = 100;
    height = 60;
}

// Needs width and height to still hold the size before the turn. From 100 by 60 to 60 by 100 the
// location shifts by (20, -20), which leaves the centre in place.
void MView::updateSizeForRotation()
{
    const double oldWidth = width;
    const double oldHeight = height;
    if (index4Rotation == 1 || index4Rotation == 3) {
        width = initHeight;
        height = initWidth;
    } else {
        width = initWidth;
        height = initHeight;
    }
    // Keep the centre where it was, whichever rotation we come from.
    setLocation(location() + QPointF((oldWidth - width) / 2, (oldHeight - height) / 2));
    updateBoundsSize();
}

void MView::rotateNext()
{
    if (!isRotatable)
        return;
    // The remainder wraps the last quarter turn round: index 3 goes to 0.
    setRotation(static_cast<ROTATION>((rotationIndex(rotation) + 1) % 4));
}

void MView::setRotation(ROTATION r)
{
    rotation = r;
    offsetRotation = 90 * rotationIndex(r);
    index4Rotation = rotationIndex(r);
    updateSizeForRotation();
}

void MView::buildPath(QPainter*) {}

void MView::moveTo(double x, double y)
{
    // Expects beginMoveX and beginMoveY to have set the start of the drag. The object moves by
    // whole units only.
    const double dx = platform::roundHalfAway(x - moveX);
    const double dy = platform::roundHalfAway(y - moveY);
    // The start point stays put here, so small steps add up: from 0, a move to 0.3 does nothing
    // and a further one to 0.6 moves by 1.
    if (dx == 0 && dy == 0)
        return;
    setLocation(location() + QPointF(dx, dy));
    moveX = x;
    moveY = y;
    isMoving = true;
}
