// Frames of a generated circuit cut by the picture's edges on every side,
// with a selection, drawn the fast way (wires that cannot reach the picture
// left out before their paths are built, layers in strips, texts from kept
// pictures) against the same frames drawn with plain painter calls, which
// build and paint every wire. Editing and simulating, from far out to close
// in; the visible rectangle is what the picture shows, as on the canvas.

#include "render/RenderFixtures.h"
#include "support/CircuitGenerator.h"

#include "model/Connector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OffPictureFrameTest : public ::testing::TestWithParam<bool> {};

TEST_P(OffPictureFrameTest, WiresAcrossTheEdgesDrawTheSamePicture)
{
    const bool simulating = GetParam();
    GeneratedCircuit g = generateRungs(300);
    Circuit& circuit = *g.circuit;
    MColors::resetColors();
    MColors::loadColors();
    circuit.project->mGraphics->setTheme(THEME::DARK);
    circuit.project->isTerminalsVisible = true;
    // Every fifth wire and every seventh component selected: selected wires
    // go to their own layer and outline their pieces on the painter.
    int wires = 0, components = 0;
    for (const auto& v : circuit.project->mVisuals) {
        if (Connector* w = as<Connector>(v.get()); w && wires++ % 5 == 0)
            w->setSelected(true);
        if (Element* e = as<Element>(v.get()); e && components++ % 7 == 0)
            e->setSelected(true);
    }
    if (simulating) {
        circuit.start();
        for (int k = 1; k <= g.rungs; k += 2)
            circuit[QStringLiteral("S") + QString::number(k)].setOn(true);
        circuit.tick(3);
    }
    ASSERT_EQ(circuit.isSimulating(), simulating);

    // Origins inside the circuit, so that the picture's edges cut wires and
    // components, and wires ending just outside reach in with their stroke.
    const struct {
        double zoom;
        QPointF origin;
    } views[] = {{0.1, {300.5, 1200.25}}, {0.3, {1410.25, 2000.5}}, {1, {1620.5, 1500.75}}, {2.5, {1810.3, 1800.1}}};
    const std::string name = std::string("off-picture-") + (simulating ? "live" : "edit");
    for (const auto& v : views)
        EXPECT_TRUE(drawsAsAfresh(*circuit.project, v.zoom, v.origin, QSize(700, 500),
                                  name + "-zoom" + std::to_string(v.zoom)));
}

INSTANTIATE_TEST_SUITE_P(Frames, OffPictureFrameTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Simulating" : "Editing");
                         });

} // namespace
