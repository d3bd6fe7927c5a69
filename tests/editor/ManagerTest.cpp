/*
 * Feeds touch, pan and pinch gestures to the manager and checks what they do to the selection, the
 * wiring, a running circuit and the view. Circuits are built from short text descriptions, and
 * touch points are worked out from the drawn position of a component or terminal. A finger on the
 * canvas reaches the manager as two streams, a tracker for down and up and a pan for movement, and
 * the tests send them in the order under test. During a run, lifting the finger alone does not
 * release a push button; that waits for the next tick. Mode matters as well, since terminals can
 * be hit in EDIT but not in VIEW or SIMULATION.
 */
#include "support/Circuit.h"

#include "components/BaseText.h"
#include "components/Catalogue.h"
#include "components/Contacts.h"
#include "editor/Manager.h"
#include "platform/Gesture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using State = platform::Gesture::State;

// A circuit on the canvas, touched through the manager's gesture handlers
// as the canvas hands them on.
struct Touches : Circuit {
    explicit Touches(const QString& description)
        : Circuit(description, true)
    {
    }

    Manager& m() const { return *project->manager; }

    void tracker(State s, QPointF at)
    {
        platform::Gesture g(s, at);
        m().handleTapGesture(g);
    }
    void pan(State s, QPointF at)
    {
        platform::Gesture g(s, at);
        m().handlePanGesture(g);
    }
    // The scale is the ratio of this step to the one before, not to the start of the pinch.
    void pinch(State s, double scale = 1)
    {
        platform::Gesture g(s, {});
        g.scale = scale;
        m().handlePinchGesture(g);
    }
    void tap(QPointF at)
    {
        tracker(State::Began, at);
        tracker(State::Ended, at);
    }
    // Finger down at `from`, moved in one-point steps by `by`, lifted.
    void drag(QPointF from, QPointF by)
    {
        tracker(State::Began, from);
        pan(State::Began, from);
        // The longer axis sets the number of steps, so a drag by (40.4, -7.6) takes 40 steps and
        // the last one lands exactly on the full distance. A drag shorter than one point has no
        // steps, which also avoids dividing by zero.
        const int steps = static_cast<int>(std::max(std::abs(by.x()), std::abs(by.y())));
        for (int i = 1; i <= steps; ++i)
            pan(State::Changed, from + by * i / steps);
        pan(State::Ended, from + by);
        tracker(State::Ended, from + by);
    }

    // The middle of a terminal, in view points: where a finger taps it.
    QPointF at(const QString& name, int terminalNumber) const
    {
        // The terminal's location is its corner in world units, so half its size is added before
        // the view matrix is applied.
        const Node& n = terminal(name, terminalNumber);
        return m().matrix.map(n.location() + QPointF(n.width / 2, n.height / 2));
    }
    QPointF body(const QString& name) const { return touchPoint(name); }
    static QPointF nowhere() { return {-5000, -5000}; }

    int wireCount() const
    {
        int n = 0;
        for (const auto& v : project->mVisuals)
            n += is<Connector>(v.get()) ? 1 : 0;
        return n;
    }
};

// --- Hit test

TEST(ManagerTest, TerminalsAreFoundInEditOnlyAndOnlyInsideTheirComponent)
{
    Touches t("A = ContactNO");
    Node& first = t.terminal("A", 1);
    const QPointF onTerminal = t.at("A", 1);
    // The same point is tried in the three modes: in EDIT the terminal wins, in the others its
    // component does.
    const std::vector<std::pair<MODE, MVisual*>> cases = {
        {MODE::EDIT, &first},
        {MODE::VIEW, &t["A"]},
        {MODE::SIMULATION, &t["A"]},
    };
    for (const auto& [mode, expected] : cases) {
        t.m().mode = mode;
        EXPECT_EQ(t.m().findVisualAt(onTerminal.x(), onTerminal.y()).get(), expected) << int(mode);
    }

    // A point of the terminal's area that lies outside the component's.
    t.m().mode = MODE::EDIT;
    // Bounds are brought up to date before they are read, because they can lag behind the item's
    // location.
    t["A"].updateBoundsOrigin();
    const QRectF component = t["A"].bounds;
    bool checked = false;
    // Scans the terminal's area in steps of one unit and tests the first point outside the
    // component, where nothing may be found. The flag makes the test fail if there is no such
    // point, as it would otherwise pass without checking anything.
    for (double x = first.bounds.left(); x < first.bounds.right(); x += 1)
        for (double y = first.bounds.top(); y < first.bounds.bottom(); y += 1)
            if (!component.contains(x, y) && !checked) {
                EXPECT_EQ(t.m().findVisualAt(x, y), nullptr);
                checked = true;
            }
    EXPECT_TRUE(checked) << "the terminal's area reaches past the component";
}

