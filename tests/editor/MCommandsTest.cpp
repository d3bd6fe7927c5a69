/*
 * Runs the editing commands on a project with a fake screen and checks what they leave in the
 * object list, the selection and the identifier counter. New components come from the catalogue
 * and pass through addElement, which may refuse them, so the helper looks in the list to learn the
 * outcome. An accepted component becomes the selection, and several tests rely on that when they
 * delete or rotate straight after adding. Refusal tests also read the toasts, because some
 * refusals show a message and one stays silent.
 */
#include "support/CircuitFixture.h"

#include "components/Catalogue.h"
#include "components/Coils.h"
#include "components/Contacts.h"
#include "editor/MCommands.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A project with a fake screen whose components are added the way the
// palette adds them.
struct Editor : CircuitFixture {
    Editor()
        : CircuitFixture(true)
    {
    }

    MCommands& commands() { return *project->mCommands; }
    Manager& manager() { return *project->manager; }

    // The new component, or null when it was refused.
    std::shared_ptr<MVisual> add(const QString& className)
    {
        std::shared_ptr<MVisual> item = Catalogue::createVisual(className, project.get(), 0, 0);
        // The outcome is read from the list: an index of -1 means the component was refused, and
        // callers then get null.
        commands().addElement(item);
        return commands().indexOfVisual(item.get()) >= 0 ? item : nullptr;
    }

    void select(const std::shared_ptr<MVisual>& v)
    {
        // The selection is recorded twice, in currentSlc and in the item's own flag, so the old
        // one is dropped before both are set. currentSlc does not keep the item alive; the list or
        // the caller must.
        manager().deselect();
        manager().currentSlc = v;
        v->setSelected(true);
    }

    // Gives the list order as class and identifier, such as "Lamp:11", so that objects of one
    // class can still be told apart.
    QStringList classOrder() const
    {
        QStringList out;
        for (const auto& v : project->mVisuals)
            out << v->className + QLatin1Char(':') + QString::number(v->iD);
        return out;
    }
};

TEST(MCommandsTest, IdentifiersStartAtTenAndAreNeverReused)
{
    Editor e;
    auto first = e.add("CoilK");
    auto second = e.add("Lamp");
    EXPECT_EQ(first->iD, 10);
    EXPECT_EQ(second->iD, 11);
    e.commands().deleteSelected(); // the lamp, selected when added
    // Identifier 11 went with the deleted lamp, yet the next one is 12. currId holds the next
    // identifier to give, hence 13 afterwards.
    EXPECT_EQ(e.add("Lamp")->iD, 12);
    EXPECT_EQ(e.project->currId, 13);
}

TEST(MCommandsTest, TheTopOfTheIdentifierRangeIsNeverHandedOut)
{
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    Editor e;
    // One identifier is left. Handing it out raises currId to the top value, which has to stay
    // unused because raising the counter once more would overflow it.
    e.project->currId = top - 1; // as a hand-made file may leave it
    auto last = e.add("Lamp");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->iD, top - 1);
    EXPECT_EQ(e.project->currId, top);
    EXPECT_TRUE(e.screen->toasts.isEmpty());

    EXPECT_FALSE(e.add("Lamp")) << "no identifier left";
    EXPECT_EQ(e.project->mVisuals.size(), 1u);
    EXPECT_EQ(e.project->currId, top);
    EXPECT_EQ(e.screen->toasts, QStringList{"This circuit has no identifier left for a new component"});
}

TEST(MCommandsTest, NumbersAreTheFirstFreeInTheFamily)
{
    struct Case {
        std::vector<const char*> classes;
        QStringList tagNumbers;
    };
    // Each row adds its classes in order and lists the numbers they get. In the fourth row the two
    // timed contacts share one series, KM1 then KM2, while the contactor and the coil each start
    // their own at KM1.
    const Case cases[] = {
        {{"CoilK", "CoilK", "CoilK"}, {"-K1", "-K2", "-K3"}},
        // Contactors, timed contacts and everything else are numbered apart.
        {{"CoilKM", "Contactor3"}, {"-KM1", "-KM1"}},
        {{"Contactor1", "Contactor3", "CoilKM", "CoilKM"}, {"-KM1", "-KM2", "-KM1", "-KM2"}},
        {{"Contactor1", "ContactDelayOnNO", "ContactDelayOffNC", "CoilKM"}, {"-KM1", "-KM1", "-KM2", "-KM1"}},
        // Plain contacts keep the number they are made with.
        {{"ContactNO", "ContactNO"}, {"-K1", "-K1"}},
    };
    for (const Case& c : cases) {
        // A fresh project for each row, since numbering depends on what is already in the list.
        Editor e;
        QStringList got;
        for (const char* name : c.classes)
            got << e.add(name)->tagNumber;
        EXPECT_EQ(got, c.tagNumbers) << c.classes.front();
    }
}

