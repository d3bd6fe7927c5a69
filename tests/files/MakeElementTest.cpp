/*
 * Checks the building of visuals and wires from saved field records. The helpers fill such
 * records, makeElement and makeConnector add the results to a fixture project's mVisuals, and the
 * tests read them back from that list. Components have to be made before the wires that name them,
 * because a wire finds its ends by component identifier and terminal number. Two tests go through
 * IO::deserialize instead, to cover whole saved text and the order of its lines.
 */
#include "support/Circuit.h"

#include "components/BaseContact.h"
#include "components/BaseText.h"
#include "components/Catalogue.h"
#include "files/IO.h"
#include "files/MakeElement.h"
#include "model/Connector.h"

#include <gtest/gtest.h>

namespace {

using MakeElement::ConnectorFields;
using MakeElement::ElementFields;

// Rotation 2, color 3, sensorType 6 and index7 8 differ from one another, so a mix-up among these
// fields fails the comparisons in the first test.
ElementFields fields(const QString& className, std::int64_t iD, double x = 60, double y = 90)
{
    ElementFields f;
    f.className = className;
    f.iD = iD;
    f.tag = QStringLiteral("-X");
    f.number = QStringLiteral("7");
    f.x = x;
    f.y = y;
    f.comment = QStringLiteral("note");
    f.delay = 3;
    f.delayOn = 4;
    f.delayOff = 5;
    f.rotation = 2;
    f.color = 3;
    f.sensorType = 6;
    f.index7 = 8;
    return f;
}

// Each end is given as a component identifier followed by a terminal number. Terminals count from
// 1 here while node() counts from 0, so node1 = 1 means node(0). The route offsets keep their
// defaults.
ConnectorFields wire(std::int64_t element1, std::int64_t node1, std::int64_t element2, std::int64_t node2)
{
    ConnectorFields w;
    w.element1 = element1;
    w.node1 = node1;
    w.element2 = element2;
    w.node2 = node2;
    return w;
}

TEST(MakeElementTest, EveryClassNameMakesItsClassWithTheSavedValues)
{
    QStringList names = {QStringLiteral("BaseText")};
    for (const QString& n : Catalogue::classNames())
        names << n;
    // One BaseText plus 109 catalogue names. Adding or dropping a catalogue class means changing
    // this number too.
    ASSERT_EQ(names.size(), 110);
    for (const QString& name : names) {
        // A new project for each name keeps the size at 1 and makes front() the visual just made.
        CircuitFixture f;
        MakeElement::makeElement(*f.project, fields(name, 33));
        ASSERT_EQ(f.project->mVisuals.size(), 1u) << name.toStdString();
        const MVisual& v = *f.project->mVisuals.front();
        EXPECT_EQ(v.className, name);
        // BaseText is the one name in the list whose visual is not an Element.
        EXPECT_EQ(is<Element>(&v), name != "BaseText") << name.toStdString();
        EXPECT_EQ(v.iD, 33);
        EXPECT_EQ(v.tag, "-X");
        EXPECT_EQ(v.number, "7");
        EXPECT_EQ(v.comment, "note");
        EXPECT_EQ(v.index4Rotation, 2);
        // The record also turns the visual to rotation index 2, so this shows that the turn leaves
        // the corner at the saved point.
        EXPECT_EQ(v.location(), QPointF(60, 90)) << name.toStdString();
        EXPECT_EQ(v.index5Color, 3);
        EXPECT_EQ(v.index6SensorType, 6);
        EXPECT_EQ(v.index7, 8);
        EXPECT_EQ(f.project->currId, 10) << "the header alone sets the next identifier";
        EXPECT_FALSE(v.isSelected);
    }
    CircuitFixture f;
    // The lookup is exact: "contactno" differs from a known name only in case. A name that is not
    // found must leave the list untouched rather than add a null entry.
    for (const char* unknown : {"contactno", "Connector", "Text", ""})
        MakeElement::makeElement(*f.project, fields(QString::fromLatin1(unknown), 1));
    EXPECT_TRUE(f.project->mVisuals.empty());
}

TEST(MakeElementTest, TerminalColumnsAreThoseOfTheNewComponentsTable)
{
    CircuitFixture f;
    for (const QString& name : Catalogue::classNames()) {
        auto e = Catalogue::create(name, f.project.get(), 0, 0);
        const auto* contact = as<BaseContact>(e.get());
        // The width is read from the first row of the terminal table. A component that is no
        // contact, or a contact without rows, counts as 0.
        const int columns = contact && !contact->terminals.empty() ? int(contact->terminals.front().size()) : 0;
        EXPECT_EQ(Catalogue::terminalColumns(name), columns) << name.toStdString();
    }
    // The loop shows only that the two sources agree; these fixed widths would also catch both
    // changing together.
    EXPECT_EQ(Catalogue::terminalColumns("ContactNO"), 9);
    EXPECT_EQ(Catalogue::terminalColumns("ButtonNO"), 10);
    EXPECT_EQ(Catalogue::terminalColumns("ContactDelayOnNO"), 1);
    EXPECT_EQ(Catalogue::terminalColumns("Unknown"), 0);
}

TEST(MakeElementTest, AnEmptySavedNumberStaysEmptyAndAFreeTextTakesItsSize)
{
    CircuitFixture f;
    ElementFields contact = fields("ContactNO", 10);
    // With no number the displayed tag is the bare "-X", with nothing appended.
    contact.number.clear();
    MakeElement::makeElement(*f.project, contact);
    EXPECT_EQ(f.project->mVisuals.back()->number, "");
    EXPECT_EQ(f.project->mVisuals.back()->tagNumber, "-X");

    ElementFields text = fields("BaseText", 11);
    // For a BaseText the number field carries the text size, so "44" arrives as sizeComment 44.
    text.number = "44";
    MakeElement::makeElement(*f.project, text);
    EXPECT_EQ(f.project->mVisuals.back()->sizeComment, 44);
}

// The corner is set after the turn: a turned component reloads exactly where
// it was saved, and so do its terminals.
TEST(MakeElementTest, AQuarterTurnedComponentReloadsAtItsSavedPlace)
{
    Circuit c("K = ContactNO -K 1");
    c["K"].setLocation(240, 180);
    c["K"].setRotationIndex(1);
    // Both points are read after the turn, since that is the state the save records.
    const QPointF corner = c["K"].location();
    const QPointF terminal = c.terminal("K", 1).location();

    CircuitFixture g;
    ASSERT_TRUE(IO::deserialize(IO::serialize(*c.project).split('\n'), *g.project));
    const auto* k = as<Element>(g.project->mVisuals.front().get());
    EXPECT_EQ(k->location(), corner);
    EXPECT_EQ(k->index4Rotation, 1);
    // Terminal 1 of the circuit helper is node(0) here.
    EXPECT_EQ(k->node(0)->location(), terminal);
}

TEST(MakeElementTest, ContactTypesComeFromTheTimerCoilInEitherFileOrder)
{
    const QString header = "13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n";
    // Coil and contact share the tag -KT and the number 1. The contact's own class is a plain
    // ContactNO, so DELAY_ON can come only from the coil.
    const QString coil = "CoilDelayOn@10@-KT@1@0@0@@0@2@2@2@0@0@1@0\n";
    const QString contact = "ContactNO@11@-KT@1@0@150@@0@2@2@2@0@0@1@0\n";
    // In the second order the contact is read before its coil exists, so its type cannot be
    // settled from the lines read up to then.
    for (const QString& text : {header + coil + contact, header + contact + coil}) {
        CircuitFixture f;
        ASSERT_TRUE(IO::deserialize(text.split('\n'), *f.project));
        const BaseContact* c = nullptr;
        for (const auto& v : f.project->mVisuals)
            c = c ? c : as<BaseContact>(v.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->contactType, CONTACT_TYPE::DELAY_ON);
    }
}

TEST(MakeElementTest, WiresFindTheirEnds)
{
    CircuitFixture f;
    // Identifier 20 is used twice on purpose: the cases below need a junction and a later lamp
    // that both answer to it.
    MakeElement::makeElement(*f.project, fields("Junction4", 20, 300, 0)); // four terminals
    MakeElement::makeElement(*f.project, fields("Lamp", 20, 0, 0));        // same identifier, two terminals
    MakeElement::makeElement(*f.project, fields("Lamp", 21, 600, 0));
    const Element* junction = as<Element>(f.project->mVisuals[0].get());
    const Element* later = as<Element>(f.project->mVisuals[1].get());
    const Element* lamp = as<Element>(f.project->mVisuals[2].get());

    // A null first means that no wire may be made. Otherwise the end is the latest component that
    // has both the identifier and the terminal: 20 with terminal 1 gives the later lamp, but 20
    // with terminal 4 passes over that lamp, which has two, and gives the junction's node(3).
    struct Case {
        const char* what;
        ConnectorFields saved;
        const Node* first;
        const Node* second;
    };
    const Case cases[] = {
        {"the later of two with the identifier", wire(20, 1, 21, 2), later->node(0), lamp->node(1)},
        {"terminal 4 is only on the earlier one", wire(21, 1, 20, 4), lamp->node(0), junction->node(3)},
        {"a terminal to itself", wire(21, 1, 21, 1), lamp->node(0), lamp->node(0)},
        {"terminal 5 of a two-terminal lamp", wire(21, 5, 20, 1), nullptr, nullptr},
        {"a component no line defines", wire(99, 1, 21, 1), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Wires from earlier cases stay in the project, so the count is taken afresh for each
        // case.
        const std::size_t before = f.project->mVisuals.size();
        MakeElement::makeConnector(*f.project, c.saved);
        if (!c.first) {
            EXPECT_EQ(f.project->mVisuals.size(), before) << c.what;
            continue;
        }
        ASSERT_EQ(f.project->mVisuals.size(), before + 1) << c.what;
        const auto* w = as<Connector>(f.project->mVisuals.back().get());
        EXPECT_EQ(w->node1, c.first) << c.what;
        EXPECT_EQ(w->node2, c.second) << c.what;
    }
}

TEST(MakeElementTest, SavedRouteOffsetsReplaceTheRoutersAfterRouting)
{
    CircuitFixture f;
    MakeElement::makeElement(*f.project, fields("Lamp", 20, 0, 0));
    MakeElement::makeElement(*f.project, fields("Lamp", 21, 600, 300));
    ConnectorFields w = wire(20, 2, 21, 1);
    // Gives -30, -20, -10, 0 and so on up to 70. No two offsets are alike, so a value stored in
    // the wrong member shows.
    for (std::size_t i = 0; i < w.offsets.size(); ++i)
        w.offsets[i] = double(i) * 10 - 30;
    MakeElement::makeConnector(*f.project, w);
    const auto* c = as<Connector>(f.project->mVisuals.back().get());
    ASSERT_NE(c, nullptr);
    // A type other than NONE proves that the router ran, so the saved offsets below were not kept
    // merely because no routing took place.
    EXPECT_NE(c->connectorType, CONNECTOR_TYPE::NONE) << "routed";
    // This order is the order of the saved offsets: A1 to A7 first, then B1 to B4.
    const double got[] = {c->A1, c->A2, c->A3, c->A4, c->A5, c->A6, c->A7, c->B1, c->B2, c->B3, c->B4};
    for (std::size_t i = 0; i < w.offsets.size(); ++i)
        EXPECT_EQ(got[i], w.offsets[i]) << i;
}

TEST(MakeElementTest, AFileMayHoldMoreThanTheEditorLetsAUserAdd)
{
    CircuitFixture f;
    MakeElement::makeElement(*f.project, fields("PowerSupply", 1));
    // The limit is read from a placed component. One is already there and limit + 2 more follow,
    // which gives limit + 3, well past what maxAdd states.
    const std::int64_t limit = f.project->mVisuals.front()->maxAdd;
    for (std::int64_t i = 0; i < limit + 2; ++i)
        MakeElement::makeElement(*f.project, fields("PowerSupply", i + 2));
    EXPECT_EQ(std::int64_t(f.project->mVisuals.size()), limit + 3);
}

} // namespace