TEST(ManagerTest, TheTopMostObjectIsHitAndOneMovedSinceTheLastFrameIsFoundWhereItIs)
{
    Touches t(R"(
        A = Lamp
        B = Lamp
    )");
    // Taken while A lies alone here; both hits below use this same point.
    const QPointF p = t.body("A");
    t["B"].setLocation(t["A"].location());
    EXPECT_EQ(t.m().findVisualAt(p.x(), p.y()).get(), &t["B"]);
    // No frame is drawn after the move, so the hit test has to work from B's present location.
    // With stale bounds it would still find B here.
    t["B"].setLocation(t["B"].location() + QPointF(600, 0));
    EXPECT_EQ(t.m().findVisualAt(p.x(), p.y()).get(), &t["A"]);
}

// --- Selection and drags

// A view point on the item, at a world point on the item's own grid, where
// a touch finds the item (not one of its terminals).
QPointF pickUpPoint(Touches& t, MVisual& item, double zoom)
{
    item.updateBoundsOrigin();
    const double g = item.gridOffset;
    const QRectF r = item.bounds;
    // Starts at the first multiple of the grid step inside the bounds: with a step of 30 and a
    // left edge at -45, the scan begins at -30.
    for (double x = std::ceil(r.left() / g) * g; x < r.right(); x += g)
        for (double y = std::ceil(r.top() / g) * g; y < r.bottom(); y += g) {
            // Multiplying by the zoom is enough because the caller's matrix has no translation.
            const QPointF view = QPointF(x, y) * zoom;
            if (t.m().findVisualAt(view.x(), view.y()).get() == &item)
                return view;
        }
    // Records a failure but does not stop the test, which goes on with the point (0, 0).
    ADD_FAILURE() << "nowhere to pick up " << item.className.toStdString();
    return {};
}

TEST(ManagerTest, DragsMoveComponentsInGridStepsAndFreeTextsInUnitsOfTheZoomedFinger)
{
    // The drag measure is view points over the zoom.
    struct Case {
        const char* what;
        double zoom;
        QPointF finger;
        QPointF moved;
    };
    // The expected move is the finger's distance over the zoom, rounded to the item's grid. For
    // the lamp at zoom 2, (-60, 119) becomes (-30, 59.5) and lands on (-30, 60) in steps of 30.
    // The text at zoom 1 rounds 40.4 to 40 and -7.6 to -8.
    const Case cases[] = {
        {"Lamp", 1, {100, 0}, {90, 0}},
        {"Lamp", 1, {44, -16}, {30, -30}},
        {"Lamp", 2, {-60, 119}, {-30, 60}},
        {"BaseText", 1, {40.4, -7.6}, {40, -8}},
        {"BaseText", 0.5, {10, 3}, {20, 6}},
    };
    for (const Case& c : cases) {
        Touches t("");
        auto item = Catalogue::createVisual(c.what, t.project.get(), 0, 0);
        // Put straight into the list, since addElement would leave it selected before the drag had
        // a chance to.
        t.project->mVisuals.push_back(item);
        t.m().matrix = QTransform(c.zoom, 0, 0, c.zoom, 0, 0);
        // Starting on a grid point keeps the rounding of the start out of the result, so the move
        // depends on the finger's distance alone.
        const QPointF from = pickUpPoint(t, *item, c.zoom);
        const QPointF start = item->location();

        t.drag(from, c.finger);
        EXPECT_TRUE(item->isSelected) << c.what;
        EXPECT_EQ(t.m().currentSlc.lock(), item) << c.what;
        EXPECT_EQ(item->location() - start, c.moved) << c.what << " zoom " << c.zoom;
        EXPECT_FALSE(t.m().isMoving);
        EXPECT_EQ(t.m().matrix, QTransform(c.zoom, 0, 0, c.zoom, 0, 0)) << "a drag is no pan";
    }
}

