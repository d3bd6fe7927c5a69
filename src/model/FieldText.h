#pragma once

#include <QString>

// A text of an object (tag, number, comment, free text) is stored as one
// field of a line of the circuit file, which has no escapes: a field
// separator '@' or a line break inside it would split the line and make the
// whole file unreadable. This gives the text with each of them replaced by a
// space.
QString toFieldText(const QString& s);