TEST(MCommandsTest, ADeletedNumberIsGivenAgain)
{
    Editor e;
    e.add("CoilK");
    auto second = e.add("CoilK");
    e.add("CoilK");
    e.select(second);
    e.commands().deleteSelected();
    // With -K1 and -K3 left, the first free number is 2. The next coil then finds 1 to 3 taken and
    // gets 4.
    EXPECT_EQ(e.add("CoilK")->tagNumber, "-K2");
    EXPECT_EQ(e.add("CoilK")->tagNumber, "-K4");
}

TEST(MCommandsTest, TheLimitCountsOneClassWithAToast)
{
    Editor e;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(e.add("Contactor1")) << i;
    EXPECT_TRUE(e.screen->toasts.isEmpty());

    // Made here and not through add(), which would return null and lose the refused object that
    // the checks below examine.
    std::shared_ptr<MVisual> refused = Catalogue::createVisual("Contactor1", e.project.get(), 0, 0);
    const auto* terminals = &as<Element>(refused.get())->nodeList;
    ASSERT_FALSE(terminals->empty());
    e.commands().addElement(refused);
    EXPECT_EQ(e.project->mVisuals.size(), 50u);
    EXPECT_EQ(e.screen->toasts, QStringList{"This component is limited to 50 due to simulation performance"});
    EXPECT_EQ(refused->mProject, nullptr) << "the refused component is unlinked";
    EXPECT_TRUE(terminals->empty());
    // The fifty accepted contactors used identifiers 10 to 59, so the counter still stands at 60.
    EXPECT_EQ(e.project->currId, 60) << "no identifier is spent";

    auto other = e.add("Contactor2");
    ASSERT_TRUE(other) << "another class of the family is still accepted";
    // The limit is counted by class but the numbers by family: Contactor1 holds 1 to 50, so the
    // first Contactor2 gets 51.
    EXPECT_EQ(other->number, "51");
}

TEST(MCommandsTest, AFamilyWithEveryNumberTakenDropsTheNewOneSilently)
{
    Editor e;
    // Numbers typed by hand or read from a file may fill the family.
    for (int n = 1; n <= 400; ++n)
        e.place<CoilImpulse>("-K", QString::number(n));
    // No CoilK is in the list yet, so the limit on one class cannot be the cause. The impulse
    // coils use up the numbers 1 to 400 that CoilK shares with them.
    EXPECT_EQ(e.add("CoilK"), nullptr);
    EXPECT_TRUE(e.screen->toasts.isEmpty());
    EXPECT_EQ(e.project->mVisuals.size(), 400u);
}

TEST(MCommandsTest, AnAddedComponentIsTheOnlySelection)
{
    Editor e;
    auto first = e.add("Lamp");
    auto second = e.add("Lamp");
    EXPECT_FALSE(first->isSelected);
    EXPECT_TRUE(second->isSelected);
    EXPECT_EQ(e.manager().currentSlc.lock(), second);
}

TEST(MCommandsTest, AddingDropsAChosenWireEndAndItsHold)
{
    Editor e;
    auto lamp = std::static_pointer_cast<Element>(e.add("Lamp"));
    const std::shared_ptr<Node> chosen = lamp->nodeList.front();
    for (bool held : {false, true}) {
        // Sets up by hand what a tap on a terminal leaves behind. The second pass uses the same
        // terminal again, this time with hold mode on.
        chosen->IsPressed = true;
        e.manager().node1 = chosen;
        if (held)
            e.manager().holdTerminal();
        e.add("Lamp");
        EXPECT_EQ(e.manager().node1.lock(), nullptr) << held;
        EXPECT_FALSE(chosen->IsPressed) << held;
        EXPECT_FALSE(chosen->isHold) << held;
    }
}

TEST(MCommandsTest, ContactTypesFollowTimerCoilsAddedAndDeleted)
{
    Editor e;
    auto contact = std::static_pointer_cast<ContactNO>(e.add("ContactNO"));
    contact->setTag("-KT");
    contact->setNumber("1");
    // The contact already carries -KT1 when the timer coil arrives with the same tag and number.
    // That match gives the contact its delay type, and deleting the coil takes it away again.
    auto timer = e.add("CoilDelayOn");
    EXPECT_EQ(timer->tagNumber, "-KT1");
    EXPECT_EQ(contact->contactType, CONTACT_TYPE::DELAY_ON);
    e.select(timer);
    e.commands().deleteSelected();
    EXPECT_EQ(contact->contactType, CONTACT_TYPE::DEFAULT);
}

