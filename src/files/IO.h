#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class MVisual;
class Connector;
class MProject;

// Circuit files: the circuit text (a header line, one line per component or
// free text, one line per wire, fields joined by "@", every line ended by a
// line feed), its storage as base64 of its UTF-8 bytes, and the file store
// (IOStore.h).
namespace IO {

// The record of a component or free text, without its line feed.
QString elementLine(const MVisual& object);
// The record of a wire, without its line feed.
QString connectorLine(const Connector& wire);

// The circuit text: the header, then every object but the wires in list
// order, then the wires in list order.
QString serialize(MProject& project);

// True when every line the reader reads is well-formed. `lines` are the
// pieces of a text cut at every line feed; the piece after the last line feed
// is read only when it is not empty. Changes nothing.
bool validate(const QStringList& lines);

// Reads a circuit into the project: the view and next identifier from the
// header, then every component and free text, then every wire. Places and
// route offsets are truncated toward zero, as the writer writes them. A text
// that does not validate is refused whole (false), and the project is
// unchanged.
bool deserialize(const QStringList& lines, MProject& project);

// The stored form of a circuit text: base64 of its UTF-8 bytes, one line.
QByteArray encode(const QString& text);

// The lines of a stored circuit: characters outside the base64 alphabet are
// skipped, the rest must be whole, correctly padded base64 of UTF-8 text that
// is not empty; the text is then cut at every line feed. Nothing otherwise.
std::optional<QStringList> decode(QByteArrayView stored);

// Whether the bytes of a file are a stored circuit: they decode and every
// line reads. What would need more memory than is left is not.
bool isCircuitFile(QByteArrayView stored);

} // namespace IO
