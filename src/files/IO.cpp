#include "files/IO.h"

#include "model/Connector.h"
#include "model/Element.h"
#include "platform/Numbers.h"

#include <QStringList>

namespace IO {

QString elementLine(const MVisual& v)
{
    using platform::formatTruncated;
    const QStringList fields = {
        v.className,
        QString::number(v.iD),
        v.tag,
        v.number,
        formatTruncated(v.location().x()),
        formatTruncated(v.location().y()),
        v.comment,
        QString::number(v.index0Terminals),
        formatTruncated(v.index1Delay),
        formatTruncated(v.index2DelayOn),
        formatTruncated(v.index3DelayOff),
        QString::number(v.index4Rotation),
        QString::number(v.index5Color),
        QString::number(v.index6SensorType),
        QString::number(v.index7),
    };
    return fields.join(QLatin1Char('@'));
}

QString connectorLine(const Connector& w)
{
    using platform::formatTruncated;
    auto ownerId = [](const Node* n) -> std::int64_t { return n && n->element ? n->element->iD : 0; };
    const QStringList fields = {
        w.className,
        QString::number(w.node1 ? w.node1->iD : 0),
        QString::number(w.node2 ? w.node2->iD : 0),
        QString::number(ownerId(w.node1)),
        QString::number(ownerId(w.node2)),
        formatTruncated(w.A1),
        formatTruncated(w.A2),
        formatTruncated(w.A3),
        formatTruncated(w.A4),
        formatTruncated(w.A5),
        formatTruncated(w.A6),
        formatTruncated(w.A7),
        formatTruncated(w.B1),
        formatTruncated(w.B2),
        formatTruncated(w.B3),
        formatTruncated(w.B4),
    };
    return fields.join(QLatin1Char('@'));
}

}
