/*
 * Checks how contacts number their terminals and how their poles open and close. Changing a
 * contact's state does not move its poles; that happens in two passes, an opening pass followed by
 * a closing pass, and the poles report through engine flags what has to be evaluated next. The
 * tests run these passes by hand and then inspect poles, node values and flags. Further cases
 * cover controllers that pass their state to bound contacts, and the difference between a rest,
 * which clears values, and a reset, which also returns poles to their resting position.
 */
#include "support/CircuitFixture.h"

#include "components/Buttons.h"
#include "components/Contacts.h"
#include "components/Switches.h"

#include <gtest/gtest.h>

namespace {

// Collects the displayed numbers in node order, so a comparison also catches terminals that were
// swapped.
QStringList numbers(const Element& e)
{
    QStringList out;
    for (const auto& n : e.nodeList)
        out << n->tagNumber;
    return out;
}

TEST(ContactNumberingTest, EveryColumnOfEveryContactKind)
{
    // Expected numbers written from the layouts: a plain contact shows block
    // i + 1 at index i; a control contact the bare digits at 0, block i at i.
    struct Case {
        const char* name;
        // A factory rather than a finished part, because each row must place its contact in the
        // fixture created for that row.
        std::function<std::shared_ptr<BaseContact>(CircuitFixture&)> make;
        int columns;
        QStringList digits;
        bool control;
    };
    const Case cases[] = {
        {"ContactNO", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<ContactNO>(); }, 9, {"3", "4"}, false},
        {"ContactNC", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<ContactNC>(); }, 9, {"1", "2"}, false},
        {"ContactC_CO", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<ContactC_CO>(); }, 9,
         {"1", "2", "4"}, false},
        {"ContactNONC", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<ContactNONC>(); }, 9,
         {"1", "2", "3", "4"}, false},
        {"ButtonNO", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<ButtonNO>(); }, 10, {"3", "4"}, true},
        {"SwitchNO", [](CircuitFixture& f) -> std::shared_ptr<BaseContact> { return f.place<SwitchNO>(); }, 10, {"3", "4"}, true},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto contact = c.make(f);
        for (int i = 0; i < c.columns; ++i) {
            contact->setTerminalIndex(i);
            QStringList expected;
            // With digit 3 at index 2, a plain contact expects 33 and a control contact 23. At
            // index 0 they expect 13 and the bare 3.
            for (const QString& d : c.digits)
                expected << (c.control ? (i == 0 ? d : QString::number(i) + d) : QString::number(i + 1) + d);
            EXPECT_EQ(numbers(*contact), expected) << c.name << " index " << i;
            EXPECT_EQ(contact->index0Terminals, i);
        }
        // Outside the table, as only a damaged file gives: the first column.
        for (const std::int64_t bad : {std::int64_t(-1), std::int64_t(c.columns), std::int64_t(1) << 40}) {
            // The values are one below the range, one past its end and one too large for 32 bits.
            // Each must select column 0 rather than be used as an index.
            contact->setTerminalIndex(bad);
            EXPECT_EQ(contact->index0Terminals, 0) << c.name;
            EXPECT_EQ(contact->node(0)->number, contact->terminals[0][0]) << c.name;
        }
    }
}

