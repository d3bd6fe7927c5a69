/*
 * Builds large circuits by loading components straight into the project, without the editor's
 * limits, and wiring their terminals. The generators count what they add as they go, so the totals
 * in the result match the circuit. setLongestTexts can then be run on any circuit to fill its
 * components' texts.
 */
#include "support/CircuitGenerator.h"

#include "components/Catalogue.h"
#include "components/PowerSupply.h"
#include "simulation/MLoad.h"

#include <QString>

GeneratedCircuit generateRungs(int components)
{
    GeneratedCircuit g;
    g.circuit = std::make_unique<Circuit>();
    Circuit& c = *g.circuit;
    // Loading gives no automatic number, so tagged components get theirs here; junctions and
    // supplies keep what they were created with.
    const auto add = [&](const QString& name, const char* className, const QString& tag = {}, int number = 0) {
        Element& e = c.load(name, QString::fromLatin1(className));
        if (!tag.isEmpty()) {
            e.setTag(tag);
            e.setNumber(QString::number(number));
        }
        ++g.components;
    };
    const auto wire = [&](const QString& a, int i, const QString& b, int j) {
        c.wire(a, i, b, j);
        ++g.wires;
    };

    add(QStringLiteral("L1"), "SourceL1");
    add(QStringLiteral("N"), "SourceN");
    QString railL1 = QStringLiteral("L1"); // the rail's open end: terminal 1 of L1, then 2 of a junction
    int railL1End = 1;
    QString railN = QStringLiteral("N");
    int railNEnd = 1;
    int arrows = 0;
    // The count is tested only between rungs, so the total can overshoot. Asking for 10 starts
    // from the 2 supplies, goes to 8 and ends at 14.
    while (g.components < components) {
        const int k = ++g.rungs;
        const QString n = QString::number(k);
        if (k % 50 == 0) {
            ++arrows;
            const QString a = QStringLiteral("A") + n, d = QStringLiteral("D") + n;
            add(a, "ArrowSource", QStringLiteral("-REF"), arrows);
            add(d, "ArrowDestination", QStringLiteral("-REF"), arrows);
            // No wire joins the two arrows; they share only their tag and number. The rail goes on
            // from the destination arrow.
            wire(railL1, railL1End, a, 1);
            railL1 = d;
            railL1End = 1;
        }
        const QString pl = QStringLiteral("PL") + n, pn = QStringLiteral("PN") + n;
        const QString s = QStringLiteral("S") + n, coil = QStringLiteral("K") + n;
        const QString contact = QStringLiteral("C") + n, lamp = QStringLiteral("H") + n;
        add(pl, "Junction4");
        add(pn, "Junction4");
        add(s, "ButtonNO", QStringLiteral("-S"), k);
        add(coil, "CoilK", QStringLiteral("-K"), k);
        // The same tag and number as the coil is what ties this contact to it.
        add(contact, "ContactNO", QStringLiteral("-K"), k);
        add(lamp, "Lamp", QStringLiteral("-H"), k);
        // On each junction, terminals 1 and 2 carry the rail, while 3 feeds the button and coil
        // branch and 4 the contact and lamp branch.
        wire(railL1, railL1End, pl, 1);
        wire(railN, railNEnd, pn, 1);
        railL1 = pl;
        railL1End = 2;
        railN = pn;
        railNEnd = 2;
        wire(pl, 3, s, 1);
        wire(s, 2, coil, 1);
        wire(coil, 2, pn, 3);
        wire(pl, 4, contact, 1);
        wire(contact, 2, lamp, 1);
        wire(lamp, 2, pn, 4);
    }
    return g;
}

GeneratedCircuit generateEveryClassAtLimit()
{
    GeneratedCircuit g;
    g.circuit = std::make_unique<Circuit>();
    Circuit& c = *g.circuit;
    std::vector<Element*> placed;
    for (const QString& className : Catalogue::classNames()) {
        // A throwaway instance, never added to the project, is made just to read the limit.
        const std::int64_t limit = Catalogue::create(className, c.project.get(), 0, 0)->maxAdd;
        for (std::int64_t i = 1; i <= limit; ++i) {
            Element& e = c.load(className + QLatin1Char(':') + QString::number(i), className);
            if (e.isMultiTags)
                e.setNumber(QString::number(i));
            placed.push_back(&e);
            ++g.components;
        }
    }
    Node& l1 = c.terminal(QStringLiteral("SourceL1:1"), 1);
    Node& n = c.terminal(QStringLiteral("SourceN:1"), 1);
    for (Element* e : placed) {
        // Supplies and generators are left out, so that their own potentials are not tied to L1.
        if (e->kinds & (Kind::SOURCE | Kind::GENERATOR))
            continue;
        c.wire(&l1, e->node(0));
        ++g.wires;
        // Nodes count from 0 here, so node(1) is the second terminal and node(2) the third. Other
        // components get only the L1 wire.
        Node* neutral = is<MLoad>(e) ? e->node(1) : is<PowerSupply>(e) ? e->node(2) : nullptr;
        if (neutral) {
            c.wire(&n, neutral);
            ++g.wires;
        }
    }
    return g;
}

namespace {

QString longestComment(int characters)
{
    QString comment;
    for (int i = 0; i < characters; ++i) {
        // Spreads the units evenly, the first characters taking the remainder: 10 units over 4
        // characters would give 3, 3, 2 and 2. Each character is one letter followed by combining
        // accents. With no characters the loop, and so the division, is never reached.
        const int units = MVisual::maxCommentUnits / characters + (i < MVisual::maxCommentUnits % characters ? 1 : 0);
        comment += QLatin1Char('W') + QString(units - 1, QChar(0x0301));
    }
    return comment;
}

} // namespace

bool setLongestTexts(Circuit& c)
{
    const QString tag(MVisual::maxTagUnits, QLatin1Char('W'));
    const QString number(MVisual::maxTagUnits, QLatin1Char('8'));
    for (const auto& v : c.project->mVisuals) {
        // The project's list also holds wires, which are skipped.
        if (!is<Element>(v.get()))
            continue;
        const QString comment = longestComment(static_cast<int>(v->maxComment));
        v->setTag(tag);
        v->setNumber(number);
        v->setComment(comment);
        // Reading the texts back shows whether a setter cut one. The first cut ends the run,
        // leaving later components as they were.
        if (v->tag != tag || v->number != number || v->comment != comment)
            return false;
    }
    return true;
}
