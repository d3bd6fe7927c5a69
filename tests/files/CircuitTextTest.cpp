/*
 * Pins down the text that a project is written as, and that reading this text gives the same
 * project again. Projects come from a short circuit notation, from placed components or from
 * hand-written lines, and go through the writer, the reader and the base64 step in varying
 * combinations. Many checks compare a second writing with the first, because a value that is lost
 * or shifted on the way would change the text. Others pick single fields out of a component's line
 * to fix how numbers are rounded and how separators inside user text are replaced.
 */
#include "support/Circuit.h"

#include "components/BaseText.h"
#include "components/Catalogue.h"
#include "components/Contacts.h"
#include "components/TimerCoils.h"
#include "editor/Manager.h"
#include "files/IO.h"
#include "model/Connector.h"
#include "support/CircuitFileProperty.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QStringList pieces(const QString& text) { return text.split(QLatin1Char('\n')); }

// Asks for the fields by number, counted from 0, and joins them with blanks. A number past the end
// gives an empty string instead of stopping the test, so a line that is too short shows up as a
// failed comparison.
QString fieldsOf(const QString& line, std::initializer_list<int> which)
{
    const QStringList f = line.split(QLatin1Char('@'));
    QStringList out;
    for (int i : which)
        out << f.value(i);
    return out.join(QLatin1Char(' '));
}

TEST(CircuitTextTest, EmptyCircuitIsOneHeaderLineAndItsBase64)
{
    CircuitFixture f;
    const QString text = IO::serialize(*f.project);
    EXPECT_EQ(text, "13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n");
    EXPECT_EQ(IO::encode(text), "MTNAMEAxMEAyLjBAMC4wQDAuMEAwLjBAMi4wQDAuMEAwQDBAMQo=");
}

TEST(CircuitTextTest, WholeNumbersAreWrittenTruncatedTowardZero)
{
    CircuitFixture f;
    auto timer = f.place<CoilDelayOn>(30.0, 60.0);
    timer->setDelay(2.0);
    timer->setDelayOn(2.0);
    timer->setDelayOff(2.0);
    EXPECT_EQ(fieldsOf(IO::elementLine(*timer), {4, 5, 8, 9, 10}), "30 60 2 2 2");

    struct Case {
        double x, y;
        const char* written;
    };
    // The fraction is cut, not rounded: 2.9 gives 2 and -2.9 gives -2. -0.5 must become "0"
    // without a minus sign, and a large value must keep all its digits instead of turning to an
    // exponent.
    for (const Case& c : {Case{2.9, -2.9, "2 -2"}, Case{-0.5, 0.5, "0 0"}, Case{-30.0, 1e15 + 0.5, "-30 1000000000000000"}}) {
        auto text = f.adopt(BaseText::create(f.project.get(), 0, 0));
        text->setLocation(c.x, c.y);
        EXPECT_EQ(fieldsOf(IO::elementLine(*text), {4, 5}), c.written) << c.x << ", " << c.y;
    }
}

TEST(CircuitTextTest, WiresComeAfterEveryComponent)
{
    Circuit c(R"(
        L1 = SourceL1
        H1 = Lamp
        L1.1 - H1.1
        N = SourceN
    )");
    // The wire sent to the front of the list: [wire, N, L1, H1].
    std::rotate(c.project->mVisuals.begin(), c.project->mVisuals.begin() + 2, c.project->mVisuals.end());
    // Six pieces: the header, three components, the wire, and the empty piece after the last line
    // feed. The components keep their order in the list, while the wire moves from the front to
    // the end and names its ends by their identifiers, 10 and 11.
    const QStringList lines = pieces(IO::serialize(*c.project));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("SourceN@12@"));
    EXPECT_TRUE(lines[2].startsWith("SourceL1@10@"));
    EXPECT_TRUE(lines[3].startsWith("Lamp@11@"));
    EXPECT_TRUE(lines[4].startsWith("Connector@1@1@10@11@"));
    EXPECT_EQ(lines[5], "");
}

TEST(CircuitTextTest, AtSignsAndLineFeedsNeverReachALine)
{
    // Both characters separate parts of the file, so inside a tag, number or comment each is
    // replaced by a blank. A carriage return separates nothing and is kept.
    CircuitFixture f;
    auto contact = f.place<ContactNO>();
    contact->setTag("-K@1");
    contact->setNumber("2\n3");
    contact->setComment("a@b\nc\rd");
    auto text = f.adopt(BaseText::create(f.project.get(), 0, 0));
    text->setComment("line one\nline@two");

    const QString saved = IO::serialize(*f.project);
    const QStringList lines = pieces(saved);
    // Header, contact, text and the empty last piece: a line feed that got through would add a
    // fifth.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(fieldsOf(lines[1], {2, 3, 6}), "-K 1 2 3 a b c\rd");
    EXPECT_EQ(fieldsOf(lines[2], {6}), "line one line two");

    CircuitFixture g;
    ASSERT_TRUE(IO::deserialize(lines, *g.project));
    EXPECT_EQ(IO::serialize(*g.project), saved);
}