TEST(ManagerTest, ATouchOnAnotherItemMovesTheSelectionAndOneOnNothingDropsIt)
{
    Touches t(R"(
        A = Lamp
        B = Lamp
    )");
    t.tap(t.body("A"));
    EXPECT_TRUE(t["A"].isSelected);
    t.tap(t.body("B"));
    EXPECT_FALSE(t["A"].isSelected);
    EXPECT_TRUE(t["B"].isSelected);
    t.tap(Touches::nowhere());
    EXPECT_FALSE(t["B"].isSelected);
    EXPECT_TRUE(t.m().currentSlc.expired());

    t.m().mode = MODE::VIEW;
    t.tap(t.body("A"));
    EXPECT_FALSE(t["A"].isSelected) << "nothing is selected in VIEW";
}

// --- Wiring

TEST(ManagerTest, WiringRule)
{
    // Taps: a terminal "A1", a component body "B", empty space "-", or the
    // HOLD command "hold".
    struct Case {
        const char* what;
        bool joined; // A.1 and B.1 already joined by a wire
        std::vector<QString> taps;
        bool wireMade;
        // The terminal still chosen after the last tap, written like a tap.
        QString node1Left; // empty: none
        bool holding;
    };
    // A second terminal ends the choice whether or not a wire results: the same terminal and an
    // already joined pair make none, in either direction. A tap elsewhere also drops the choice
    // unless hold mode is on, and hold mode ends together with the choice.
    const std::vector<Case> cases = {
        {"first terminal", false, {"A1"}, false, "A1", false},
        {"two terminals", false, {"A1", "B1"}, true, "", false},
        {"same terminal twice", false, {"A1", "A1"}, false, "", false},
        {"a joined pair", true, {"A1", "B1"}, false, "", false},
        {"a joined pair the other way", true, {"B1", "A1"}, false, "", false},
        {"across an internal pole", false, {"A1", "A2"}, true, "", false},
        {"then empty space", false, {"A1", "-"}, false, "", false},
        {"then a component", false, {"A1", "B"}, false, "", false},
        {"held over space and a component", false, {"A1", "hold", "-", "B"}, false, "A1", true},
        {"held, then a second terminal", false, {"A1", "hold", "-", "B1"}, true, "", false},
        {"held, then the same terminal", false, {"A1", "hold", "A1"}, false, "", false},
    };
    for (const Case& c : cases) {
        Touches t(c.joined ? "A = ContactNO\nB = ContactNO\nA.1 - B.1" : "A = ContactNO\nB = ContactNO");
        const int wiresBefore = t.wireCount();
        QStringList terminalsTapped;
        for (const QString& tap : c.taps) {
            if (tap == "hold") {
                // Hold applies to the terminal chosen by an earlier tap, so the rows that use it
                // tap A1 first.
                t.m().holdTerminal();
            } else if (tap == "-") {
                // Has to be tested before the length below, because "-" is one character long too
                // and would be looked up as a component.
                t.tap(Touches::nowhere());
            } else if (tap.size() == 1) {
                t.tap(t.body(tap));
            } else {
                // Keeps the order of the terminal taps, which decides the two ends of the wire.
                // The rows that make a wire tap exactly two terminals, so entries 0 and 1 exist
                // there.
                terminalsTapped << tap;
                t.tap(t.at(tap.left(1), tap.mid(1).toInt()));
            }
        }
        const std::string what = c.what;
        EXPECT_EQ(t.wireCount() - wiresBefore, c.wireMade ? 1 : 0) << what;
        if (c.wireMade) {
            auto* wire = as<Connector>(t.project->mVisuals.back().get());
            ASSERT_TRUE(wire) << what << ": the new wire is last";
            EXPECT_EQ(wire->node1, &t.terminal(terminalsTapped[0].left(1), terminalsTapped[0].mid(1).toInt())) << what;
            EXPECT_EQ(wire->node2, &t.terminal(terminalsTapped[1].left(1), terminalsTapped[1].mid(1).toInt())) << what;
            EXPECT_FALSE(wire->segments.empty()) << what << ": routed at once";
        }
        const auto left = t.m().node1.lock();
        if (c.node1Left.isEmpty()) {
            EXPECT_FALSE(left) << what;
        } else {
            EXPECT_EQ(left.get(), &t.terminal(c.node1Left.left(1), c.node1Left.mid(1).toInt())) << what;
        }
        EXPECT_TRUE(t.m().node2.expired()) << what;
        EXPECT_EQ(t.m().isHolding, c.holding) << what;
        // Binds the rows that end in hold mode and no others; without hold, a tap on B may select
        // it.
        EXPECT_FALSE(t["B"].isSelected && c.holding) << what << ": taps in hold mode leave items alone";
        // Both flags must agree with node1 on each terminal. When nothing is left chosen, left is
        // null and no terminal may be marked.
        for (const char* name : {"A", "B"})
            for (const auto& n : t[name].nodeList) {
                EXPECT_EQ(n->IsPressed, n == left) << what;
                EXPECT_EQ(n->isHold, n == left && c.holding) << what;
            }
    }
}

