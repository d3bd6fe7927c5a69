// Frames of a generated circuit whose components all carry the longest tag,
// number and comment they store (comments of letters with stacked
// accents), drawn with the glyphs and strokes the texts keep, against the
// same frames drawn afresh: in both themes, editing and simulating, at
// zooms from the smallest the pinch allows to close in.

#include "render/RenderFixtures.h"
#include "support/CircuitGenerator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LongTextCase {
    THEME theme;
    bool simulating;
};

class LongTextFrameTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextFrameTest, KeptTextsDrawTheSamePicture)
{
    const LongTextCase c = GetParam();
    GeneratedCircuit g = generateRungs(120);
    Circuit& circuit = *g.circuit;
    MColors::resetColors();
    MColors::loadColors();
    circuit.project->mGraphics->setTheme(c.theme);
    circuit.project->isTerminalsVisible = true;
    if (c.simulating) {
        circuit.start();
        for (int k = 1; k <= g.rungs; k += 2)
            circuit[QStringLiteral("S") + QString::number(k)].setOn(true);
        circuit.tick(3);
        ASSERT_TRUE(circuit.isSimulating());
    }
    ASSERT_TRUE(setLongestTexts(circuit));

    const std::string name = std::string("long-texts-") + (c.theme == THEME::DARK ? "dark" : "light")
                             + (c.simulating ? "-live" : "-edit");
    const struct {
        double zoom;
        QPointF origin;
    } views[] = {{0.1, {-200, -100}}, {0.43, {-120.25, -80.5}}, {1, {-100, 0}}, {1.9, {300.5, 190}}};
    for (const auto& v : views)
        EXPECT_TRUE(drawsAsAfresh(*circuit.project, v.zoom, v.origin, QSize(1000, 700),
                                  name + "-zoom" + std::to_string(v.zoom)));
}

INSTANTIATE_TEST_SUITE_P(Frames, LongTextFrameTest,
                         ::testing::Values(LongTextCase{THEME::DARK, false}, LongTextCase{THEME::DARK, true},
                                           LongTextCase{THEME::LIGHT, false}, LongTextCase{THEME::LIGHT, true}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) {
                             return std::string(info.param.theme == THEME::DARK ? "Dark" : "Light")
                                    + (info.param.simulating ? "Simulating" : "Editing");
                         });

} // namespace
