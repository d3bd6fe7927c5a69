/*
 * Feeds hand-made circuit texts to the checker, the reader and the decoder and states which of
 * them are accepted. A good header, component line and wire line serve as templates, and a small
 * helper swaps fields in them, so that a case departs from a good text in the point it names. The
 * table of cases goes through both the check and the reader, which must agree, and the reader gets
 * a project with known contents so that a refusal which changed something would show. Further
 * tests cover the zoom limits, the choice of the next identifier and the base64 layer around the
 * text.
 */
#include "support/Circuit.h"

#include "editor/Manager.h"
#include "files/IO.h"

#include <QStringList>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Twelve fields, counted from 0: the cases below treat field 2 as the next identifier, 3 as the
// zoom, and 5 and 8 as pan values.
const QString kHeader = QStringLiteral("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1");
// A valid component line whose fields the cases below replace one at a time.
const QString kLamp = QStringLiteral("Lamp@20@-H@1@60@90@Hall@0@2@2@2@1@4@1@0");
// Sixteen fields, one more than a component line has. Fields 3 and 4 are the identifiers of the
// two ends, here both the lamp's 20.
const QString kWire = QStringLiteral("Connector@1@2@20@20@0@0@0@0@0@0@0@0@0@0@0");

// The field counts from 0 and must exist in the line, as the index operator does not append. With
// kLamp, 11 and "3" the rotation 1 becomes 3 and the other fourteen fields stay.
QString with(const QString& line, int field, const QString& value)
{
    QStringList f = line.split(QLatin1Char('@'));
    f[field] = value;
    return f.join(QLatin1Char('@'));
}

struct Case {
    const char* rule;
    QString text;
    bool valid;
};

// One text per rule of the check; every text ends with a line feed unless
// the case is about that.
std::vector<Case> cases()
{
    const QString h = kHeader + "\n";
    // Puts the line under the good header, so that the outcome hangs on that line alone.
    auto line = [&](const QString& l) { return h + l + "\n"; };
    auto lamp = [&](int field, const char* value) { return line(with(kLamp, field, value)); };
    auto wire = [&](int field, const char* value) { return line(with(kWire, field, value)); };
    auto header = [&](int field, const char* value) { return with(kHeader, field, value) + "\n"; };
    return {
        {"a well-formed circuit", h + kLamp + "\n" + kWire + "\n", true},
        {"a header of nine fields", "13@0@10@2.0@0.0@0.0@0.0@2.0@0.0\n", true},
        {"a header of eight fields", "13@0@10@2.0@0.0@0.0@0.0@2.0\n", false},
        {"ignored header fields hold anything", header(0, "x"), true},
        {"ignored header fields hold anything, inf too", header(4, "inf"), true},
        {"next identifier not an integer", header(2, "1.0"), false},
        {"zoom with a leading blank", header(3, " 2.0"), false},
        {"zoom with a trailing blank", header(3, "2.0 "), false},
        {"hexadecimal zoom", header(3, "0x1p1"), true},
        {"zoom zero", header(3, "0.0"), false},
        {"zoom negative", header(3, "-2.0"), false},
        {"zoom infinite", header(3, "inf"), false},
        {"zoom not a number", header(3, "nan"), false},
        {"pan infinite", header(5, "inf"), false},
        {"pan not a number", header(8, "nan"), false},
        {"pan with an exponent", header(8, "-1.5e3"), true},
        {"a component line of fourteen fields", line(kLamp.section('@', 0, 13)), false},
        {"extra fields are ignored", line(kLamp + "@extra@9") + kWire + "@x\n", true},
        {"identifier with a plus sign", lamp(1, "+5"), true},
        {"identifier above the 64-bit range", lamp(1, "9223372036854775808"), false},
        {"identifier at the bottom of the 64-bit range", lamp(1, "-9223372036854775808"), true},
        {"identifier ending in a carriage return", lamp(1, "5\r"), false},
        {"last field ending in a carriage return", lamp(14, "0\r"), false},
        {"location with a fraction", lamp(4, "60.5"), true},
        {"location beyond the 64-bit range", lamp(4, "1e19"), false},
        {"location infinite", lamp(5, "inf"), false},
        {"location empty", lamp(5, ""), false},
        {"delay not a number", lamp(8, "nan"), false},
        {"rotation 3", lamp(11, "3"), true},
        {"rotation -1", lamp(11, "-1"), false},
        {"rotation 4", lamp(11, "4"), false},
        {"colour 5", lamp(12, "5"), true},
        {"colour 6", lamp(12, "6"), false},
        {"sensor type not an integer", lamp(13, "a"), false},
        {"ContactNO terminal index 8", line(with(with(kLamp, 0, "ContactNO"), 7, "8")), true},
        {"ContactNO terminal index 9", line(with(with(kLamp, 0, "ContactNO"), 7, "9")), false},
        {"ButtonNO terminal index 9", line(with(with(kLamp, 0, "ButtonNO"), 7, "9")), true},
        {"ButtonNO terminal index 10", line(with(with(kLamp, 0, "ButtonNO"), 7, "10")), false},
        {"ContactDelayOnNO terminal index 1", line(with(with(kLamp, 0, "ContactDelayOnNO"), 7, "1")), false},
        {"CoilK has no table: any terminal index", line(with(with(kLamp, 0, "CoilK"), 7, "99")), true},
        {"unknown class with good fields", line(with(kLamp, 0, "Transformer")), true},
        {"unknown class with a bad integer", line(with(with(kLamp, 0, "Transformer"), 1, "x")), false},
        {"'connector' is judged as a component line", line(with(kWire, 0, "connector")), true},
        {"'connector' with a fraction where a component's terminal index stands",
         line(with(with(kWire, 0, "connector"), 7, "0.5")), false},
        {"a wire of fifteen fields", line(kWire.section('@', 0, 14)), false},
        {"a wire end not an integer", wire(3, "2.0"), false},
        {"a wire offset with a fraction", wire(9, "-12.5"), true},
        {"a wire offset infinite", wire(15, "inf"), false},
        {"an empty line in the middle", h + "\n" + kLamp + "\n", false},
        {"text after the last line feed is read", h + kLamp, true},
        {"a cut-off last line is refused", h + kLamp.left(20), false},
        {"lines ending in carriage return and line feed", kHeader + "\r\n" + kLamp + "\r\n", false},
        {"nothing", "", false},
    };
}

