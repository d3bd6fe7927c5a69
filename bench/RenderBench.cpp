// Frame time of the renderer on generated circuits (see
// tests/support/CircuitGenerator.h) of 100, 1,000 and 8,000 components into a
// 1920 x 1080 image, in the edit state and while simulating (half the rungs
// energised), in five views:
//   all     zoom 1, every component inside the visible rectangle (the image
//           shows the top left part of the circuit);
//   tenth   zoom 1, the top tenth of the rows inside it, the rest culled;
//   zoomOut zoom 0.1 (the smallest the pinch allows), the visible rectangle
//           being what the image shows, as on the canvas: as many components
//           as fit are on the picture;
//   quarter, half  the same at zoom 0.25 and 0.5.
// Times are of the steady state: the first frame, which also lays out every
// text, is drawn before timing. FrameLongTexts draws the 1,000-component
// circuit with the longest tag, number and comment the components store on
// every one of them. FrameChanged draws the zoomed-out running circuits as
// a frame that follows a change of the potentials does: nothing of the frame
// before is kept for it. The AtRatio2 cases draw the same on a screen of
// twice the density: an image of 3840 x 2160 pixels with a device pixel
// ratio of 2, four times the pixels for the same view.
#include "BenchMain.h"
#include "support/CircuitGenerator.h"

#include "editor/Manager.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

enum View { All, Tenth, ZoomOut, Quarter, Half };

constexpr QSize imageSize(1920, 1080);

// The world rectangle the components of the circuit take.
QRectF extent(Circuit& c)
{
    QRectF all;
    for (const auto& v : c.project->mVisuals)
        if (is<Element>(v.get())) {
            v->updateBoundsOrigin();
            all |= v->bounds;
        }
    return all;
}

void runFrames(benchmark::State& state, bool longestTexts, bool changed = false, double ratio = 1)
{
    const int components = static_cast<int>(state.range(0));
    const bool simulating = state.range(1) != 0;
    const auto view = static_cast<View>(state.range(2));

    GeneratedCircuit g = generateRungs(components);
    Circuit& c = *g.circuit;
    // The palette a first launch stores (empty settings read as gray), and
    // terminal numbers shown, as they are by default.
    MColors::resetColors();
    MColors::loadColors();
    c.project->mGraphics->setTheme(THEME::DARK);
    c.project->isTerminalsVisible = true;
    if (simulating) {
        c.start();
        for (int k = 1; k <= g.rungs; k += 2)
            c[QStringLiteral("S") + QString::number(k)].setOn(true);
        c.tick(3);
        if (!c.isSimulating())
            state.SkipWithError("the start stopped on a short circuit");
    }
    if (longestTexts && !setLongestTexts(c))
        state.SkipWithError("a text was cut below its limit");

    // The circuit's top left corner at the image's.
    const QRectF all = extent(c);
    const double zoom = view == ZoomOut ? 0.1 : view == Quarter ? 0.25 : view == Half ? 0.5 : 1;
    Manager& m = *c.project->manager;
    m.matrix = QTransform(zoom, 0, 0, zoom, -all.left() * zoom, -all.top() * zoom);
    switch (view) {
    case All: m.bounds = all; break;
    case Tenth: m.bounds = QRectF(all.left(), all.top(), all.width(), all.height() / 10); break;
    case ZoomOut:
    case Quarter:
    case Half: m.bounds = m.matrix.inverted().mapRect(QRectF(QPointF(), QSizeF(imageSize))); break;
    }
    int visible = 0;
    for (const auto& v : c.project->mVisuals)
        visible += is<Element>(v.get()) && v->bounds.intersects(m.bounds);

    MGraphics& renderer = *c.project->mGraphics;
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const auto frame = [&] {
        if (changed)
            renderer.overlayPictures.clear();
        image.fill(MColors::colorBackground.toQColor());
        QPainter p(&image);
        p.setTransform(m.matrix);
        renderer.drawFrame(p);
        p.end();
    };
    frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["components"] = g.components;
    state.counters["visible"] = visible;
    state.counters["wires"] = g.wires;
}

void BM_Frame(benchmark::State& state) { runFrames(state, false); }
void BM_FrameLongTexts(benchmark::State& state) { runFrames(state, true); }
void BM_FrameChanged(benchmark::State& state) { runFrames(state, false, true); }
void BM_FrameAtRatio2(benchmark::State& state) { runFrames(state, false, false, 2); }
void BM_FrameChangedAtRatio2(benchmark::State& state) { runFrames(state, false, true, 2); }

void frameArguments(benchmark::internal::Benchmark* b, std::initializer_list<int> sizes)
{
    b->ArgNames({"components", "simulating", "view"});
    for (int view : {All, Tenth, ZoomOut, Quarter, Half})
        for (int simulating : {0, 1})
            for (int n : sizes)
                b->Args({n, simulating, view});
}

BENCHMARK(BM_Frame)
    ->Apply([](benchmark::internal::Benchmark* b) { frameArguments(b, {100, 1000, 8000}); })
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_FrameLongTexts)
    ->Apply([](benchmark::internal::Benchmark* b) { frameArguments(b, {1000}); })
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_FrameAtRatio2)
    ->Apply([](benchmark::internal::Benchmark* b) { frameArguments(b, {1000}); })
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_FrameChanged)
    ->ArgNames({"components", "simulating", "view"})
    ->Args({1000, 1, ZoomOut})
    ->Args({1000, 1, Quarter})
    ->Args({8000, 1, ZoomOut})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_FrameChangedAtRatio2)
    ->ArgNames({"components", "simulating", "view"})
    ->Args({1000, 1, ZoomOut})
    ->Args({1000, 1, Quarter})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
