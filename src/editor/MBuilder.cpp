/*
 * Drives the property bar: it remembers one item by weak pointer, and a table ties each toggle to
 * the kind of item it suits, a text function and a step method. A press on an arrow goes from
 * stepValue through that table to the step method, which changes the item and writes the new value
 * into bar; publish then hands bar to the screen. When the bar opens, slc has to be set before
 * show, which reads the item through it, and layout has to follow show because it decides what
 * stays visible. Step methods rely on the checks stepValue makes first.
 */
#include "editor/MBuilder.h"

#include "components/BaseCoilDelayed.h"
#include "components/BaseContact.h"
#include "components/BaseText.h"
#include "components/setup/MResource.h"
#include "editor/MCommands.h"
#include "model/Element.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Numbers.h"
#include "render/MColors.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using T = TOGGLE_TYPE;

// The mask is read back in layout as 1u << t, so an enumerator's value must equal its index in
// bar.toggleVisible.
constexpr unsigned bit(TOGGLE_TYPE t) { return 1u << static_cast<unsigned>(t); }

// The toggles each kind of item shows; the arrows and the value display come
// with any toggle. A kind not listed (NUMBER_TAG) leaves the toggles as they are.
struct Layout {
    BUILD_TYPE type;
    unsigned visible;
    // Hides the value display along with the arrows.
    bool arrowsHidden;
};

constexpr Layout layouts[] = {
    {BUILD_TYPE::TEXT, bit(T::SIZE), false},
    {BUILD_TYPE::CONNECTOR, 0, true},
    {BUILD_TYPE::COMMENT_ONLY, 0, true},
    {BUILD_TYPE::NUMBER, bit(T::NUMBER), false},
    {BUILD_TYPE::NUMBER_DELAY, bit(T::NUMBER) | bit(T::DELAY), false},
    {BUILD_TYPE::NUMBER_DELAY_ON_OFF, bit(T::NUMBER) | bit(T::DELAY_ON) | bit(T::DELAY_OFF), false},
    {BUILD_TYPE::NUMBER_TAG_TERMINALS, bit(T::TAG) | bit(T::NUMBER) | bit(T::TERMINALS), false},
    {BUILD_TYPE::NUMBER_TERMINALS, bit(T::NUMBER) | bit(T::TERMINALS), false},
    {BUILD_TYPE::NUMBER_COLOR, bit(T::NUMBER) | bit(T::COLOR), false},
};

// Signed, so that a negative colour index compares as negative instead of turning into a huge
// unsigned number.
constexpr std::int64_t lastColor = static_cast<std::int64_t>(MColors::lampColors.size()) - 1;
constexpr double minDelay = 1;
constexpr double maxDelay = 60;
constexpr std::int64_t sizeStep = 2;

QString sizeText(const MVisual& v) { return platform::formatDouble(v.sizeComment); }
QString tagText(const MVisual& v) { return v.tag; }
QString numberText(const MVisual& v) { return v.number; }

// The delay is a template argument so that each instance is a plain function whose address fits
// Property::shown.
template <double MVisual::*delay>
QString delayText(const MVisual& v)
{
    return platform::formatTruncated(v.*delay);
}

QString terminalsText(const MVisual& v)
{
    // A missing terminal, or an item that is no Element, leaves its side empty. Only the first two
    // terminals are shown, so 11, 12, 14 reads as 11 and 12.
    const auto* e = as<Element>(&v);
    const Node* first = e ? e->node(0) : nullptr;
    const Node* second = e ? e->node(1) : nullptr;
    return (first ? first->number : QString()) + QStringLiteral("  ") + (second ? second->number : QString());
}

// A colour index from a damaged file names no lamp colour: the swatch shows
// none rather than reading past the table.
platform::RGBA swatchOf(const MVisual& v)
{
    if (v.index5Color < 0 || v.index5Color > lastColor)
        return platform::RGBA{0, 0, 0, 0};
    return MColors::lampColors[static_cast<std::size_t>(v.index5Color)];
}

QString commentOf(const MVisual& v)
{
    // The prompt is only displayed; the item's own comment stays empty.
    return v.comment.isEmpty() ? QStringLiteral("Tap here to add a comment") : v.comment;
}

