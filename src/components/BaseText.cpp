/*
 * Keeps a free text's box in step with its rendered string and hands the string to the renderer. A
 * new number sets the font size and then goes through setComment, which renders, measures and
 * resizes; refreshing and turning re-enter the same path with the stored text. Drawing paints
 * nothing itself: it culls against the visible area and queues the text for MGraphics.
 */
#include "components/BaseText.h"

#include "components/setup/ElementsSetup.h"
#include "files/IO.h"
#include "model/MProject.h"
#include "platform/Numbers.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <algorithm>
#include <cmath>

BaseText::BaseText(MProject* project, double x, double y)
    : MView(project, x, y)
{
    kinds |= kKind;
    setComment(QStringLiteral("Text"));
    isTagVisible = false;
    // Runs setComment a second time, so the default text is measured again at size 30.
    setNumber(QStringLiteral("30"));
    buildType = BUILD_TYPE::TEXT;
    gridOffset = 1;
    maxAdd = 200;
    max = 200;
    className = QStringLiteral("BaseText");
    marginHitTest = 10;
    updateBoundsSize();
}

std::shared_ptr<BaseText> BaseText::create(MProject* project, double x, double y)
{
    return std::make_shared<BaseText>(project, x, y);
}

void BaseText::refreshTexts() { setComment(comment); }

void BaseText::setComment(const QString& s)
{
    storeComment(s);
    renderComment(MColors::colorText);
    if (!nsComment)
        return;
    nsComment->fontPoint = sizeComment;
    const QSizeF measured = nsComment->nsString.size();
    // A quarter turn swaps the sides: a text measured 80 by 30 gets a box 30 wide and 80 high.
    if (rotation == ROTATION::R90 || rotation == ROTATION::R270) {
        width = initWidth = measured.height();
        height = initHeight = measured.width();
    } else {
        width = initWidth = measured.width();
        height = initHeight = measured.height();
    }
    updateBoundsSize();
}

void BaseText::setNumber(const QString& s)
{
    number = boundedTag(s);
    setTagNumber(tag + number);
    // A number that does not parse keeps the previous size; a parsed 250 becomes 100 and 4 becomes
    // 10. NaN is excluded because std::clamp would let it through.
    if (const std::optional<double> size = platform::parseDouble(number); size && !std::isnan(*size))
        sizeComment = std::clamp(*size, minSize, maxSize);
    setComment(comment);
}

void BaseText::drawInContext(QPainter*, const QRectF& visible)
{
    // The origin must be current before the visibility test, or a moved text would be culled by
    // its old place.
    updateBoundsOrigin();
    if (!bounds.intersects(visible)) {
        isDrawable = false;
        return;
    }
    isDrawable = true;
    queueText();
}

void BaseText::queueText()
{
    MGraphics* g = graphics();
    if (!g || comment.isEmpty() || !nsComment)
        return;
    const QPointF c = bounds.center();
    const double f = nsComment->fontPoint;
    // Half the font size is added across the reading direction: with centre (100, 50) and size 30,
    // an upright text goes to (100, 65), a turned one to (115, 50).
    if (rotation == ROTATION::R90 || rotation == ROTATION::R270) {
        nsComment->x = c.x() + f / 2;
        nsComment->y = c.y();
        // The list holds a raw pointer, so nsComment must not be replaced while the list is still
        // to be read.
        g->allText90.push_back(nsComment.get());
    } else {
        nsComment->x = c.x();
        nsComment->y = c.y() + f / 2;
        g->allText0.push_back(nsComment.get());
    }
}

QString BaseText::toSaveLine()
{
    if (!mProject || !mProject->elementsSetup)
        return {};
    return IO::elementLine(*this);
}

void BaseText::setRotationIndex(std::int64_t index)
{
    // Out-of-range indexes are pulled in, so -1 gives 0 and 7 gives 3. The set-up's rotation list
    // decides the value where it has that entry; otherwise the index itself is cast.
    const std::int64_t i = std::clamp<std::int64_t>(index, 0, 3);
    index4Rotation = i;
    ROTATION r = static_cast<ROTATION>(i);
    if (mProject && mProject->elementsSetup && static_cast<std::size_t>(i) < mProject->elementsSetup->rotationList.size())
        r = mProject->elementsSetup->rotationList[static_cast<std::size_t>(i)];
    setRotation(r);
}

void BaseText::updateSizeForRotation()
{
    // Taken before setComment overwrites them. Going from 80 by 30 to 30 by 80 moves the location
    // by (25, -25).
    const double oldWidth = width;
    const double oldHeight = height;
    setComment(comment);
    // Keep the centre, whichever rotation we come from.
    setLocation(location() + QPointF((oldWidth - width) / 2, (oldHeight - height) / 2));
}
