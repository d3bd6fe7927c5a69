/*
 * Tests the rules for file names as text and as bytes: which names are acceptable, where an
 * extension starts, and how native bytes travel through a QString. For the last, pathFromNative()
 * and nativePath() must be exact inverses, while displayName() may lose information because it is
 * meant for showing.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNamesTest, NamesThatCouldLeaveTheFolderAreRefused)
{
    struct Case {
        QString name;
        bool acceptable;
    };
    // Dots are refused when they are the whole name, as in "." and "..", so "..plan" passes.
    // Control characters are refused in both ranges, below 0x20 and from 0x7f through the 0x85
    // row, while other non-ASCII text is fine.
    const Case cases[] = {
        {"plan", true},
        {"plan.txt", true},
        {"my circuit (2)", true},
        {"..plan", true},
        {"Schaltplan ä€😀", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/tmp/x", false},
        {"x/", false},
        {QString("a") + QChar(0) + "b", false},
        {"line\nbreak", false},
        {"tab\there", false},
        {QString("del") + QChar(0x7f), false},
        {QString("c1") + QChar(0x85), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isAcceptableFileName(c.name), c.acceptable) << c.name.toStdString();
}

TEST(FileNamesTest, OnlyTheLastExtensionComesOff)
{
    struct Case {
        QString name;
        QString extension;
        QString rest;
    };
    // A dot in first place starts no extension, so ".txt" stays whole. For "plan." the extension
    // is empty yet the dot still comes off, so the two results do not always add up to the
    // original name.
    const Case cases[] = {
        {"plan.txt", "txt", "plan"},
        {"a.b.txt", "txt", "a.b"},
        {"plan.TXT", "TXT", "plan"},
        {"plan", "", "plan"},
        {".txt", "", ".txt"},
        {".notes.txt", "txt", ".notes"},
        {"plan.", "", "plan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::lastExtension(c.name), c.extension) << c.name.toStdString();
        EXPECT_EQ(platform::withoutLastExtension(c.name), c.rest) << c.name.toStdString();
    }
}

// Every byte string is one QString and comes back from it unchanged; UTF-8
// reads as its text, and each byte that is not UTF-8 shows as U+FFFD.
TEST(FileNamesTest, NamesThatAreNotUtf8ComeBackByteForByte)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString shown;
    };
    // U+10080 is the UTF-16 pair D800 DC80, and the bytes ED B2 80 would spell a lone DC80. The
    // first must stay one character and the second must come back as three separate bytes.
    const Case cases[] = {
        {"ASCII", "plan.txt", "plan.txt"},
        {"two-byte UTF-8", "caf\xc3\xa9.txt", QStringLiteral("caf\u00e9.txt")},
        {"beyond U+FFFF", "\xf0\x9f\x98\x80", QString::fromUcs4(U"\U0001F600")},
        {"a pair whose low half looks like a byte", "\xf0\x90\x82\x80", QString::fromUcs4(U"\U00010080")},
        {"Latin-1", "caf\xe9.txt", QStringLiteral("caf\ufffd.txt")},
        {"a sequence cut short", "a\xc3", QStringLiteral("a\ufffd")},
        {"an overlong slash", "\xc0\xaf", QStringLiteral("\ufffd\ufffd")},
        {"an encoded surrogate", "\xed\xb2\x80", QStringLiteral("\ufffd\ufffd\ufffd")},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", QStringLiteral("\ufffd\ufffd\ufffd\ufffd")},
        {"a stray continuation byte", "\x80x\xff", QStringLiteral("\ufffdx\ufffd")},
    };
    for (const Case& c : cases) {
        const QString path = platform::pathFromNative(c.bytes);
        EXPECT_EQ(platform::nativePath(path), c.bytes) << c.what;
        EXPECT_EQ(platform::displayName(path), c.shown) << c.what;
        // A replacement character in the expected text marks the rows with invalid bytes; for
        // those the path itself is not compared with what is shown.
        if (!c.shown.contains(QChar::ReplacementCharacter)) {
            EXPECT_EQ(path, c.shown) << c.what << ": UTF-8 is its plain text";
        }
    }
    // Both names display as "caf" followed by U+FFFD, so two different files would become one if
    // the path were built from the display text.
    EXPECT_NE(platform::pathFromNative("caf\xe9"), platform::pathFromNative("caf\xe8")) << "one QString per byte string";
}

} // namespace
