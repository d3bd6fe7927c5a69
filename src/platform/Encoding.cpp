/*
 * Turns bytes into base64 text and back, and bytes into QString, with no state shared between
 * calls. Both decoders give nullopt for malformed input instead of a partial or patched result.
 */
#include "platform/Encoding.h"

#include <QStringDecoder>

namespace platform {

namespace {

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/' || c == '=';
}

} // namespace

QByteArray base64Encode(const QByteArray& data)
{
    return data.toBase64(QByteArray::Base64Encoding);
}

std::optional<QByteArray> base64Decode(QByteArrayView text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (isBase64Char(c))
            kept.append(c);
    }
    // Without its padding, "QUI" has three characters and is refused here, while "QUI=" goes on
    // and decodes to "AB".
    if (kept.size() % 4 != 0)
        return std::nullopt;
    const qsizetype firstPad = kept.indexOf('=');
    if (firstPad >= 0) {
        const qsizetype padding = kept.size() - firstPad;
        if (padding > 2)
            return std::nullopt;
        // The count alone would let "QU=I" through: its first '=' is at 2, so padding is 2, but
        // 'I' follows it.
        for (qsizetype i = firstPad; i < kept.size(); ++i) {
            if (kept[i] != '=')
                return std::nullopt;
        }
    }
    const auto result = QByteArray::fromBase64Encoding(
        kept, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded;
}

std::optional<QString> decodeUtf8Strict(QByteArrayView bytes)
{
    // Stateless: an incomplete sequence at the end is an error, not state
    // kept for a next chunk that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Only meaningful after decode(), which puts replacement characters in the text and records
    // the error.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace platform