// i plus or minus one within 0 to last, wrapping at both ends. Indexes from
// a damaged file anywhere outside the range wrap as their neighbours would,
// without overflowing.
std::int64_t wrapIndex(std::int64_t i, std::int64_t last, bool up)
{
    // With last = 7, an index of 100 is clamped to 9 and gives 0 in both directions, while -50 is
    // clamped to -2 and gives 7. An index of -1 going up gives 0, which stepTag relies on.
    const std::int64_t next = std::clamp<std::int64_t>(i, -2, last + 2) + (up ? 1 : -1);
    if (next < 0)
        return last;
    return next > last ? 0 : next;
}

} // namespace

// One row per property: the items it acts on, how its value shows and how
// it steps.
struct MBuilder::Property {
    TOGGLE_TYPE toggle;
    // All bits set here must be present in the item's kinds before the step may run.
    std::uint64_t kind;
    // The value display; null: the swatch shows the value.
    QString (*shown)(const MVisual&);
    // Changes the item and bar but does not publish; stepValue does that once afterwards.
    void (MBuilder::*step)(MVisual& item, bool up);
};

const MBuilder::Property* MBuilder::property(TOGGLE_TYPE toggle)
{
    // Defined inside a member function because the table names private step methods. Being static,
    // its rows can be handed out by pointer.
    static const Property properties[] = {
        {T::SIZE, Kind::TEXT, sizeText, &MBuilder::stepTextSize},
        {T::TAG, Kind::CONTACT_CONTROLLED, tagText, &MBuilder::stepTag},
        {T::NUMBER, Kind::ELEMENT, numberText, &MBuilder::stepNumber},
        {T::DELAY, Kind::DELAYED, delayText<&MVisual::index1Delay>, &MBuilder::stepDelay},
        {T::DELAY_ON, Kind::COIL_DELAYED, delayText<&MVisual::index2DelayOn>, &MBuilder::stepDelayOn},
        {T::DELAY_OFF, Kind::COIL_DELAYED, delayText<&MVisual::index3DelayOff>, &MBuilder::stepDelayOff},
        {T::TERMINALS, Kind::CONTACT, terminalsText, &MBuilder::stepTerminals},
        {T::COLOR, Kind::ELEMENT, nullptr, &MBuilder::stepColor},
    };
    for (const Property& p : properties)
        if (p.toggle == toggle)
            return &p;
    return nullptr;
}

MBuilder::MBuilder(MProject* project)
    : mProject(project)
{
}

// The temporary owner ends with this call, so the pointer is good only while something else owns
// the item. Null when the bar is closed or the item is gone.
MVisual* MBuilder::item() const { return slc.lock().get(); }

// True also means that mProject is not null, so methods that pass this check use it directly.
bool MBuilder::hasScreen() const { return mProject && mProject->screen(); }

void MBuilder::publish()
{
    if (IScreen* screen = mProject ? mProject->screen() : nullptr)
        screen->updateBuildBar(bar);
}

void MBuilder::showBuildBar(Selectable* selectable)
{
    if (!hasScreen() || !selectable || selectable->buildType == BUILD_TYPE::NONE)
        return;
    slc = selectable->weak_from_this();
    // NUMBER is also chosen for kinds that show no toggles; layout then hides the value again.
    const TOGGLE_TYPE opening = selectable->buildType == BUILD_TYPE::TEXT ? T::SIZE : T::NUMBER;
    if (!bar.isChecked(opening))
        check(opening);
    show(opening);
    layout(selectable->buildType);
    bar.isShown = true;
    bar.comment = commentOf(*selectable);
    publish();
}

void MBuilder::refreshBuildBar(MVisual* touched)
{
    // An expired slc means that the bar is closed or its item is gone, and either way a touch must
    // not open it. A touched connector closes the bar, although showBuildBar would accept one.
    auto* selectable = as<Selectable>(touched);
    if (selectable && !slc.expired() && selectable->buildType != BUILD_TYPE::NONE
        && selectable->buildType != BUILD_TYPE::CONNECTOR)
        showBuildBar(selectable);
    else
        hideBuildBar();
}

