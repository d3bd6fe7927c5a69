/*
 * Checks the icon table behind iconCodepoint and knownIconNames against hand-written codepoints,
 * the glyphs of the font iconFont returns, and a codepoint list installed on the system. The tests
 * over the whole table walk knownIconNames and look each name up, so a new icon is covered at
 * once, though the expected count must be raised with it. The last test renders through iconPixmap
 * and reads pixels back. An unknown name gives codepoint 0 and a null pixmap.
 */
#include "platform/Icons.h"

#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace platform;

namespace {

TEST(Icons, AssetNamesMapToLigatureCodepoints)
{
    const struct {
        const char16_t* name;
        char32_t expected;
    } cases[] = {
        {u"ic_play_arrow_24px", 0xe037},
        {u"ic_brightness_3_48px", 0xe3a8},
        {u"ic_unfold_more_black_24dp", 0xe5d7},
        {u"ic_note_add_24px-1", 0xe89c},
        {u"ic_play_arrow", 0},        // a bare ligature is not an asset name
        {u"play_arrow", 0},
        {u"ic_PLAY_ARROW_24px", 0},
        {u"", 0},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(iconCodepoint(name), c.expected) << name.toStdString();
    }
    EXPECT_EQ(knownIconNames().size(), 30);
    EXPECT_EQ(knownIconNames().removeDuplicates(), 0);
}

TEST(Icons, EveryKnownIconIsAGlyphOfTheFont)
{
    const QFont font = iconFont(24);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    // Qt substitutes another family when the requested one is missing; equal names show that the
    // glyph checks below run against the icon font and not a fallback.
    EXPECT_EQ(raw.familyName(), font.family());
    for (const QString& name : knownIconNames()) {
        const char32_t cp = iconCodepoint(name);
        EXPECT_NE(cp, 0u) << name.toStdString();
        EXPECT_TRUE(raw.supportsCharacter(cp)) << name.toStdString();
    }
}

// The ligature inside an asset name: "ic_unfold_more_black_24dp" -> "unfold_more",
// "ic_note_add_24px-1" -> "note_add".
QString ligatureOf(const QString& assetName)
{
    // The lazy group lets "_black" fall to the optional group after it; a greedy one would capture
    // "unfold_more_black". It still grows past inner digits: in "ic_brightness_3_48px" stopping at
    // "brightness" fails because "_3" is not followed by px or dp, so the capture is
    // "brightness_3". A name that does not match gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("^ic_(.+?)(_black)?_\\d+(px|dp)(-\\d+)?$"));
    return pattern.match(assetName).captured(1);
}

TEST(Icons, TableAgreesWithTheFontsCodepointList)
{
    QFile file(QStringLiteral(
        "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "codepoint list not installed";
    // Lines such as:	"play_arrow": e037,
    static const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\":\\s*([0-9a-f]+)"));
    std::map<QString, char32_t> codepoints;
    for (auto it = entry.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        const auto m = it.next();
        codepoints[m.captured(1)] = char32_t(m.captured(2).toUInt(nullptr, 16));
    }
    ASSERT_FALSE(codepoints.empty());
    for (const QString& name : knownIconNames()) {
        const QString ligature = ligatureOf(name);
        ASSERT_FALSE(ligature.isEmpty()) << name.toStdString();
        // Asserted before the lookup, since operator[] would insert a zero for a missing ligature.
        ASSERT_TRUE(codepoints.count(ligature)) << ligature.toStdString();
        EXPECT_EQ(iconCodepoint(name), codepoints[ligature]) << name.toStdString();
    }
}

TEST(Icons, PixmapDrawsTheGlyphInItsColour)
{
    const QPixmap pixmap = iconPixmap(u"ic_stop_24px", 24, Qt::red);
    ASSERT_FALSE(pixmap.isNull());
    // The size is in logical pixels; at a device pixel ratio of 2 the image itself is 48 wide, so
    // the centre below is taken from the image's own size.
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(24, 24));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // "stop" is a filled square in the middle of the icon.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_EQ(centre.alpha(), 255);
    EXPECT_EQ(centre.red(), 255);
    EXPECT_EQ(centre.green(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);

    EXPECT_TRUE(iconPixmap(u"ic_unknown_24px", 24, Qt::red).isNull());
}

} // namespace
