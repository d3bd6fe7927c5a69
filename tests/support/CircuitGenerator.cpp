#include "support/CircuitGenerator.h"

GeneratedCircuit generateRungs(int components)
{
    GeneratedCircuit g;
    g.circuit = std::make_unique<Circuit>();
    Circuit& c = *g.circuit;
    const auto add = [&](const QString& name, const char* className, const QString& tag = {}, int number = 0) {
        Element& e = c.add(name, QString::fromLatin1(className));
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
    while (g.components < components) {
        const int k = ++g.rungs;
        const QString n = QString::number(k);
        if (k % 50 == 0) {
            ++arrows;
            const QString a = QStringLiteral("A") + n, d = QStringLiteral("D") + n;
            add(a, "ArrowSource", QStringLiteral("-REF"), arrows);
            add(d, "ArrowDestination", QStringLiteral("-REF"), arrows);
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
        add(contact, "ContactNO", QStringLiteral("-K"), k);
        add(lamp, "Lamp", QStringLiteral("-H"), k);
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
