// The editor screen on large circuits (see tests/support/CircuitGenerator.h):
//   OpenEveryClassAtLimit  a new editor screen opening a stored circuit that
//                          holds every component class at its per-class limit:
//                          the screen and its bars, decoding, checking and
//                          rebuilding the circuit, to its first painted frame;
//   PressToFrame           on the 1,000-component circuit, running: from the
//                          press of the mouse on a push button to the end of
//                          the canvas's first paint that shows its relay coil
//                          pulled in (the loop ticks every 25 ms, so this is
//                          up to one tick plus one frame).
// Targets: open under 300 ms; press to frame under 40 ms.
#include "BenchMain.h"
#include "support/CircuitGenerator.h"
#include "support/TempDefaults.h"

#include "editor/widgets/CommandBar.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "render/widgets/MSurfaceView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <functional>

#include <benchmark/benchmark.h>

namespace {

// Notes the canvas's paints, and the first one that comes while the
// condition holds.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<bool()> condition)
        : m_condition(std::move(condition))
    {
        widget->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && (!m_condition || m_condition()))
            painted = true;
        return false;
    }

private:
    std::function<bool()> m_condition;
};

// Runs the event loop until the canvas has painted a frame in which the
// condition holds; the paint is over when this returns.
bool waitForFrame(QWidget* canvas, std::function<bool()> condition = {})
{
    PaintWatch watch(canvas, std::move(condition));
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.painted;
}

// A mouse press or release, delivered as the window system delivers it.
void mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// The opened circuit's text goes to the console; not while timing.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

std::unique_ptr<ViewController> openScreen(const QByteArray& stored)
{
    auto screen = std::make_unique<ViewController>();
    screen->setProperty("data", QString::fromLatin1(stored));
    screen->setProperty("url", QStringLiteral("/nowhere/circuit.txt"));
    screen->resize(1280, 800);
    screen->show();
    return screen;
}

void BM_OpenEveryClassAtLimit(benchmark::State& state)
{
    TempDefaults defaults;
    const GeneratedCircuit g = generateEveryClassAtLimit();
    const QByteArray stored = IO::encode(IO::serialize(*g.circuit->project));
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    for (auto _ : state) {
        std::unique_ptr<ViewController> screen = openScreen(stored);
        if (!waitForFrame(screen->mSurfaceView) || screen->mProject->mVisuals.size() != g.circuit->project->mVisuals.size())
            state.SkipWithError("the circuit was not opened and painted");
        state.PauseTiming();
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qInstallMessageHandler(previous);
    state.counters["components"] = g.components;
    state.counters["wires"] = g.wires;
}

void BM_PressToFrame(benchmark::State& state)
{
    TempDefaults defaults;
    const GeneratedCircuit g = generateRungs(1000);
    const Circuit& c = *g.circuit;
    const QByteArray stored = IO::encode(IO::serialize(*c.project));
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    std::unique_ptr<ViewController> screen = openScreen(stored);
    qInstallMessageHandler(previous);
    MSurfaceView* canvas = screen->mSurfaceView;
    waitForFrame(canvas);

    // The button and coil of a rung in the middle, in the opened circuit (a
    // file holds the parts in list order, then the wires), with the view
    // centred on the button.
    const int rung = g.rungs / 2;
    MProject& project = *screen->mProject;
    const auto opened = [&](const QString& name) -> MVisual& {
        std::size_t part = 0;
        for (const auto& v : c.project->mVisuals) {
            if (v.get() == &c[name])
                break;
            part += is<Connector>(v.get()) ? 0 : 1;
        }
        return *project.mVisuals[part];
    };
    MVisual& button = opened(QStringLiteral("S%1").arg(rung));
    const auto& coil = static_cast<const Element&>(opened(QStringLiteral("K%1").arg(rung)));
    Manager& m = *project.manager;
    button.updateBoundsOrigin();
    const QPointF centre = button.bounds.center();
    m.matrix = QTransform::fromTranslate(canvas->width() / 2.0 - centre.x(), canvas->height() / 2.0 - centre.y());
    QPoint press;
    for (int i = 1; i < 8 && press.isNull(); ++i)
        for (int j = 1; j < 8 && press.isNull(); ++j) {
            const QPointF p = m.matrix.map(QPointF(button.bounds.left() + button.bounds.width() * i / 8,
                                                   button.bounds.top() + button.bounds.height() * j / 8));
            if (m.findVisualAt(p.x(), p.y()).get() == &button)
                press = p.toPoint();
        }
    if (press.isNull()) {
        state.SkipWithError("no point to press");
        return;
    }
    screen->runCommand(screen->commandBar->btnPlay);
    waitForFrame(canvas);

    for (auto _ : state) {
        mouse(canvas, QEvent::MouseButtonPress, press);
        if (!waitForFrame(canvas, [&] { return coil.isOn; }))
            state.SkipWithError("the coil did not pull in");
        state.PauseTiming();
        mouse(canvas, QEvent::MouseButtonRelease, press);
        waitForFrame(canvas, [&] { return !coil.isOn; });
        state.ResumeTiming();
    }
    state.counters["components"] = g.components;
}

BENCHMARK(BM_OpenEveryClassAtLimit)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_PressToFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);

} // namespace

int main(int argc, char** argv) { return bench::run<QApplication>(argc, argv); }