TEST(ManagerTest, ATapOnTheMiddleOfAWiredTerminalChoosesIt)
{
    // A.1 holds one, two or three wires, each routed another way; C.1 holds
    // one. Wires lie over the components they end on.
    const QString wires[] = {QStringLiteral("A.1 - B.1"), QStringLiteral("A.1 - B.2"), QStringLiteral("A.1 - D.2")};
    for (int held = 1; held <= 3; ++held) {
        SCOPED_TRACE(held);
        Touches t("A = ContactNO\nB = ContactNO\nC = ContactNO\nD = ContactNO\nC.1 - D.1");
        for (int i = 0; i < held; ++i)
            t.build(wires[i]);
        const auto& ends = t.terminal("A", 1).baseConnectorList;
        // Confirms the setup: exactly the intended number of wires ends on A.1 before the tap.
        // Entries that are not a Connector are not counted.
        ASSERT_EQ(std::count_if(ends.begin(), ends.end(), [](auto* c) { return is<Connector>(c); }), held);
        const int wiresBefore = t.wireCount();

        // The wires are later in the list than the component and cover this point, so the terminal
        // has to win over objects that lie above it.
        t.tap(t.at("A", 1));
        EXPECT_EQ(t.m().node1.lock().get(), &t.terminal("A", 1));
        EXPECT_TRUE(t.terminal("A", 1).IsPressed);
        EXPECT_TRUE(t.m().currentSlc.expired()) << "no wire is selected";

        // C.1 already has a wire, but it goes to D.1, so the pair A.1 and C.1 is still free to be
        // joined.
        t.tap(t.at("C", 1));
        ASSERT_EQ(t.wireCount(), wiresBefore + 1);
        const auto* wire = as<Connector>(t.project->mVisuals.back().get());
        ASSERT_TRUE(wire);
        EXPECT_EQ(wire->node1, &t.terminal("A", 1));
        EXPECT_EQ(wire->node2, &t.terminal("C", 1));
        EXPECT_TRUE(t.m().node1.expired());
        EXPECT_TRUE(t.m().currentSlc.expired());
    }
}

TEST(ManagerTest, HoldForcesEditAndNeedsAChosenTerminal)
{
    Touches t("A = ContactNO");
    t.m().mode = MODE::VIEW;
    // With no terminal chosen the command has no effect at all, and even the mode stays as it was.
    t.m().holdTerminal();
    EXPECT_FALSE(t.m().isHolding);
    EXPECT_EQ(t.m().mode, MODE::VIEW);

    t.m().mode = MODE::EDIT;
    // The tap needs EDIT, since a terminal cannot be hit in VIEW. The mode is changed afterwards
    // to show that hold brings it back.
    t.tap(t.at("A", 1));
    t.m().mode = MODE::VIEW;
    const int bars = t.screen->barUpdates;
    t.m().holdTerminal();
    EXPECT_TRUE(t.m().isHolding);
    EXPECT_EQ(t.m().mode, MODE::EDIT);
    EXPECT_EQ(t.screen->barUpdates, bars + 1);

    // The run ends hold mode and drops the terminal.
    t.start();
    EXPECT_FALSE(t.m().isHolding);
    EXPECT_TRUE(t.m().node1.expired());
    EXPECT_FALSE(t.terminal("A", 1).isHold);
}

