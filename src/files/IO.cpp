#include "files/IO.h"

#include "components/Catalogue.h"
#include "editor/MCommands.h"
#include "editor/Manager.h"
#include "files/MakeElement.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "platform/Encoding.h"
#include "platform/Numbers.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace IO {

namespace {

const QLatin1String kConnector("Connector");

// The format has no escape: an "@" or a line feed inside a text would shift
// or split its line, and the file would not read back. They become blanks.
QString savedText(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c == QLatin1Char('@') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return out;
}

using Fields = QList<QStringView>;

Fields splitFields(QStringView line) { return line.split(u'@'); }

// A float that the writer writes as an integer (location, delays, route
// offsets): finite and within the 64-bit range.
std::optional<double> parseWholeRange(QStringView s)
{
    const std::optional<double> v = platform::parseDouble(s);
    if (!v || !platform::fitsWholeRange(*v))
        return std::nullopt;
    return v;
}

// A place or a route offset, read as the writer writes it: truncated toward
// zero. A wire's route is derived from its ends' places and its offsets, and
// the derived offsets are written too; from a fraction the writer drops they
// would come out otherwise on the next reading, and a circuit read and
// written again would not give the same text.
std::optional<double> parseTruncated(QStringView s)
{
    const std::optional<double> v = parseWholeRange(s);
    if (!v)
        return std::nullopt;
    return std::trunc(*v);
}

struct Header {
    std::int64_t currId = 0;
    double zoom = 1;
    double tx = 0, ty = 0;
};

std::optional<Header> parseHeader(QStringView line)
{
    const Fields f = splitFields(line);
    if (f.size() < 9)
        return std::nullopt;
    const auto currId = platform::parseInt(f[2]);
    const auto scale = platform::parseDouble(f[3]);
    const auto tx = platform::parseDouble(f[5]);
    const auto ty = platform::parseDouble(f[8]);
    if (!currId || !scale || !tx || !ty)
        return std::nullopt;
    // A view that is not finite or does not magnify cannot be shown or left.
    // The sign is judged before halving: half the smallest positive scale is
    // 0, and is still a view to clamp.
    if (!std::isfinite(*scale) || !(*scale > 0) || !std::isfinite(*tx) || !std::isfinite(*ty))
        return std::nullopt;
    return Header{*currId, std::clamp(*scale / 2, Manager::minZoom, Manager::maxZoom), *tx, *ty};
}

std::optional<MakeElement::ElementFields> parseElement(const Fields& f)
{
    if (f.size() < 15)
        return std::nullopt;
    MakeElement::ElementFields e;
    e.className = f[0].toString();
    const auto iD = platform::parseInt(f[1]);
    const auto x = parseTruncated(f[4]);
    const auto y = parseTruncated(f[5]);
    const auto terminalIndex = platform::parseInt(f[7]);
    const auto delay = parseWholeRange(f[8]);
    const auto delayOn = parseWholeRange(f[9]);
    const auto delayOff = parseWholeRange(f[10]);
    const auto rotation = platform::parseInt(f[11]);
    const auto color = platform::parseInt(f[12]);
    const auto sensorType = platform::parseInt(f[13]);
    const auto index7 = platform::parseInt(f[14]);
    if (!iD || !x || !y || !terminalIndex || !delay || !delayOn || !delayOff || !rotation || !color || !sensorType
        || !index7)
        return std::nullopt;
    if (*rotation < 0 || *rotation > 3 || *color < 0 || *color > 5)
        return std::nullopt;
    // The index picks a column of the class's terminal-number table.
    const int columns = Catalogue::terminalColumns(e.className);
    if (columns > 0 && (*terminalIndex < 0 || *terminalIndex >= columns))
        return std::nullopt;
    e.iD = *iD;
    e.tag = f[2].toString();
    e.number = f[3].toString();
    e.x = *x;
    e.y = *y;
    e.comment = f[6].toString();
    e.terminalIndex = *terminalIndex;
    e.delay = *delay;
    e.delayOn = *delayOn;
    e.delayOff = *delayOff;
    e.rotation = *rotation;
    e.color = *color;
    e.sensorType = *sensorType;
    e.index7 = *index7;
    return e;
}

std::optional<MakeElement::ConnectorFields> parseConnector(const Fields& f)
{
    if (f.size() < 16)
        return std::nullopt;
    MakeElement::ConnectorFields w;
    std::int64_t* ids[] = {&w.node1, &w.node2, &w.element1, &w.element2};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = platform::parseInt(f[qsizetype(i) + 1]);
        if (!v)
            return std::nullopt;
        *ids[i] = *v;
    }
    for (std::size_t i = 0; i < w.offsets.size(); ++i) {
        const auto v = parseTruncated(f[qsizetype(i) + 5]);
        if (!v)
            return std::nullopt;
        w.offsets[i] = *v;
    }
    return w;
}