TEST(ContactTypeTest, PlainContactsSwapTablesByGroup)
{
    CircuitFixture f;
    auto no = f.place<ContactNO>();
    no->setTerminalIndex(1);
    // Index 1 exists in the delay table as well, so it is kept and the block digit stays 2, giving
    // 27 and 28.
    no->setContactType(CONTACT_TYPE::DELAY_ON);
    EXPECT_EQ(no->index0Terminals, 1);
    EXPECT_EQ(numbers(*no), (QStringList{"27", "28"}));
    no->setTerminalIndex(4);
    // Index 4 is not carried over into the thermal table; the selection returns to the first
    // column, which reads 97 and 98.
    no->setContactType(CONTACT_TYPE::THERMAL);
    EXPECT_EQ(no->index0Terminals, 0);
    EXPECT_EQ(numbers(*no), (QStringList{"97", "98"}));
    EXPECT_EQ(no->terminals, MResource::terminalsThermalNO());
    no->setContactType(CONTACT_TYPE::DEFAULT);
    EXPECT_EQ(numbers(*no), (QStringList{"13", "14"}));
    no->setContactType(CONTACT_TYPE::CONTACTOR); // outside the groups: table kept
    EXPECT_EQ(no->contactType, CONTACT_TYPE::CONTACTOR);
    EXPECT_EQ(no->terminals, MResource::terminalsNO());

    auto nc = f.place<ContactNC>();
    nc->setContactType(CONTACT_TYPE::THERMAL);
    EXPECT_EQ(numbers(*nc), (QStringList{"95", "96"}));
    auto co = f.place<ContactC_CO>();
    co->setContactType(CONTACT_TYPE::DELAY_OFF);
    EXPECT_EQ(numbers(*co), (QStringList{"15", "16", "18"}));
    auto pair = f.place<ContactNONC>();
    // The four-terminal pair accepts the thermal type but keeps its ordinary table, so its numbers
    // stay 11 to 14.
    pair->setContactType(CONTACT_TYPE::THERMAL);
    EXPECT_EQ(pair->terminals, MResource::terminalsNONC());
    EXPECT_EQ(numbers(*pair), (QStringList{"11", "12", "13", "14"}));

    // A controller is no plain auxiliary contact: it keeps its table.
    auto button = f.place<ButtonNO>();
    button->setContactType(CONTACT_TYPE::THERMAL);
    EXPECT_EQ(button->contactType, CONTACT_TYPE::THERMAL);
    EXPECT_EQ(button->terminals, MResource::terminalsControlNO());
}

// One row of the pole truth table: the pole's kind, the contact's on state, and the pole before
// and after one pass. A make pole belongs closed when the contact is on, a break pole when it is
// off. A pole that the current pass may not move keeps its old state even if that is the wrong
// one, as with an off make pole that stays closed in the closing pass.
struct Pass {
    ELEMENT_TYPE kind;
    bool isOn;
    bool closedBefore;
    bool closing;
    bool closedAfter;
};

TEST(ContactPassTest, PolesFollowTheOnStateInTheirPass)
{
    constexpr auto NO = ELEMENT_TYPE::NO, NC = ELEMENT_TYPE::NC;
    const Pass cases[] = {
        // Opening pass: only opens.
        {NO, false, true, false, false},
        {NO, true, true, false, true},
        {NO, false, false, false, false},
        {NC, true, true, false, false},
        {NC, false, true, false, true},
        {NC, true, false, false, false},
        // Closing pass: only closes.
        {NO, true, false, true, true},
        {NO, false, false, true, false},
        {NO, false, true, true, true},
        {NC, false, false, true, true},
        {NC, true, false, true, false},
        {NC, true, true, true, true},
    };
    for (const bool running : {false, true}) {
        for (const Pass& p : cases) {
            CircuitFixture f;
            auto k = f.place<ContactNO>();
            BaseConnector& pole = *k->baseConnectors[0];
            // The kind is overwritten on the contact's pole, so one contact type serves for both
            // make and break rows.
            pole.elementType = p.kind;
            pole.isEnabled = p.closedBefore;
            k->isOn = p.isOn;
            Engine& e = f.engine();
            e.IsSimulating = running;
            // Cleared so that a raised flag afterwards can only come from applyContactState.
            e.CanUpdateGen = false;
            k->applyContactState(p.closing);
            const bool changed = p.closedAfter != p.closedBefore;
            EXPECT_EQ(pole.isEnabled, p.closedAfter);
            // Announced only when it changed, and only while simulating.
            EXPECT_EQ(e.CanRest, running && changed && !p.closedAfter);
            // Opening a pole asks for a rest, since potentials may no longer be fed. Closing one
            // asks for the load and generator passes instead, since new potentials may have
            // arrived.
            EXPECT_EQ(e.CanUpdateLoads, running && changed && p.closedAfter);
            EXPECT_EQ(e.CanUpdateGen, running && changed && p.closedAfter);
        }
    }
}