void MBuilder::hideBuildBar()
{
    if (!hasScreen())
        return;
    // The coil's inside label shows its on time again once it is no longer
    // being edited.
    if (auto* coil = as<BaseCoilDelayed>(item()); coil && coil->buildType == BUILD_TYPE::NUMBER_DELAY_ON_OFF)
        coil->setDelayOn(coil->index2DelayOn);
    // With the bar already closed, a touch on the canvas ends here and the screen gets no update.
    if (!bar.isShown)
        return;
    // Comes after the coil's label is restored, since item() finds the coil through slc.
    slc.reset();
    bar.isShown = false;
    publish();
}

void MBuilder::selectToggle(TOGGLE_TYPE toggle)
{
    if (!hasScreen())
        return;
    if (!bar.isChecked(toggle))
        check(toggle);
    show(toggle);
    publish();
}

void MBuilder::stepValue(StepButton sender)
{
    if (!hasScreen())
        return;
    const bool up = sender == StepButton::RIGHT;
    MVisual* v = item();
    const Property* p = bar.checked ? property(*bar.checked) : nullptr;
    // This test is what allows a step method to cast the item to the class its kind stands for.
    if (v && p && (v->kinds & p->kind) == p->kind) {
        (this->*p->step)(*v, up);
        publish();
    }
    // The redraw is requested even if nothing was stepped.
    mProject->requestRedraw();
}

void MBuilder::refreshComment()
{
    if (!hasScreen() || !bar.isShown)
        return;
    if (MVisual* v = item()) {
        bar.comment = commentOf(*v);
        publish();
    }
}

void MBuilder::check(TOGGLE_TYPE toggle) { bar.checked = toggle; }

void MBuilder::show(TOGGLE_TYPE toggle)
{
    MVisual* v = item();
    const Property* p = property(toggle);
    if (!v || !p)
        return;
    // A property without a text function shows the swatch and returns early, leaving toggleType at
    // the last property shown as text.
    if (!p->shown) {
        bar.valueHidden = true;
        bar.swatchHidden = false;
        bar.swatch = swatchOf(*v);
        return;
    }
    toggleType = toggle;
    showValue(p->shown(*v));
}

void MBuilder::showValue(const QString& text)
{
    bar.value = text;
    bar.valueHidden = false;
    bar.swatchHidden = true;
}

void MBuilder::layout(BUILD_TYPE type)
{
    const auto* row = std::find_if(std::begin(layouts), std::end(layouts), [&](const Layout& l) { return l.type == type; });
    if (row == std::end(layouts))
        return;
    // Writes both set and cleared bits, so no toggle of the previous item stays visible.
    for (int t = 0; t < BuildBarState::toggleCount; ++t)
        bar.toggleVisible[std::size_t(t)] = row->visible & (1u << t);
    setArrowsHidden(row->arrowsHidden);
}

void MBuilder::setArrowsHidden(bool hidden)
{
    bar.arrowsHidden = hidden;
    bar.valueHidden = hidden;
    // Clears a swatch left from a colour property; show turns it on again when COLOR is selected.
    bar.swatchHidden = true;
}

std::int64_t MBuilder::nextNumber(std::int64_t n, std::int64_t max, bool up, bool skipUsed, const QString& tag,
                                  const QStringList& used)
{
    // n + 1 below 1 or n - 1 above max wrap too; written so that no number
    // from a damaged file can overflow.
    const auto step = [max, up](std::int64_t k) -> std::int64_t {
        // With max 99, going up takes 99 to 1, 0 to 1 and -5 to 99.
        if (up)
            return k < 0 ? max : k >= max ? 1 : k + 1;
        // With max 99, going down takes 1 to 99, 100 to 99 and 150 to 1.
        return k <= 1 ? max : k - 1 > max ? 1 : k - 1;
    };
    n = step(n);
    if (!skipUsed)
        return n;
    const QSet<QString> taken(used.begin(), used.end());
    // The count ends the search when every number is taken. With max 3 and all used, 1 goes to 2,
    // 3 and back to 1, so the item keeps its number.
    for (std::int64_t count = 1; count < max && taken.contains(tag + QString::number(n)); ++count)
        n = step(n);
    return n;
}

