/*
 * Checks the logic behind the property bar by calling MBuilder directly, without widgets. A test
 * adds items to a circuit, opens the bar on one of them, checks a toggle and steps the value, then
 * compares the BuildBarState and the item's own fields with what is expected. The fixture's screen
 * records the state it was handed and counts redraws, which shows that changes reach the view.
 * Opening has to come before choosing a toggle, because opening checks a default toggle of its
 * own.
 */
#include "components/BaseContact.h"
#include "components/Catalogue.h"
#include "editor/MBuilder.h"
#include "editor/MCommands.h"
#include "render/MColors.h"

#include "support/CircuitFixture.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace {

using T = TOGGLE_TYPE;
using Step = MBuilder::StepButton;

// A circuit with a screen attached, which the bar needs in order to open; the last test uses the
// base fixture without one to show the difference.
struct BuilderFixture : CircuitFixture {
    BuilderFixture()
        : CircuitFixture(true)
    {
    }

    MBuilder& builder() { return *project->mBuilder; }
    const BuildBarState& bar() { return project->mBuilder->bar; }

    std::shared_ptr<MVisual> add(const char* className)
    {
        // Places the item at the origin and adds it through the command layer rather than into the
        // project's list directly. A class name the catalogue does not know is reported here by
        // name.
        auto v = Catalogue::createVisual(QString::fromLatin1(className), project.get(), 0, 0);
        EXPECT_TRUE(v) << className;
        project->mCommands->addElement(v);
        return v;
    }

    // Opens the bar on the item and checks the toggle.
    void open(MVisual& v, TOGGLE_TYPE t)
    {
        // The order matters: showBuildBar resets the checked toggle to NUMBER, or to SIZE for free
        // text, and would undo a choice made before it.
        builder().showBuildBar(as<Selectable>(&v));
        builder().selectToggle(t);
    }
};

// One step of one property: the item, its value before, the button, and
// the value display and stored value after.
struct StepCase {
    // The text shown and the value stored are kept apart because they can differ: a delay of 2.5
    // stepped up is stored as 3.5 but shown as 3.
    const char* name;
    const char* className;
    TOGGLE_TYPE toggle;
    std::function<void(MVisual&)> before;
    Step button;
    QString shown;
    std::function<bool(const MVisual&)> after;
};

// The helpers below build the before and after functions of the table. This one also sets max, the
// number at which stepping up wraps to 1, since it belongs to the item.
auto number(const char* n, std::int64_t max)
{
    return [=](MVisual& v) {
        v.max = max;
        v.setNumber(QString::fromLatin1(n));
    };
}
auto numberIs(const char* n)
{
    return [=](const MVisual& v) { return v.number == QLatin1String(n); };
}
// Takes a pointer to the member, so one helper serves the plain, the on and the off delay.
auto delay(double MVisual::*field, double d)
{
    return [=](MVisual& v) { v.*field = d; };
}
// Exact comparison is fine for these values, as 1, 3.5 and 60 have exact binary forms. A NaN left
// in the field would fail, since NaN equals nothing.
auto delayIs(double MVisual::*field, double d)
{
    return [=](const MVisual& v) { return v.*field == d; };
}
auto tag(const char* t)
{
    return [=](MVisual& v) { v.setTag(QString::fromLatin1(t)); };
}
auto tagIs(const char* t)
{
    return [=](const MVisual& v) { return v.tag == QLatin1String(t); };
}
// Writes the index directly, which lets the colour test start from values outside the table.
auto color(std::int64_t i)
{
    return [=](MVisual& v) { v.index5Color = i; };
}
auto colorIs(std::int64_t i)
{
    return [=](const MVisual& v) { return v.index5Color == i; };
}