// A circuit of many kinds, saved and read back: the second writing is the
// first, and the view and next identifier come back exactly.
TEST(CircuitTextTest, ReadingWhatWasWrittenIsAFixedPoint)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNO -S 1
        K1 = CoilDelayOn -KT 1
        C1 = ContactNO -KT 1
        H1 = Lamp -H 1
        L1.1 - S1.1
        S1.2 - K1.1
        K1.2 - N.1
        L1.1 - C1.1
        C1.2 - H1.1
        H1.2 - N.1
    )");
    c["C1"].setRotationIndex(1);
    c["C1"].setTerminalIndex(2);
    c["H1"].index5Color = 3;
    c["K1"].setDelay(7);
    c["S1"].setComment(QStringLiteral("Start ▶ ü"));
    auto text = c.adopt(BaseText::create(c.project.get(), 300, 30));
    text->setComment("Motor control");
    text->setNumber("40");
    text->setRotationIndex(1);
    c.project->manager->matrix = QTransform(1.7, 0, 0, 1.7, 123, -45);
    // Above the identifiers in the circuit, so that the reader takes the header's number instead
    // of raising it to one past the highest it has read.
    c.project->currId = 77;

    const QString saved = IO::serialize(*c.project);
    CircuitFixture g;
    g.project->manager->viewSize = QSizeF(800, 600); // a laid-out canvas must not shift the pan
    ASSERT_TRUE(IO::deserialize(pieces(saved), *g.project));
    EXPECT_EQ(g.project->manager->matrix, QTransform(1.7, 0, 0, 1.7, 123, -45));
    EXPECT_EQ(g.project->currId, 77);
    EXPECT_EQ(IO::serialize(*g.project), saved);
    EXPECT_EQ(g.project->mVisuals.size(), c.project->mVisuals.size());
}

// Ends with its line feed, so component lines can be appended directly.
const QString kHeader = QStringLiteral("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n");

// A hand-made file may hold fractions where the writer writes whole numbers.
// A wire's route is derived from its ends' places and its offsets, and the
// derived offsets are written too: read as they stand, the fractions would
// give a route that the written text, without them, does not give again.
TEST(CircuitTextTest, FractionsTheWriterDropsAreDroppedOnReading)
{
    const QString lamps = QStringLiteral("Lamp@20@-H@1@0@0@@0@2@2@2@0@4@1@0\nLamp@21@-H@2@600@0@@0@2@2@2@0@4@1@0\n");
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"route offsets that others are derived from",
         kHeader + lamps + "Connector@2@1@20@21@0@0@0@0@0@0@0@-0.5@3.4@30.7@0\n"},
        {"places of components",
         kHeader + "Lamp@20@-H@1@-0.5@-60.5@@0@2@2@2@1@4@1@0\nLamp@21@-H@2@120@120@@0@2@2@2@1@4@1@0\n"
             + "Connector@1@2@20@21@0@0@0@0@0@0@0@0@0@0@0\n"},
    };
    for (const Case& c : cases) {
        // An empty result means that the file keeps the reader's property; otherwise the text is
        // printed with the failure.
        EXPECT_EQ(checkCircuitFile(IO::encode(c.text)).toStdString(), "") << c.what;

        CircuitFixture f;
        ASSERT_TRUE(IO::deserialize(pieces(c.text), *f.project)) << c.what;
        for (const auto& v : f.project->mVisuals) {
            // Null for a component that is no wire. Its offsets then count as 0, which is a whole
            // number and passes.
            const auto* w = as<Connector>(v.get());
            const QPointF at = v->location();
            const double values[] = {at.x(), at.y(), w ? w->B1 : 0, w ? w->B2 : 0, w ? w->B3 : 0};
            // A number is whole when cutting its fraction changes nothing. The place -60.5 has to
            // arrive as -60 to pass here.
            for (const double value : values)
                EXPECT_EQ(value, std::trunc(value)) << c.what;
        }
    }
}

// Delays are read as they stand, below zero and beyond a day too.
TEST(CircuitTextTest, DelaysAreReadAsTheyStand)
{
    struct Case {
        const char* field;
        double read;
        const char* written;
    };
    // 9e18 still fits a signed 64-bit integer, which ends near 9.22e18, so it can be written out
    // in full. 2.5 shows the two sides apart: the project holds the fraction, and the written line
    // drops it.
    for (const Case& c : {Case{"-5", -5, "-5"}, Case{"9e18", 9e18, "9000000000000000000"}, Case{"86401", 86401, "86401"},
                          Case{"2.5", 2.5, "2"}}) {
        CircuitFixture f;
        // The same value goes into fields 8, 9 and 10, so that mixing up the three delays is not
        // what a failure here is about.
        const QString delays = QStringList(3, QString::fromLatin1(c.field)).join('@');
        const QString text = kHeader + "CoilDelayOnOff@20@-KT@1@0@0@@0@" + delays + "@0@0@1@0\n";
        ASSERT_TRUE(IO::deserialize(pieces(text), *f.project)) << c.field;
        const MVisual& timer = *f.project->mVisuals.front();
        EXPECT_EQ(timer.index1Delay, c.read) << c.field;
        EXPECT_EQ(timer.index2DelayOn, c.read) << c.field;
        EXPECT_EQ(timer.index3DelayOff, c.read) << c.field;
        EXPECT_EQ(fieldsOf(IO::elementLine(timer), {8, 9, 10}), QStringList(3, QString::fromLatin1(c.written)).join(' '))
            << c.field;
    }
}

TEST(CircuitTextTest, StoredFormIsOneBase64LineOfUtf8)
{
    // Letters and a sign outside ASCII, which take two or three bytes each in UTF-8; another
    // encoding would give other bytes.
    const QString text = QStringLiteral("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\nBaseText@10@@30@0@0@Grüße ⚡@0@2@2@2@0@0@1@0\n");
    const QByteArray stored = IO::encode(text);
    EXPECT_FALSE(stored.contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(stored), text.toUtf8());
    EXPECT_EQ(IO::decode(stored), pieces(text));
}

} // namespace
