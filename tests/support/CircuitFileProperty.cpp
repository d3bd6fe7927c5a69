/*
 * Sends stored bytes through decode, check, load and write, then sends the written text round once
 * more. The two written texts are compared with each other, not with the input, which may be laid
 * out differently.
 */
#include "support/CircuitFileProperty.h"

#include "files/IO.h"
#include "model/MProject.h"

#include <memory>

namespace {

// The circuit text of a stored file read into a fresh project, or an empty
// text when the file is refused.
QString reloaded(const QStringList& lines, QString* error)
{
    // A new project for each reading keeps anything from the first out of the second.
    auto project = std::make_unique<MProject>();
    if (!IO::deserialize(lines, *project)) {
        *error = QStringLiteral("a checked text was refused by the reader");
        return {};
    }
    return IO::serialize(*project);
}

} // namespace

QString checkCircuitFile(QByteArrayView stored)
{
    const std::optional<QStringList> lines = IO::decode(stored);
    // Input that fails the check is outside the property, so it counts as holding.
    if (!lines || !IO::validate(*lines))
        return {};
    QString error;
    const QString first = reloaded(*lines, &error);
    // The error text decides, since an empty circuit text alone would not prove a refusal.
    if (!error.isEmpty())
        return error;
    const std::optional<QStringList> again = IO::decode(IO::encode(first));
    if (!again || !IO::validate(*again))
        return QStringLiteral("the written text does not pass the check:\n") + first;
    const QString second = reloaded(*again, &error);
    if (!error.isEmpty())
        return error;
    if (second != first)
        return QStringLiteral("writing is not a fixed point:\n") + first + QStringLiteral("\n---\n") + second;
    return {};
}
