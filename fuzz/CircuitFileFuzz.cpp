// libFuzzer target: arbitrary bytes as a stored circuit file, through
// decoding, the check, the reader and the writer (see CircuitFileProperty.h).
// Most random bytes are not base64 of a circuit, so the mutator mostly
// changes the decoded text and stores it again, reaching the reader's checks
// rather than only the decoder's.
#include "support/CircuitFileProperty.h"
#include "support/TempDefaults.h"

#include "platform/Encoding.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Texts are measured with fonts, which need a platform; no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static TempDefaults defaults;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString error = checkCircuitFile(QByteArrayView(data, qsizetype(size)));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        std::abort();
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    const auto decoded = platform::base64Decode(QByteArrayView(data, qsizetype(size)));
    // One change in eight goes to the stored bytes themselves.
    if (!decoded || seed % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // Base64 grows the text by a third.
    const size_t room = maxSize / 4 * 3;
    QByteArray text = *decoded;
    const size_t used = size_t(text.size());
    if (used > room)
        return LLVMFuzzerMutate(data, size, maxSize);
    text.resize(qsizetype(room));
    const size_t changed = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), used, room);
    text.resize(qsizetype(changed));
    const QByteArray stored = platform::base64Encode(text);
    if (size_t(stored.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, stored.constData(), size_t(stored.size()));
    return size_t(stored.size());
}
