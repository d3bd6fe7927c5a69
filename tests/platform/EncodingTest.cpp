/*
 * Runs tables of inputs through the Base64 and UTF-8 conversions and compares each result with a
 * fixed answer. Both decoders return an optional, so refused input (nullopt) stays distinct from
 * input that decodes to nothing.
 */
#include "platform/Encoding.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Encoding, Base64EncodeIsStandardPaddedOneLine)
{
    const struct {
        QByteArray data;
        QByteArray expected;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"\xfb\xff", "+/8="},
        {QByteArray(100, 'x'), QByteArray(100, 'x').toBase64()},
    };
    for (const auto& c : cases) {
        const QByteArray encoded = base64Encode(c.data);
        EXPECT_EQ(encoded, c.expected);
        // The 100-byte row encodes to 136 characters, long enough to show a break if lines were
        // wrapped at 76.
        EXPECT_FALSE(encoded.contains('\n'));
    }
}

TEST(Encoding, Base64Decode)
{
    const struct {
        const char* name;
        QByteArray text;
        // Skipped characters do not count towards a group: "Zm9v Y" leaves five usable characters,
        // one into a second group, and is refused. Empty input, or input that is all skipped, is a
        // valid empty result.
        std::optional<QByteArray> expected;
    } cases[] = {
        {"empty", "", QByteArray()},
        {"one group", "Zm9v", QByteArray("foo")},
        {"two pads", "Zg==", QByteArray("f")},
        {"one pad", "Zm8=", QByteArray("fo")},
        {"line breaks and spaces skipped", "Zm9v\nYm Fy\r\n", QByteArray("foobar")},
        {"foreign characters skipped", "Zm*9v-Y.m!Fy", QByteArray("foobar")},
        {"only foreign characters", " \n\t", QByteArray()},
        {"missing padding", "Zg", std::nullopt},
        {"truncated group", "Zm9vYm", std::nullopt},
        {"truncated after skipping", "Zm9v Y", std::nullopt},
        {"padding inside", "Zg==Zm9v", std::nullopt},
        {"pad in the middle of a group", "Z=9v", std::nullopt},
        {"three pads", "Z===", std::nullopt},
        {"only pads", "====", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base64Decode(c.text), c.expected) << c.name;
}

TEST(Encoding, Base64RoundTripsEveryByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Lengths 256 down to 252 cover each remainder by three: 256 ends in two pads, 255 in none and
    // 254 in one.
    for (int n = 0; n <= 4; ++n) {
        const QByteArray data = all.left(all.size() - n);
        EXPECT_EQ(base64Decode(base64Encode(data)), data);
    }
}

TEST(Encoding, DecodeUtf8Strict)
{
    const struct {
        const char* name;
        // Some literals are split after a hex escape, because a following hex digit such as the b
        // in "a\x80" "b" would be read as part of the escape.
        QByteArray bytes;
        // One bad sequence refuses the whole input; nothing is replaced by U+FFFD and no valid
        // prefix is returned.
        std::optional<QString> expected;
    } cases[] = {
        {"empty", "", QString()},
        {"ascii", "plan@1\n", QStringLiteral("plan@1\n")},
        {"two-byte", "\xc3\xa9", QString::fromUtf16(u"\u00e9")},
        {"four-byte", "\xf0\x9f\x98\x80", QString::fromUtf16(u"\U0001F600")},
        {"BOM dropped", "\xef\xbb\xbf" "abc", QStringLiteral("abc")},
        {"lone continuation byte", "a\x80" "b", std::nullopt},
        {"Latin-1 byte", "caf\xe9", std::nullopt},
        {"truncated at the end", "ab\xe2\x82", std::nullopt},
        {"overlong slash", "\xc0\xaf", std::nullopt},
        {"encoded surrogate", "\xed\xa0\x80", std::nullopt},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8Strict(c.bytes), c.expected) << c.name;
}

} // namespace