TEST(ContactPassTest, SelectorAndOtherPolesAreLeftAlone)
{
    for (const ELEMENT_TYPE kind : {ELEMENT_TYPE::SELECTOR, ELEMENT_TYPE::DIODE, ELEMENT_TYPE::NONE}) {
        CircuitFixture f;
        auto k = f.place<ContactNO>();
        BaseConnector& pole = *k->baseConnectors[0];
        // The two calls below would close and then open a make pole, so an unchanged pole shows
        // that neither pass touches these kinds.
        pole.elementType = kind;
        pole.isEnabled = false;
        k->isOn = true;
        k->applyContactState(true);
        EXPECT_FALSE(pole.isEnabled);
        pole.isEnabled = true;
        k->isOn = false;
        k->applyContactState(false);
        EXPECT_TRUE(pole.isEnabled);
    }
}

TEST(ContactPassTest, AChangeOverSwitchedOnOpensItsBreakPathThenClosesItsMakePath)
{
    CircuitFixture f;
    auto co = f.place<ContactC_CO>();
    // Node 0 is the common terminal. At rest the break path is closed, so the start already
    // carries L1 through to node 1.
    f.wire(f.source(VALUE::L1), co->node(0));
    f.start();
    EXPECT_EQ(co->node(1)->value, VALUE::L1);
    co->setOn(true);
    // After the opening pass both paths are open. Keeping the passes in this order means the old
    // path is broken before the new one is made, so the two outputs are never joined through the
    // contact.
    f.project->mainThread->updateContacts(false);
    EXPECT_FALSE(co->baseConnectors[0]->isEnabled);
    EXPECT_FALSE(co->baseConnectors[1]->isEnabled);
    EXPECT_TRUE(f.engine().CanRest);
    f.project->mainThread->updateContacts(true);
    EXPECT_TRUE(co->baseConnectors[1]->isEnabled);
    EXPECT_EQ(co->node(2)->value, VALUE::L1);
}

TEST(ContactPassTest, ClosingWithoutValuesCarriesNothingButAsksForLoads)
{
    CircuitFixture f;
    auto k = f.place<ContactNO>();
    f.start();
    // Cleared after the start so that the flags seen later come from the contact passes alone.
    f.engine().CanUpdateLoads = false;
    f.engine().CanUpdateGen = false;
    k->setOn(true);
    f.contactPasses();
    EXPECT_TRUE(k->baseConnectors[0]->isEnabled);
    // Neither terminal has a potential, so the closed pole has nothing to carry, yet the loads
    // must still be evaluated because the circuit has changed.
    EXPECT_EQ(k->baseConnectors[0]->value, VALUE::NONE);
    EXPECT_TRUE(f.engine().CanUpdateLoads);
    EXPECT_TRUE(f.engine().CanUpdateGen);
    // On again: nothing left to do.
    f.engine().CanUpdateLoads = false;
    k->setOn(true);
    f.contactPasses();
    EXPECT_FALSE(f.engine().CanUpdateLoads);
    EXPECT_FALSE(f.engine().CanRest);
}