struct Circuit {
    Header header;
    std::vector<MakeElement::ElementFields> elements;
    std::vector<MakeElement::ConnectorFields> wires;
};

// The whole text read into values, or nothing when any piece is malformed.
std::optional<Circuit> parse(const QStringList& lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    const auto header = parseHeader(lines.front());
    if (!header)
        return std::nullopt;
    Circuit c{*header, {}, {}};
    // A last line without its line feed is read like the others: a cut-off
    // line is then refused by its check instead of vanishing unnoticed.
    qsizetype end = lines.size();
    if (end > 1 && lines.back().isEmpty())
        --end;
    for (qsizetype i = 1; i < end; ++i) {
        const Fields f = splitFields(lines[i]);
        if (f.front() == kConnector) {
            auto w = parseConnector(f);
            if (!w)
                return std::nullopt;
            c.wires.push_back(*w);
        } else {
            auto e = parseElement(f);
            if (!e)
                return std::nullopt;
            c.elements.push_back(std::move(*e));
        }
    }
    return c;
}

// Every identifier a later component takes must be new, or a wire saved to
// it would attach to the wrong component on the next reading. Above a
// component at the top of the range there is none: the next identifier stays
// at the top, where adding refuses.
void keepIdentifiersUnique(MProject& project)
{
    std::int64_t next = project.currId;
    for (const auto& v : project.mVisuals) {
        if (is<Connector>(v.get()))
            continue;
        if (v->iD == std::numeric_limits<std::int64_t>::max())
            next = v->iD;
        else
            next = std::max(next, v->iD + 1);
    }
    project.currId = next;
}

} // namespace

QString elementLine(const MVisual& v)
{
    using platform::formatTruncated;
    const QStringList fields = {
        v.className,
        QString::number(v.iD),
        savedText(v.tag),
        savedText(v.number),
        formatTruncated(v.location().x()),
        formatTruncated(v.location().y()),
        savedText(v.comment),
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

QString serialize(MProject& project)
{
    QString text = project.headerLine();
    for (const bool wires : {false, true}) {
        for (const auto& v : project.mVisuals) {
            if (is<Connector>(v.get()) != wires)
                continue;
            text += v->toSaveLine();
            text += QLatin1Char('\n');
        }
    }
    return text;
}

bool validate(const QStringList& lines) { return parse(lines).has_value(); }

bool deserialize(const QStringList& lines, MProject& project)
{
    const std::optional<Circuit> circuit = parse(lines);
    if (!circuit)
        return false;
    const Header& h = circuit->header;
    project.currId = h.currId;
    // Set directly: the canvas may already have a size, and a zoom about its
    // centre would move the saved pan.
    if (project.manager)
        project.manager->matrix = QTransform(h.zoom, 0, 0, h.zoom, h.tx, h.ty);

    // Coils would derive the contact types once each; loading only appends,
    // so deriving them once at the end gives the same types.
    project.isReading = true;
    for (const MakeElement::ElementFields& e : circuit->elements)
        MakeElement::makeElement(project, e);
    const MakeElement::Terminals terminals(project);
    for (const MakeElement::ConnectorFields& w : circuit->wires)
        MakeElement::makeConnector(project, w, terminals);
    project.isReading = false;

    keepIdentifiersUnique(project);
    if (project.mCommands)
        project.mCommands->updateContactTypes();
    project.requestRedraw();
    return true;
}

QByteArray encode(const QString& text) { return platform::base64Encode(text.toUtf8()); }

std::optional<QStringList> decode(QByteArrayView stored)
{
    const std::optional<QByteArray> bytes = platform::base64Decode(stored);
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> text = platform::decodeUtf8Strict(*bytes);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text->split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

bool isCircuitFile(QByteArrayView stored)
{
    try {
        const std::optional<QStringList> lines = decode(stored);
        return lines && validate(*lines);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace IO