TEST(ManagerTest, ARunDropsAChosenTerminalSoTheNextTapAfterItStartsAFreshWire)
{
    Touches t("A = ContactNO\nB = ContactNO");
    t.tap(t.at("A", 1));
    ASSERT_EQ(t.m().node1.lock().get(), &t.terminal("A", 1));

    // Starting the run has to clear both node1 and the pressed mark. If node1 survived, the tap on
    // B.1 below would count as the second terminal and make a wire.
    t.start();
    EXPECT_TRUE(t.m().node1.expired());
    EXPECT_FALSE(t.terminal("A", 1).IsPressed);
    t.stop();

    // No wire from a terminal nobody sees chosen: the tap chooses B.1.
    const int wires = t.wireCount();
    t.tap(t.at("B", 1));
    EXPECT_EQ(t.wireCount(), wires);
    EXPECT_EQ(t.m().node1.lock().get(), &t.terminal("B", 1));
    EXPECT_TRUE(t.terminal("B", 1).IsPressed);
}

TEST(ManagerTest, HoldModeEndsWhenItsTerminalHasGone)
{
    Touches t("");
    auto a = t.place<ContactNO>();
    t.m().node1 = a->nodeList[0];
    t.m().holdTerminal();
    ASSERT_TRUE(t.m().isHolding);
    // Both owners have to let go, this pointer and the list, or the terminal would live on. After
    // that node1 leads nowhere, and hold mode must still end.
    a.reset();
    t.project->mVisuals.clear(); // deleted with its terminals
    t.m().releaseTerminal();
    EXPECT_FALSE(t.m().isHolding);
}

// --- The run's touches

TEST(ManagerTest, WhatATouchDoesDuringARun)
{
    struct Case {
        const char* name;
        bool positionBar;
        bool onWhileTouched;
        // Empty where the on state after the tick is not checked, as for the selector and the
        // generator.
        std::optional<bool> onAfterLiftAndTick;
    };
    const Case cases[] = {
        {"X", true, false, {}},     // selector: its positions are offered
        {"G", true, false, {}},     // generator: likewise
        {"Q", false, true, true},   // switch: toggles and stays
        {"S1", false, true, false}, // push button: held until the tick after the lift
        {"H", false, false, false}, // anything else: nothing
    };
    for (const Case& c : cases) {
        Touches t(R"(
            X = SwitchC_3P -S 5
            G = Generator3
            Q = SwitchNO -Q 1
            S1 = ButtonNO -S 1
            H = Lamp
        )");
        t.start();
        // Cleared so that an element found here afterwards can only come from the touch.
        t.screen->positionBarElement.reset();
        // Remembered because touching a selector or generator offers its positions without
        // changing the present one.
        const std::optional<POSITION_SWITCH> position = t[c.name].positionSwitch;
        const QPointF at = t.body(c.name);
        t.tracker(State::Began, at);
        EXPECT_EQ(t.screen->positionBarElement.lock().get(), c.positionBar ? &t[c.name] : nullptr) << c.name;
        EXPECT_EQ(t.isOn(c.name), c.onWhileTouched) << c.name;
        EXPECT_EQ(t[c.name].positionSwitch, position) << c.name;
        EXPECT_FALSE(t[c.name].isSelected) << c.name;
        t.tracker(State::Ended, at);
        // Lifting the finger changes nothing yet: the push button is still on here and goes off in
        // the tick that follows. The switch stays on through both.
        EXPECT_EQ(t.isOn(c.name), c.onWhileTouched) << c.name << ": nothing changes before the tick";
        t.tick();
        if (c.onAfterLiftAndTick) {
            EXPECT_EQ(t.isOn(c.name), *c.onAfterLiftAndTick) << c.name;
        }
    }
}

TEST(ManagerTest, ATouchHidesThePositionBar)
{
    Touches t("X = SwitchC_3P -S 5");
    t.start();
    t.press("X");
    // The bar outlives the lift, so the finger can go on to use it. The next touch takes it away,
    // even on empty space.
    t.release();
    ASSERT_TRUE(t.screen->positionBarElement.lock());
    t.tap(Touches::nowhere());
    EXPECT_FALSE(t.screen->positionBarElement.lock());
}

TEST(ManagerTest, ASecondButtonIsIgnoredWhileOneIsHeld)
{
    Touches t(R"(
        S1 = ButtonNO -S 1
        S2 = ButtonNO -S 2
    )");
    t.start();
    t.press("S1");
    // S1 is still held, so this press is dropped and not queued: S2 stays off. One release is then
    // enough to free S1.
    t.press("S2");
    EXPECT_TRUE(t.isOn("S1"));
    EXPECT_FALSE(t.isOn("S2"));
    t.release();
    t.tick();
    EXPECT_FALSE(t.isOn("S1"));
}