// Each step must land inside the range of its property, whatever value it starts from, and the
// screen must hear of it even when nothing changed.
TEST(MBuilderTest, StepsWrapAtBothEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sizes move by 2 between 10 and 100: 98 goes to 100, while 99 would reach 101 and so wraps to
    // 10. The max of 200 plays no part there. Numbers and delays move by 1. At the largest int64
    // adding 1 would overflow, so that case must wrap to 1 without doing the sum. Text that is no
    // number stays as it is, a NaN delay restarts at 1, and an unknown tag goes to the first entry
    // on the way up and to the last on the way down.
    const StepCase cases[] = {
        {"number up past max", "CoilK", T::NUMBER, number("20", 20), Step::RIGHT, "1", numberIs("1")},
        {"number down past 1", "CoilK", T::NUMBER, number("1", 20), Step::LEFT, "20", numberIs("20")},
        {"number up to max", "CoilK", T::NUMBER, number("19", 20), Step::RIGHT, "20", numberIs("20")},
        {"number down to 1", "CoilK", T::NUMBER, number("2", 20), Step::LEFT, "1", numberIs("1")},
        {"number not a number", "CoilK", T::NUMBER, number("1a", 20), Step::RIGHT, "1a", numberIs("1a")},
        {"number at the int64 end", "CoilK", T::NUMBER, number("9223372036854775807", 20), Step::RIGHT, "1",
         numberIs("1")},
        {"delay up past 60", "CoilDelayOn", T::DELAY, delay(&MVisual::index1Delay, 60), Step::RIGHT, "1",
         delayIs(&MVisual::index1Delay, 1)},
        {"delay down past 1", "ContactDelayOnNO", T::DELAY, delay(&MVisual::index1Delay, 1), Step::LEFT, "60",
         delayIs(&MVisual::index1Delay, 60)},
        {"delay up to 60", "CoilDelayOn", T::DELAY, delay(&MVisual::index1Delay, 59), Step::RIGHT, "60",
         delayIs(&MVisual::index1Delay, 60)},
        {"delay down to 1", "ContactDelayOnNO", T::DELAY, delay(&MVisual::index1Delay, 2), Step::LEFT, "1",
         delayIs(&MVisual::index1Delay, 1)},
        {"delay keeps its fraction", "CoilDelayOn", T::DELAY, delay(&MVisual::index1Delay, 2.5), Step::RIGHT, "3",
         delayIs(&MVisual::index1Delay, 3.5)},
        {"delay that is no number", "CoilDelayOn", T::DELAY, delay(&MVisual::index1Delay, nan), Step::RIGHT, "1",
         delayIs(&MVisual::index1Delay, 1)},
        {"on delay up past 60", "CoilDelayOnOff", T::DELAY_ON, delay(&MVisual::index2DelayOn, 60), Step::RIGHT, "1",
         delayIs(&MVisual::index2DelayOn, 1)},
        {"off delay down past 1", "CoilFlasher", T::DELAY_OFF, delay(&MVisual::index3DelayOff, 1), Step::LEFT, "60",
         delayIs(&MVisual::index3DelayOff, 60)},
        {"size up past 100", "BaseText", T::SIZE, number("100", 200), Step::RIGHT, "10", numberIs("10")},
        {"size 99 up", "BaseText", T::SIZE, number("99", 200), Step::RIGHT, "10", numberIs("10")},
        {"size down past 10", "BaseText", T::SIZE, number("10", 200), Step::LEFT, "100", numberIs("100")},
        {"size up to 100", "BaseText", T::SIZE, number("98", 200), Step::RIGHT, "100", numberIs("100")},
        {"size down to 10", "BaseText", T::SIZE, number("12", 200), Step::LEFT, "10", numberIs("10")},
        {"tag up past the last", "ContactNO", T::TAG, tag("-EV"), Step::RIGHT, "-K", tagIs("-K")},
        {"tag down past the first", "ContactNO", T::TAG, tag("-K"), Step::LEFT, "-EV", tagIs("-EV")},
        {"tag up to the last", "ContactNO", T::TAG, tag("-U"), Step::RIGHT, "-EV", tagIs("-EV")},
        {"tag down to the first", "ContactNO", T::TAG, tag("-KM"), Step::LEFT, "-K", tagIs("-K")},
        {"tag not in the list, up", "ContactNO", T::TAG, tag("-X"), Step::RIGHT, "-K", tagIs("-K")},
        {"tag not in the list, down", "ContactNO", T::TAG, tag("-X"), Step::LEFT, "-EV", tagIs("-EV")},
        {"swatch steps down", "CoilK", T::NUMBER, number("5", 20), Step::SWATCH, "4", numberIs("4")},
        {"value display steps down", "CoilK", T::NUMBER, number("5", 20), Step::VALUE, "4", numberIs("4")},
        {"a number on free text does nothing", "BaseText", T::NUMBER, number("30", 200), Step::RIGHT, "30",
         numberIs("30")},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new circuit for each case, since numbers used by other items of the same family are
        // skipped and would change the results.
        BuilderFixture f;
        auto v = f.add(c.className);
        c.before(*v);
        f.open(*v, c.toggle);
        // Read after the bar is open, so that only the redraw of the step itself is counted.
        // Exactly one is expected, also for the cases that leave the value alone.
        const int redraws = f.screen->redraws;
        f.builder().stepValue(c.button);
        EXPECT_EQ(f.bar().value, c.shown);
        EXPECT_TRUE(c.after(*v));
        EXPECT_EQ(f.screen->redraws, redraws + 1);
        // Has to hold before the next line dereferences it.
        ASSERT_TRUE(f.screen->buildBar);
        EXPECT_EQ(*f.screen->buildBar, f.bar()) << "the screen shows every change";
    }
}