TEST(ContactPassTest, AShortInTheClosingPassStopsTheRestOfThePassFromCarrying)
{
    CircuitFixture f(true);
    auto shorting = f.place<ContactNO>();
    // Placed second on purpose: the test depends on the shorting contact being handled first in
    // the closing pass.
    auto later = f.place<ContactNO>();
    f.wire(f.source(VALUE::L1), shorting->node(0));
    f.wire(f.source(VALUE::L2), shorting->node(1));
    f.wire(f.source(VALUE::L3), later->node(0));
    f.start();
    shorting->setOn(true);
    // Both contacts are switched on before the passes run, so the later one would close and carry
    // L3 if the short did not end the run.
    later->setOn(true);
    f.contactPasses();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 1);
    // The stop switched the later contact off before its turn came.
    EXPECT_FALSE(later->baseConnectors[0]->isEnabled);
    EXPECT_EQ(later->node(1)->value, VALUE::NONE);
}

TEST(ContactTest, ControllersPassEveryStateToTheirContacts)
{
    CircuitFixture f;
    auto s = f.place<SwitchNO>("-S", "1");
    auto a = f.place<ContactNO>("-S", "1");
    auto b = f.place<ContactNC>("-S", "1");
    f.engine().bindContacts();
    s->setOn(true);
    EXPECT_TRUE(a->isOn);
    EXPECT_TRUE(b->isOn);
    // The contact is put out of step by hand, so the repeated setOn must reach it for the next
    // check to hold.
    a->isOn = false; // passed again even though the switch did not change
    s->setOn(true);
    EXPECT_TRUE(a->isOn);
    s->setOn(false);
    EXPECT_FALSE(a->isOn);
    EXPECT_FALSE(b->isOn);
    // A plain contact's own setOn reaches nothing else.
    a->setOn(true);
    EXPECT_FALSE(b->isOn);
}

TEST(ContactTest, ResetReturnsPolesToRestAndARestKeepsTheirState)
{
    CircuitFixture f;
    auto co = f.place<ContactC_CO>();
    Node* l1 = f.source(VALUE::L1);
    f.wire(l1, co->node(0));
    f.start();
    co->setOn(true);
    f.contactPasses();
    ASSERT_TRUE(co->baseConnectors[1]->isEnabled);
    ASSERT_EQ(co->node(2)->value, VALUE::L1);

    // Raised by hand to request the rest. The rest clears the values on poles and nodes but leaves
    // open and closed poles as they are, because the contact is still switched on.
    f.engine().CanRest = true;
    f.engine().rest();
    EXPECT_FALSE(co->baseConnectors[0]->isEnabled);
    EXPECT_TRUE(co->baseConnectors[1]->isEnabled);
    for (const auto& p : co->baseConnectors)
        EXPECT_EQ(p->value, VALUE::NONE);
    for (const auto& n : co->nodeList)
        EXPECT_EQ(n->value, VALUE::NONE);

    // The rest has just cleared everything, so potentials are put back to give resetState
    // something to remove.
    co->node(0)->value = VALUE::L1;
    co->baseConnectors[1]->value = VALUE::L1;
    co->resetState();
    EXPECT_FALSE(co->isOn);
    // Resting position of a change-over: break path closed, make path open.
    EXPECT_TRUE(co->baseConnectors[0]->isEnabled);
    EXPECT_FALSE(co->baseConnectors[1]->isEnabled);
    EXPECT_EQ(co->baseConnectors[1]->value, VALUE::NONE);
    EXPECT_EQ(co->node(0)->value, VALUE::NONE);
}

TEST(ContactTest, RemoveUnlinksPolesAndBindings)
{
    CircuitFixture f;
    auto s = f.place<SwitchNO>("-S", "1");
    auto a = f.place<ContactNO>("-S", "1");
    Node* top = s->node(0);
    // Shares ownership of the node so that the raw pointer stays valid after remove has emptied
    // the switch's node list.
    auto keepTop = s->nodeList[0];
    f.engine().bindContacts();
    ASSERT_EQ(top->baseConnectorList.size(), 1u);
    s->remove();
    EXPECT_TRUE(top->baseConnectorList.empty());
    EXPECT_TRUE(s->baseConnectors.empty());
    EXPECT_TRUE(s->contacts.empty());
    EXPECT_TRUE(s->nodeList.empty());
}

} // namespace