// Stopped before the tick that would have released it, a button lifted by
// the finger must not stay held into the next run, where it would make every
// button ignored.
TEST(ManagerTest, AButtonLiftedJustBeforeTheStopIsNotHeldIntoTheNextRun)
{
    Touches t(R"(
        S1 = ButtonNO -S 1
    )");
    t.start();
    t.press("S1");
    t.release();
    // Stops without a tick after the lift, so the step that normally lets go of the button has not
    // run.
    t.project->manager->stopSimulation(nullptr);
    t.start();
    t.press("S1");
    EXPECT_TRUE(t.isOn("S1"));
}

TEST(ManagerTest, TheFingerLiftingReleasesTheButtonWhateverOrderThePanAndTrackerEndIn)
{
    // Two orders and three ways to end give six combinations, each on a fresh circuit, and the
    // button must come free in all of them.
    for (const bool trackerEndsFirst : {true, false}) {
        for (const State end : {State::Ended, State::Cancelled, State::Failed}) {
            Touches t(R"(
                S1 = ButtonNO -S 1
                S2 = ButtonNO -S 2
            )");
            t.start();
            const QPointF from = t.body("S1");
            const QPointF to = from + QPointF(50, 0);
            t.press("S1");
            t.pan(State::Began, from);
            // The finger slides 50 points while holding the button, so a pan is under way when the
            // touch ends.
            for (int i = 1; i <= 50; ++i)
                t.pan(State::Changed, from + QPointF(i, 0));
            if (trackerEndsFirst) {
                t.tracker(end, to);
                t.pan(end, to);
            } else {
                t.pan(end, to);
                t.tracker(end, to);
            }
            const std::string what = std::string(trackerEndsFirst ? "tracker first, " : "pan first, ") + std::to_string(int(end));
            EXPECT_FALSE(t.m().isMoving) << what;
            EXPECT_TRUE(t.isOn("S1")) << what;
            t.tick();
            EXPECT_FALSE(t.isOn("S1")) << what << ": released on the next tick";
            // If S1 were still taken as held, this press would be ignored and S2 would stay off.
            t.press("S2");
            EXPECT_TRUE(t.isOn("S2")) << what << ": another button can be pressed";
        }
    }
}

TEST(ManagerTest, AnEditDragEndedWhilePanningStopsFollowingTheFinger)
{
    Touches t("A = Lamp");
    const QPointF from = t.body("A");
    t.tracker(State::Began, from);
    t.pan(State::Began, from);
    t.pan(State::Changed, from + QPointF(60, 0));
    // The tracker ends before the pan here, the reverse of drag(), and the lamp must be let go all
    // the same.
    t.tracker(State::Ended, from + QPointF(60, 0));
    t.pan(State::Ended, from + QPointF(60, 0));
    const QPointF placed = t["A"].location();
    // The next one-finger move on empty space pans the view.
    t.tracker(State::Began, Touches::nowhere());
    t.pan(State::Began, Touches::nowhere());
    t.pan(State::Changed, Touches::nowhere() + QPointF(90, 0));
    EXPECT_EQ(t["A"].location(), placed);
    // Exactly 90 shows that this move panned the view and that the 60 points of the earlier drag
    // did not.
    EXPECT_EQ(t.m().matrix.dx(), 90);
}

// --- Pan and zoom

TEST(ManagerTest, APanMovesTheDrawingByExactlyTheFingersMovement)
{
    Touches t("");
    Manager& m = t.m();
    m.matrix = QTransform(0.37, 0, 0, 0.37, 12.5, -40);
    const QPointF world(123.4, -56.7);
    const QPointF before = m.matrix.map(world);
    t.tracker(State::Began, {100, 100});
    t.pan(State::Began, {100, 100});
    t.pan(State::Changed, {111.1, 93});
    t.pan(State::Changed, {137.5, 80.25});
    // From (100, 100) to (137.5, 80.25) is (37.5, -19.75) in view points. The movement is not
    // scaled by the zoom of 0.37, and the two steps must add up without counting the first twice.
    const QPointF moved = m.matrix.map(world) - before;
    EXPECT_NEAR(moved.x(), 37.5, 1e-9);
    EXPECT_NEAR(moved.y(), -19.75, 1e-9);
    EXPECT_DOUBLE_EQ(m.matrix.m11(), 0.37);
}