TEST(MCommandsTest, DeletingAComponentDeletesItsWires)
{
    Editor e;
    auto a = std::static_pointer_cast<Element>(e.add("Lamp"));
    auto b = std::static_pointer_cast<Element>(e.add("Lamp"));
    auto c = std::static_pointer_cast<Element>(e.add("Lamp"));
    // The three wires form a ring. Deleting b takes the two that end on it, which leaves a, c and
    // the wire between them.
    e.wire(a->node(1), b->node(0));
    e.wire(b->node(1), c->node(0));
    Connector* kept = e.wire(a->node(0), c->node(1));
    e.select(b);
    e.commands().deleteSelected();
    ASSERT_EQ(e.project->mVisuals.size(), 3u);
    EXPECT_EQ(e.commands().indexOfVisual(b.get()), -1);
    EXPECT_GE(e.commands().indexOfVisual(kept), 0);
    EXPECT_TRUE(a->node(1)->baseConnectorList.empty());
    EXPECT_TRUE(c->node(0)->baseConnectorList.empty());
    EXPECT_EQ(e.manager().currentSlc.lock(), nullptr);

    // A selected wire goes alone.
    e.select(kept->shared_from_this());
    e.commands().deleteSelected();
    EXPECT_EQ(e.project->mVisuals.size(), 2u);
    EXPECT_TRUE(a->node(0)->baseConnectorList.empty());
}

TEST(MCommandsTest, OrderingMovesOnlyASelectionThatIsInTheList)
{
    Editor e;
    // The lamps get identifiers 10, 11 and 12 in this order, which the expected lists below depend
    // on.
    auto a = e.add("Lamp"), b = e.add("Lamp"), c = e.add("Lamp");
    const QStringList start = e.classOrder();

    e.select(b);
    e.commands().sendToBack();
    // The back is the start of the list and the front is its end; the other objects keep their
    // order.
    EXPECT_EQ(e.classOrder(), (QStringList{"Lamp:11", "Lamp:10", "Lamp:12"}));
    e.commands().sendToBack(); // already first
    EXPECT_EQ(e.classOrder(), (QStringList{"Lamp:11", "Lamp:10", "Lamp:12"}));
    e.commands().bringToFront();
    EXPECT_EQ(e.classOrder(), (QStringList{"Lamp:10", "Lamp:12", "Lamp:11"}));

    // A selection that is not in the list moves nothing.
    auto stray = Catalogue::createVisual("Lamp", e.project.get(), 0, 0);
    // The local pointer keeps the stray lamp alive, so the commands find a live selection that has
    // no index in the list.
    e.select(stray);
    const QStringList before = e.classOrder();
    e.commands().sendToBack();
    e.commands().bringToFront();
    EXPECT_EQ(e.classOrder(), before);
    EXPECT_EQ(e.project->mVisuals.size(), 3u);
}

TEST(MCommandsTest, BringingTheOnlyObjectToTheFrontChangesNothing)
{
    Editor e;
    auto only = e.add("Lamp");
    e.commands().bringToFront();
    ASSERT_EQ(e.project->mVisuals.size(), 1u);
    EXPECT_EQ(e.project->mVisuals.front(), only);
}

TEST(MCommandsTest, RotatingTurnsComponentsButNotWires)
{
    Editor e;
    auto a = std::static_pointer_cast<Element>(e.add("Lamp"));
    auto b = std::static_pointer_cast<Element>(e.add("Lamp"));
    // Turns b alone, as the lamp added last is the selected one.
    e.commands().rotateSelected();
    EXPECT_EQ(b->rotation, ROTATION::R90);
    Connector* w = e.wire(a->node(0), b->node(0));
    e.select(w->shared_from_this());
    e.commands().rotateSelected();
    EXPECT_EQ(b->rotation, ROTATION::R90);
    EXPECT_EQ(a->rotation, ROTATION::R0);
}

TEST(MCommandsTest, CommandsWithoutASelectionDoNothing)
{
    Editor e;
    e.add("Lamp");
    e.manager().deselect();
    e.commands().deleteSelected();
    e.commands().sendToBack();
    e.commands().bringToFront();
    e.commands().rotateSelected();
    EXPECT_EQ(e.project->mVisuals.size(), 1u);
}

} // namespace