TEST(CircuitCheckTest, EachRuleAndNothingChangedByARefusal)
{
    for (const Case& c : cases()) {
        // A text that ends with a line feed splits into an empty last piece, which is allowed; an
        // empty piece between two lines is not. The empty text gives one empty piece and is
        // refused.
        const QStringList lines = c.text.split(QLatin1Char('\n'));
        EXPECT_EQ(IO::validate(lines), c.valid) << c.rule;

        // Built anew for each case, as an accepted text changes it. The 42 and the view differ
        // from what the header would give, so a read that began before the whole text was checked
        // would leave a trace.
        Circuit circuit("K = CoilK -K 3");
        const QTransform view(0.5, 0, 0, 0.5, 10, 20);
        circuit.project->manager->matrix = view;
        circuit.project->currId = 42;
        EXPECT_EQ(IO::deserialize(lines, *circuit.project), c.valid) << c.rule;
        if (!c.valid) {
            EXPECT_EQ(circuit.project->mVisuals.size(), 1u) << c.rule;
            EXPECT_EQ(circuit.project->currId, 42) << c.rule;
            EXPECT_EQ(circuit.project->manager->matrix, view) << c.rule;
        }
    }
}

TEST(CircuitCheckTest, ZoomOutsideThePinchRangeIsClamped)
{
    struct Zoom {
        const char* field;
        double read;
    };
    // The scale is half the field, then held within 0.1 and 3.5: "3.0" gives 1.5, "20.0" would
    // give 10 and becomes 3.5, "0.02" would give 0.01 and becomes 0.1. 5e-324 is the smallest
    // positive double and its half rounds to 0, yet the file must still open with a usable scale.
    for (const Zoom& z : {Zoom{"0.02", 0.1}, Zoom{"20.0", 3.5}, Zoom{"1e300", 3.5}, Zoom{"4e-320", 0.1}, Zoom{"5e-324", 0.1},
                          Zoom{"3.0", 1.5}}) {
        CircuitFixture f;
        ASSERT_TRUE(IO::deserialize((with(kHeader, 3, z.field) + "\n").split('\n'), *f.project)) << z.field;
        EXPECT_EQ(f.project->manager->matrix, QTransform(z.read, 0, 0, z.read, 0, 0)) << z.field;
    }
}

TEST(CircuitCheckTest, NextIdentifierStaysAboveEveryIdentifierRead)
{
    // The header asks for 12, but the lamps carry 20, 15 and 11, so the next identifier is 20 + 1.
    // The highest comes first, so taking the last one read would fail.
    CircuitFixture f;
    const QString text = with(kHeader, 2, "12") + "\n" + kLamp + "\n" + with(kLamp, 1, "15") + "\n"
        + with(kLamp, 1, "11") + "\n";
    ASSERT_TRUE(IO::deserialize(text.split('\n'), *f.project));
    EXPECT_EQ(f.project->currId, 21);

    CircuitFixture top;
    // One more than the highest 64-bit identifier would overflow, so the next identifier stops at
    // the maximum.
    ASSERT_TRUE(IO::deserialize((kHeader + "\n" + with(kLamp, 1, "9223372036854775807") + "\n").split('\n'), *top.project));
    EXPECT_EQ(top.project->currId, std::numeric_limits<std::int64_t>::max());
}

TEST(CircuitCheckTest, StoredFilesDecodeStrictly)
{
    // The 38 bytes of text make 52 characters, the last of them a padding sign. Without it 51 are
    // left, which is no multiple of four.
    const QByteArray good = IO::encode(kHeader + "\n");
    struct Stored {
        const char* what;
        QByteArray bytes;
        bool decodes;
    };
    const Stored cases[] = {
        {"as written", good, true},
        {"broken into lines and blanks", good.left(8) + "\r\n " + good.mid(8, 12) + "\n\t" + good.mid(20), true},
        {"cut inside a group", good.left(good.size() - 1), false},
        {"padding in the middle", good.left(4) + "==" + good.mid(6), false},
        {"not UTF-8", QByteArray("\xff\xfe\x41", 3).toBase64(), false},
        {"decodes to nothing", "", false},
        {"only characters outside the alphabet", "!!!\n", false},
    };
    for (const Stored& s : cases) {
        const auto lines = IO::decode(s.bytes);
        EXPECT_EQ(lines.has_value(), s.decodes) << s.what;
        if (s.decodes) {
            // The line feed that ends the header comes back as an empty second piece, the form the
            // check and the reader take.
            EXPECT_EQ(*lines, QStringList({kHeader, ""})) << s.what;
        }
    }
}

} // namespace
