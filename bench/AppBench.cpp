// The application's start with a full circuit folder, 1,000 circuit files:
// from starting the process to the first painted home screen; the list of
// those files read and sorted on its own; a return home (a new home screen
// on the running window, reading the folder again) to its first paint; and
// the list rebuilt and painted again on the same screen, as after an import.
#include "BenchMain.h"

#include "support/TempDefaults.h"
#include "support/TempDocuments.h"

#include "app/Application.h"
#include "app/HomeActivity.h"
#include "files/IOStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 1000;
// The argument that makes this program one start of the application.
constexpr const char* kOneStart = "--start-once";

// Fills the document folder with circuit files of varied names (upper and
// lower case, digits, accents, numbered copies) in no particular order, and a
// few entries that are not circuits.
void fillFolder(const TempDocuments& docs)
{
    QDir().mkpath(docs.folder());
    const QStringList stems = {"Motor", "lamp", "Star-delta", "pump", "Überwachung", "conveyor", "Hall", "gate"};
    QRandomGenerator random(17);
    for (int made = 0; made < kFiles;) {
        const QString name = stems[made % stems.size()] + QLatin1Char(' ') + QString::number(random.bounded(100000)) +
                             (made % 3 == 0 ? QStringLiteral("(1)") : QString()) + QStringLiteral(".txt");
        QFile f(docs.path(name));
        if (QFile::exists(docs.path(name)) || !f.open(QIODevice::WriteOnly))
            continue;
        f.write("MTNAMA==");
        ++made;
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

HomeActivity* homeOf(Application& application)
{
    return qobject_cast<HomeActivity*>(application.window().currentScreen());
}

// The monotonic clock, which both processes share, in nanoseconds.
long long now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One start of the application as main() makes it, in this process, over the
// folder in $RELAYSIM_DOCUMENTS, with settings of its own (so the first-launch
// defaults are written): prints the clock once the home screen is painted.
int startOnce(int argc, char** argv)
{
    QApplication app(argc, argv);
    TempDefaults defaults;
    Application application;
    application.start();
    HomeActivity* home = homeOf(application);
    if (!home || !waitForPaint(home->tableView->viewport()) || home->circuitListUrl.size() != kFiles)
        return 1;
    std::printf("%lld\n", now());
    return 0;
}

void BM_StartToFirstPaintedHome(benchmark::State& state)
{
    const QString program = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QProcess start;
        const long long started = now();
        start.start(program, {QString::fromLatin1(kOneStart)});
        if (!start.waitForFinished(30000) || start.exitCode() != 0) {
            state.SkipWithError("the application did not paint its home screen");
            break;
        }
        const long long painted = start.readAllStandardOutput().trimmed().toLongLong();
        state.SetIterationTime(double(painted - started) * 1e-9);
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

void BM_ReturnHome(benchmark::State& state)
{
    Application application;
    application.start();
    waitForPaint(homeOf(application)->tableView->viewport());
    platform::ScreenHost& window = application.window();
    for (auto _ : state) {
        window.present(window.instantiate(QStringLiteral("homeActivity")), false);
        HomeActivity* home = homeOf(application);
        if (!waitForPaint(home->tableView->viewport()) || home->circuitListUrl.size() != kFiles)
            state.SkipWithError("the new home screen was not painted with the list");
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["files"] = kFiles;
}

void BM_ListRebuiltAndPainted(benchmark::State& state)
{
    Application application;
    application.start();
    HomeActivity* home = homeOf(application);
    waitForPaint(home->tableView->viewport());
    for (auto _ : state) {
        home->reloadCircuitList();
        if (!waitForPaint(home->tableView->viewport()))
            state.SkipWithError("the list was not painted again");
    }
    state.counters["files"] = kFiles;
}

BENCHMARK(BM_StartToFirstPaintedHome)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_ReadAndSortTheList)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_ReturnHome)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);
BENCHMARK(BM_ListRebuiltAndPainted)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::fastest);

} // namespace

// Screens need a widget application, and the folder is filled before the
// first case; started with kOneStart, the program is one start of the
// application instead.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], kOneStart) == 0)
        return startOnce(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TempDefaults defaults;
    TempDocuments docs;
    fillFolder(docs);
    // The starts in their own processes read the same folder.
    qputenv("RELAYSIM_DOCUMENTS", docs.folder().toUtf8());
    return bench::runBenchmarks(argc, argv);
}
