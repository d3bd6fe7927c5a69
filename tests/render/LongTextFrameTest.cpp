// Frames drawn the fast way (large paths in strips, filled texts from kept
// glyphs, texts copied from kept pictures) against the same frames drawn
// with plain painter calls: a
// generated circuit whose components all carry the longest tag, number and
// comment they store (comments of letters with stacked accents), and a
// large circuit zoomed out, whose layers crowd the rows of the picture; in
// both themes, editing and simulating.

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

// Generated rungs in the theme, with every other rung's button pressed when
// simulating.
GeneratedCircuit preparedCircuit(int components, const LongTextCase& c)
{
    GeneratedCircuit g = generateRungs(components);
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
    }
    return g;
}

std::string caseName(const std::string& stem, const LongTextCase& c)
{
    return stem + (c.theme == THEME::DARK ? "-dark" : "-light") + (c.simulating ? "-live" : "-edit");
}

TEST_P(LongTextFrameTest, KeptTextsDrawTheSamePicture)
{
    const LongTextCase c = GetParam();
    GeneratedCircuit g = preparedCircuit(120, c);
    Circuit& circuit = *g.circuit;
    ASSERT_EQ(circuit.isSimulating(), c.simulating);
    ASSERT_TRUE(setLongestTexts(circuit));

    const std::string name = caseName("long-texts", c);
    const struct {
        double zoom;
        QPointF origin;
    } views[] = {{0.1, {-200, -100}}, {0.43, {-120.25, -80.5}}, {1, {-100, 0}},
                 {1.9, {300.5, 190}},  {2.6, {410.3, 220.7}},    {3.5, {150.25, 60.1}}};
    for (const auto& v : views)
        EXPECT_TRUE(drawsAsAfresh(*circuit.project, v.zoom, v.origin, QSize(1000, 700),
                                  name + "-zoom" + std::to_string(v.zoom)));
}

TEST_P(LongTextFrameTest, CrowdedLayersDrawTheSamePicture)
{
    const LongTextCase c = GetParam();
    GeneratedCircuit g = preparedCircuit(1000, c);
    Circuit& circuit = *g.circuit;
    ASSERT_EQ(circuit.isSimulating(), c.simulating);
    const std::string name = caseName("crowded", c);
    for (const double zoom : {0.1, 0.27})
        EXPECT_TRUE(drawsAsAfresh(*circuit.project, zoom, {-150.5, -90.25}, QSize(1000, 700),
                                  name + "-zoom" + std::to_string(zoom)));
    // On a screen of twice the density, layers kept as pictures and texts
    // copied from them are made at its pixels.
    EXPECT_TRUE(drawsAsAfresh(*circuit.project, 0.1, {-150.5, -90.25}, QSize(1000, 700), name + "-ratio2", {}, 2));
}

INSTANTIATE_TEST_SUITE_P(Frames, LongTextFrameTest,
                         ::testing::Values(LongTextCase{THEME::DARK, false}, LongTextCase{THEME::DARK, true},
                                           LongTextCase{THEME::LIGHT, false}, LongTextCase{THEME::LIGHT, true}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) {
                             return std::string(info.param.theme == THEME::DARK ? "Dark" : "Light")
                                    + (info.param.simulating ? "Simulating" : "Editing");
                         });

} // namespace