TEST(ManagerTest, ZoomAfterAPinchLandsInsideTheLimitsAboutTheCentre)
{
    struct Case {
        double pinchedTo;
        double zoom;
    };
    // A zoom below 0.1 grows by a factor of 1.1 until it is inside the limits, and one above 3.5
    // shrinks by 0.9. So 0.09 passes 0.099 and stops at 0.1089, and 5 takes four steps to 3.2805.
    // The limits themselves count as inside and stay as they are.
    const Case cases[] = {
        {0.05, 0.05 * std::pow(1.1, 8)},
        {0.09, 0.1089},
        {3.6, 3.24},
        {5, 3.2805},
        {0.1, 0.1},
        {3.5, 3.5},
        {1.7, 1.7},
    };
    for (const Case& c : cases) {
        Touches t("");
        Manager& m = t.m();
        m.viewSize = QSizeF(800, 600);
        m.matrix = QTransform(1, 0, 0, 1, 37, -21);
        const QPointF centre(400, 300);
        // The world point under the middle of the 800 by 600 view. It must still be there after
        // the pinch and the steps back into the limits, which shows that both scale about the
        // centre.
        const QPointF underCentre = m.matrix.inverted().map(centre);
        t.pinch(State::Began);
        EXPECT_TRUE(m.isPiniching);
        // In two steps: each applies only its own change.
        t.pinch(State::Changed, 2);
        t.pinch(State::Changed, c.pinchedTo / 2);
        EXPECT_NEAR(m.matrix.m11(), c.pinchedTo, 1e-12) << "no limit while pinching";
        t.pinch(State::Ended);
        EXPECT_FALSE(m.isPiniching);
        EXPECT_NEAR(m.matrix.m11(), c.zoom, 1e-9) << c.pinchedTo;
        const QPointF stays = m.matrix.map(underCentre);
        EXPECT_NEAR(stays.x(), centre.x(), 1e-9) << c.pinchedTo;
        EXPECT_NEAR(stays.y(), centre.y(), 1e-9) << c.pinchedTo;
    }
}

TEST(ManagerTest, PinchStepsThatAreNotAPositiveFiniteRatioAreIgnored)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The last value is positive and finite, but so small that its reciprocal overflows to
    // infinity; it has to be ignored like the others.
    for (const double step : {0.0, -0.0, -1.5, std::nan(""), inf, -inf, 1e-320}) {
        Touches t("");
        Manager& m = t.m();
        m.viewSize = QSizeF(800, 600);
        m.matrix = QTransform(0.5, 0, 0, 0.5, 10, 20);
        const QTransform before = m.matrix;
        t.pinch(State::Began);
        t.pinch(State::Changed, step);
        t.pinch(State::Ended); // and the end returns
        EXPECT_EQ(m.matrix, before) << step;
    }
    // A view that no step can move ends the pinch as it is.
    Touches t("");
    // A zoom of 0 is below the lower limit, yet multiplying it by 1.1 leaves it at 0. Stepping
    // until the limit is reached would never finish, so the end of the pinch must notice this.
    t.m().matrix = QTransform(0, 0, 0, 0, 0, 0);
    t.pinch(State::Began);
    t.pinch(State::Ended);
    EXPECT_FALSE(t.m().isPiniching);
}

TEST(ManagerTest, TheSnappedCentreIsTheNearestGridPoint)
{
    // The grid step is 30, so 44 goes to 30 and -16 to -30. Centres halfway between two points go
    // to the even multiple: 15 gives 0, while 45 gives 60.
    const std::pair<double, double> cases[] = {{44, 30}, {-16, -30}, {15, 0}, {45, 60}, {-15, 0}};
    Touches t("");
    for (const auto& [centre, snapped] : cases) {
        // The offsets are half the width and half the height, so both axes have the same centre
        // and share one expected value.
        t.m().bounds = QRectF(centre - 200, centre - 100, 400, 200);
        EXPECT_EQ(t.m().snappedCentreX(), snapped) << centre;
        EXPECT_EQ(t.m().snappedCentreY(), snapped) << centre;
    }
}

} // namespace