void MBuilder::stepNumber(MVisual& v, bool up)
{
    const std::optional<std::int64_t> n = platform::parseInt(v.number);
    // A number that does not parse is left as it is.
    if (!n)
        return;
    // The list can contain the item's own present number, which does no harm because the search
    // steps before it tests.
    const QStringList used = v.isMultiTags && mProject->mCommands ? mProject->mCommands->usedTagNumbers(v) : QStringList();
    v.setNumber(QString::number(nextNumber(*n, v.max, up, v.isMultiTags, v.tag, used)));
    updateContactTypes(v);
    showValue(v.number);
}

void MBuilder::stepTag(MVisual& v, bool up)
{
    const TagList& tags = MResource::tagsContact();
    if (tags.empty())
        return;
    const auto found = std::find(tags.begin(), tags.end(), v.tag);
    // A tag not in the list starts from before the first entry.
    const std::int64_t i = found == tags.end() ? -1 : found - tags.begin();
    // Going up, -KM becomes -KT and -EV wraps to -K. An unlisted tag becomes -K going up and -EV
    // going down.
    v.setTag(tags[std::size_t(wrapIndex(i, std::int64_t(tags.size()) - 1, up))]);
    showValue(v.tag);
    updateContactTypes(v);
}

void MBuilder::stepTerminals(MVisual& v, bool up)
{
    // Valid because stepValue has checked for Kind::CONTACT.
    auto& contact = static_cast<BaseContact&>(v);
    if (contact.terminals.empty() || contact.terminals.front().empty())
        return;
    // The first row stands for all, as rows have equal length. With nine columns, index 8 going up
    // returns to 0, so 93 becomes 13.
    const auto columns = std::int64_t(contact.terminals.front().size());
    contact.setTerminalIndex(wrapIndex(contact.index0Terminals, columns - 1, up));
    showValue(terminalsText(contact));
}

void MBuilder::stepDelay(MVisual& v, bool up) { stepAnyDelay(v, up, &MVisual::index1Delay, &MVisual::setDelay); }
void MBuilder::stepDelayOn(MVisual& v, bool up) { stepAnyDelay(v, up, &MVisual::index2DelayOn, &MVisual::setDelayOn); }
void MBuilder::stepDelayOff(MVisual& v, bool up) { stepAnyDelay(v, up, &MVisual::index3DelayOff, &MVisual::setDelayOff); }

// The field read and the setter called must belong to the same delay.
void MBuilder::stepAnyDelay(MVisual& v, bool up, double MVisual::*delay, void (MVisual::*set)(double))
{
    double d = v.*delay + (up ? 1 : -1);
    // A delay that is no number steps in from the end it moves away from.
    if (std::isnan(d))
        d = up ? maxDelay + 1 : minDelay - 1;
    // NaN must be replaced before these tests, because it compares false with both limits and
    // would pass through. Going up it becomes 61 and then 1; going down, 0 and then 60.
    if (d > maxDelay)
        d = minDelay;
    else if (d < minDelay)
        d = maxDelay;
    (v.*set)(d);
    showValue(platform::formatTruncated(d));
}

void MBuilder::stepColor(MVisual& v, bool up)
{
    v.index5Color = wrapIndex(v.index5Color, lastColor, up);
    // Sets the swatch directly, since showValue would hide it.
    bar.swatch = swatchOf(v);
}

void MBuilder::stepTextSize(MVisual& v, bool up)
{
    // A text item's size is stepped through its number string; one that does not parse stays
    // unchanged.
    const std::optional<std::int64_t> parsed = platform::parseInt(v.number);
    if (!parsed)
        return;
    // Sizes far outside the range wrap alike; the clamp keeps n + 2 defined.
    std::int64_t n = std::clamp<std::int64_t>(*parsed, -1000, 1000) + (up ? sizeStep : -sizeStep);
    // Passing either end jumps to the opposite limit itself, so the overshoot is not carried over.
    if (n > std::int64_t(BaseText::maxSize))
        n = std::int64_t(BaseText::minSize);
    if (n < std::int64_t(BaseText::minSize))
        n = std::int64_t(BaseText::maxSize);
    v.setNumber(QString::number(n));
    showValue(v.number);
}

void MBuilder::updateContactTypes(const MVisual& v)
{
    // Called after the tag or number is set, so the update works on the new value. mProject is not
    // null here because stepValue has checked it.
    if (v.updateTags && mProject->mCommands)
        mProject->mCommands->updateContactTypes();
}
