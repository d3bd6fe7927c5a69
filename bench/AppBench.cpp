// The application's start with a full circuit folder: from making the window
// to the first painted home screen, with 1,000 circuit files in the document
// folder; the list of those files read and sorted on its own; and the list
// rebuilt and painted again, as on a return home.
#include "support/TempDefaults.h"
#include "support/TempDocuments.h"

#include "app/Application.h"
#include "app/HomeActivity.h"
#include "files/IOStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 1000;

// Fills the document folder with circuit files of varied names (upper and
// lower case, digits, accents, numbered copies) in no particular order, and a
// few entries that are not circuits.
void fillFolder(const TempDocuments& docs)
{
    QDir().mkpath(docs.folder());
    const QStringList stems = {"Motor", "lamp", "Star-delta", "pump", "Überwachung", "conveyor", "Hall", "gate"};
    QRandomGenerator random(17);
    for (int i = 0; i < kFiles; ++i) {
        const QString name = stems[i % stems.size()] + QLatin1Char(' ') + QString::number(random.bounded(100000)) +
                             (i % 3 == 0 ? QStringLiteral("(1)") : QString()) + QStringLiteral(".txt");
        QFile f(docs.path(name));
        if (QFile::exists(docs.path(name)) || !f.open(QIODevice::WriteOnly)) {
            --i;
            continue;
        }
        f.write("MTNAMA==");
    }
    for (const char* other : {"notes.text", "plan.TXT", "README"}) {
        QFile f(docs.path(QString::fromLatin1(other)));
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
}

// Notes when a widget has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the event loop until the widget has been painted (the paint event is
// handled within the round that delivers it).
bool waitForPaint(QWidget* widget)
{
    PaintWatch watch(widget);
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return watch.painted;
}

void BM_StartToFirstPaintedHome(benchmark::State& state)
{
    for (auto _ : state) {
        auto application = std::make_unique<Application>();
        application->start();
        auto* home = qobject_cast<HomeActivity*>(application->window().currentScreen());
        if (!home || !waitForPaint(home->tableView->viewport()))
            state.SkipWithError("the home screen was not painted");
        state.PauseTiming();
        if (home && home->circuitListUrl.size() != kFiles)
            state.SkipWithError("the list is not the folder's");
        application.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["files"] = kFiles;
}

void BM_ReadAndSortTheList(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<QStringList> files = IO::circuitFiles();
        if (!files || files->size() != kFiles)
            state.SkipWithError("the list is not the folder's");
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = kFiles;
}

void BM_ListRebuiltAndPainted(benchmark::State& state)
{
    Application application;
    application.start();
    auto* home = qobject_cast<HomeActivity*>(application.window().currentScreen());
    waitForPaint(home->tableView->viewport());
    for (auto _ : state) {
        home->reloadCircuitList();
        if (!waitForPaint(home->tableView->viewport()))
            state.SkipWithError("the list was not painted again");
    }
    state.counters["files"] = kFiles;
}

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_StartToFirstPaintedHome)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReadAndSortTheList)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ListRebuiltAndPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TempDefaults defaults;
    TempDocuments docs;
    fillFolder(docs);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