// The table has the indexes 0 to 5. Any start above it steps up to 0 and any start below it steps
// down to 5, so 17 gives 0 and -4 gives 5, and the largest int64 must not overflow on the way.
TEST(MBuilderTest, ColoursWrapAndNeverReadPastTheTable)
{
    struct Case {
        std::int64_t before;
        Step button;
        std::int64_t after;
    };
    const Case cases[] = {{5, Step::RIGHT, 0}, {0, Step::LEFT, 5}, {4, Step::RIGHT, 5}, {1, Step::LEFT, 0},
                          {17, Step::RIGHT, 0}, {-4, Step::LEFT, 5},
                          {std::numeric_limits<std::int64_t>::max(), Step::RIGHT, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        BuilderFixture f;
        auto lamp = f.add("Lamp");
        color(c.before)(*lamp);
        f.open(*lamp, T::COLOR);
        // With COLOR checked, the swatch takes the place of the text value.
        EXPECT_TRUE(f.bar().valueHidden);
        EXPECT_FALSE(f.bar().swatchHidden);
        if (c.before < 0 || c.before > 5) {
            // An alpha of 0 makes the swatch fully transparent, so opening the bar on such an
            // index shows no colour and reads nothing from the table.
            EXPECT_EQ(f.bar().swatch.a, 0) << "no lamp colour for an index outside the table";
        }
        f.builder().stepValue(c.button);
        EXPECT_TRUE(colorIs(c.after)(*lamp));
        EXPECT_EQ(f.bar().swatch, MColors::lampColors[std::size_t(c.after)]);
    }
}

// The same size appears in two forms: with a decimal when the bar opens, and as the plain stored
// number after a step, here 30 + 2 = 32. No toggle is chosen because free text opens on SIZE.
TEST(MBuilderTest, TextSizeShowsItsSizeThenItsNumber)
{
    BuilderFixture f;
    auto text = f.add("BaseText");
    f.builder().showBuildBar(as<Selectable>(text.get()));
    EXPECT_EQ(f.bar().value, QStringLiteral("30.0"));
    f.builder().stepValue(Step::RIGHT);
    EXPECT_EQ(f.bar().value, QStringLiteral("32"));
}

TEST(MBuilderTest, TerminalsWrapFromTheLastColumn)
{
    BuilderFixture f;
    auto contact = std::static_pointer_cast<BaseContact>(f.add("ContactNO"));
    const auto columns = std::int64_t(contact->terminals.front().size());
    // With a single column, columns - 2 below would be -1 and a wrap could not be told from
    // standing still.
    ASSERT_GT(columns, 1);
    contact->setTerminalIndex(columns - 1);
    f.open(*contact, T::TERMINALS);
    f.builder().stepValue(Step::RIGHT);
    EXPECT_EQ(contact->index0Terminals, 0);
    // Column 0 of this contact holds the pair 13 and 14, shown with two spaces between them.
    EXPECT_EQ(f.bar().value, QStringLiteral("13  14"));
    f.builder().stepValue(Step::LEFT);
    EXPECT_EQ(contact->index0Terminals, columns - 1);

    // The steps just before the wraps stay inside.
    contact->setTerminalIndex(columns - 2);
    // The bar stays open while the index is set from outside, so the step has to start from the
    // item's current index and not from one remembered at opening.
    f.builder().stepValue(Step::RIGHT);
    EXPECT_EQ(contact->index0Terminals, columns - 1);
    contact->setTerminalIndex(1);
    f.builder().stepValue(Step::LEFT);
    EXPECT_EQ(contact->index0Terminals, 0);
}

// Coils share one run of numbers, and a step goes on until it finds a free one: from 1 it passes 2
// and 3, held by the other coils, and stops at 4.
TEST(MBuilderTest, FamilyNumbersSkipTheTakenOnes)
{
    BuilderFixture f;
    auto k1 = f.add("CoilK");
    auto k2 = f.add("CoilK");
    auto k3 = f.add("CoilK");
    k1->setNumber(QStringLiteral("1"));
    k2->setNumber(QStringLiteral("2"));
    k3->setNumber(QStringLiteral("3"));
    f.open(*k1, T::NUMBER);
    f.builder().stepValue(Step::RIGHT);
    EXPECT_EQ(k1->number, QStringLiteral("4"));

    // Every number taken: once round, back where it was.
    k1->setNumber(QStringLiteral("1"));
    // Only the stepped coil's max is lowered. The search now tries 2 and 3, wraps to 1 and stops
    // there; without that stop it would go round for ever.
    k1->max = 3;
    f.builder().stepValue(Step::RIGHT);
    EXPECT_EQ(k1->number, QStringLiteral("1"));
}

// Which toggles each kind of item shows, whether the arrows show, and which
// toggle is checked when the bar opens.
TEST(MBuilderTest, LayoutPerKindOfItem)
{
    // The visible list is complete: a toggle that is shown but not listed fails the case just as a
    // missing one does. SourceL1 has NUMBER checked although it shows no toggles, and its arrows
    // are hidden.
    struct Case {
        const char* className;
        std::vector<TOGGLE_TYPE> visible;
        bool arrows;
        TOGGLE_TYPE checked;
    };
    const Case cases[] = {
        {"BaseText", {T::SIZE}, true, T::SIZE},
        {"SourceL1", {}, false, T::NUMBER},
        {"CoilK", {T::NUMBER}, true, T::NUMBER},
        {"CoilDelayOn", {T::NUMBER, T::DELAY}, true, T::NUMBER},
        {"ContactDelayOffNC", {T::NUMBER, T::DELAY}, true, T::NUMBER},
        {"CoilDelayOnOff", {T::NUMBER, T::DELAY_ON, T::DELAY_OFF}, true, T::NUMBER},
        {"ContactNO", {T::TAG, T::NUMBER, T::TERMINALS}, true, T::NUMBER},
        {"ButtonNO", {T::NUMBER, T::TERMINALS}, true, T::NUMBER},
        {"Lamp", {T::NUMBER, T::COLOR}, true, T::NUMBER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        BuilderFixture f;
        auto v = f.add(c.className);
        // Checks a different toggle beforehand, so that finding NUMBER or SIZE checked afterwards
        // proves that opening the bar reset it.
        f.builder().selectToggle(T::COLOR);
        f.builder().showBuildBar(as<Selectable>(v.get()));
        ASSERT_TRUE(f.bar().isShown);
        for (int t = 0; t < BuildBarState::toggleCount; ++t) {
            const auto toggle = TOGGLE_TYPE(t);
            const bool expected = std::find(c.visible.begin(), c.visible.end(), toggle) != c.visible.end();
            EXPECT_EQ(f.bar().isVisible(toggle), expected) << "toggle " << t;
        }
        EXPECT_EQ(f.bar().arrowsHidden, !c.arrows);
        EXPECT_EQ(f.bar().valueHidden, !c.arrows);
        // Holds for the lamp too, because its bar opens on NUMBER and the swatch appears only with
        // COLOR.
        EXPECT_TRUE(f.bar().swatchHidden);
        EXPECT_EQ(f.bar().checked, c.checked);
        // An empty comment is replaced by the prompt in the bar only; the item itself keeps its
        // empty text.
        EXPECT_EQ(f.bar().comment, v->comment.isEmpty() ? QStringLiteral("Tap here to add a comment") : v->comment);
    }

    BuilderFixture f;
    auto junction = f.add("Junction");
    f.builder().showBuildBar(as<Selectable>(junction.get()));
    EXPECT_FALSE(f.bar().isShown) << "an item without properties opens no bar";
}

// refreshBuildBar is what a touch on the canvas leads to. It may move an open bar to another item
// or close it, but it must not open one, so the bar is opened explicitly before each part that
// needs it.
TEST(MBuilderTest, AnOpenBarFollowsTouchesAndAClosedOneStaysClosed)
{
    BuilderFixture f;
    auto coil = f.add("CoilDelayOn");
    auto lamp = f.add("Lamp");
    auto junction = f.add("Junction");

    f.builder().refreshBuildBar(coil.get());
    EXPECT_FALSE(f.bar().isShown) << "a touch never opens the bar";

    f.open(*coil, T::DELAY);
    f.builder().refreshBuildBar(lamp.get());
    EXPECT_TRUE(f.bar().isShown);
    // The builder refers to its item weakly, so the pointer is locked for the comparison and shows
    // as expired once the bar has let go of the item.
    EXPECT_EQ(f.builder().slc.lock(), lamp);
    EXPECT_EQ(f.bar().checked, T::NUMBER) << "moving checks NUMBER again";

    f.builder().selectToggle(T::COLOR);
    f.builder().refreshBuildBar(lamp.get());
    EXPECT_EQ(f.bar().checked, T::NUMBER) << "touching the edited item checks NUMBER again";

    f.builder().refreshBuildBar(junction.get());
    EXPECT_FALSE(f.bar().isShown);
    EXPECT_TRUE(f.builder().slc.expired());

    // The junction closed the bar, so it has to be opened again before the touch on empty canvas
    // can be seen to close it.
    f.open(*lamp, T::NUMBER);
    f.builder().refreshBuildBar(nullptr);
    EXPECT_FALSE(f.bar().isShown) << "a touch on empty canvas closes it";
}

TEST(MBuilderTest, TheCommentRowShowsAnEditedCommentAtOnce)
{
    BuilderFixture f;
    auto coil = f.add("CoilK");
    f.builder().showBuildBar(as<Selectable>(coil.get()));
    coil->setComment(QStringLiteral("Pump"));
    f.builder().refreshComment();
    EXPECT_EQ(f.bar().comment, QStringLiteral("Pump"));
    // The state handed to the screen is checked as well as the builder's own, since a change kept
    // in the builder alone would not be visible.
    EXPECT_EQ(f.screen->buildBar->comment, QStringLiteral("Pump"));
}

// A coil would open the bar if there were a screen, as the layout test shows, so here the missing
// screen alone keeps it closed. The call must also get by without a screen to notify.
TEST(MBuilderTest, NothingChangesWithoutAScreen)
{
    CircuitFixture f(false);
    auto coil = Catalogue::createVisual(QStringLiteral("CoilK"), f.project.get(), 0, 0);
    f.project->mCommands->addElement(coil);
    f.project->mBuilder->showBuildBar(as<Selectable>(coil.get()));
    EXPECT_FALSE(f.project->mBuilder->bar.isShown);
}

} // namespace
