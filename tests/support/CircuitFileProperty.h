#pragma once

#include <QByteArrayView>
#include <QString>

// The property every stored circuit file keeps, whatever its bytes: decoding
// and the check never crash; a text that passes the check loads into a fresh
// project; the text written from it passes the check again, and writing,
// reading and writing again gives the same text. An empty result when it
// holds; else what broke it.
QString checkCircuitFile(QByteArrayView stored);
