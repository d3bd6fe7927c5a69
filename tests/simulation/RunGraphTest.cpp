// What keeps a tick cheap on a large circuit is the run's graph: built once
// at the start, and passes that visit only the contacts with work to do.
// Taken away, every scenario still runs, only slower; these tests notice.
#include "support/Circuit.h"

#include "components/Contacts.h"

#include <gtest/gtest.h>

namespace {

// A make contact that counts how often a contact pass calls it.
class CountedContact : public ContactNO {
public:
    using ContactNO::ContactNO;
    int calls = 0;
    void applyContactState(bool closing) override
    {
        ++calls;
        ContactNO::applyContactState(closing);
    }
};

// L1 feeds the lamp H through the counted contact K.
struct CountedCircuit : Circuit {
    std::shared_ptr<CountedContact> contact = adopt(Element::create<CountedContact>(project.get(), 0, 0));

    CountedCircuit()
        : Circuit(R"(
            L1 = SourceL1
            N = SourceN
            H = Lamp
            H.2 - N.1
        )")
    {
        wire(&terminal("L1", 1), contact->node(0));
        wire(contact->node(1), &terminal("H", 1));
    }
};

TEST(RunGraphTest, ContactPassesLeaveAContactAloneWhileItsPolesAreInLine)
{
    CountedCircuit c;
    c.start();
    c.tick(10);
    EXPECT_EQ(c.contact->calls, 0);
    EXPECT_FALSE(c.isOn("H"));

    // As its coil would: the closing pass of the next tick closes the pole,
    // and only that pass calls the contact.
    c.contact->setOn(true);
    c.tick();
    EXPECT_EQ(c.contact->calls, 1);
    EXPECT_TRUE(c.isOn("H"));
    c.tick(10);
    EXPECT_EQ(c.contact->calls, 1);

    c.contact->setOn(false);
    c.tick();
    EXPECT_EQ(c.contact->calls, 2);
    EXPECT_FALSE(c.isOn("H"));
}

TEST(RunGraphTest, BuiltOnceARunAndAgainOnlyWhenTheListHasChanged)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        H1 = Lamp
        H2 = Lamp
        L1.1 - H1.1
        H1.2 - N.1
        L1.1 - H2.1
        H2.2 - N.1
    )");
    const Engine& e = c.engine();
    c.start();
    EXPECT_EQ(e.graphsBuilt(), 1u);
    for (int k = 0; k < 5; ++k) {
        c.engine().CanRest = true;
        c.tick();
    }
    EXPECT_EQ(e.graphsBuilt(), 1u) << "ticks and rests run on the graph of the start";
    EXPECT_TRUE(c.isOn("H1"));

    c.remove("H2");
    c.tick();
    EXPECT_EQ(e.graphsBuilt(), 2u) << "a deletion during the run";
    // Each wire floods as it is drawn, over a graph that holds it.
    c.build("H3 = Lamp\nL1.1 - H3.1\nH3.2 - N.1");
    c.tick();
    const std::size_t built = e.graphsBuilt();
    EXPECT_GT(built, 2u) << "components and wires added during the run";
    EXPECT_TRUE(c.isOn("H3"));
    c.tick(3);
    EXPECT_EQ(e.graphsBuilt(), built);

    c.stop();
    c.start();
    EXPECT_EQ(e.graphsBuilt(), built + 1) << "every run builds its own";
    EXPECT_TRUE(c.isSimulating());
}

} // namespace
