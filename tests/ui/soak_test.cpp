// Many whole runs in a row in the real window at full speed, on a maze with
// dead ends: from one run to the next the process gains neither threads nor
// resident memory, and no run is left behind.

#include <malloc.h>

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "demo/maze.h"
#include "test_support.h"
#include "window_probe.h"

namespace {

// The sample maze; the way from (1, 1) to (11, 23) passes several dead ends.
std::string SampleMaze() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "../../samples/laby.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
constexpr char kCoordinates[] = "1 1 11 23\n";

// The first runs fill the toolkit's caches, and let the allocator settle
// with the run history's blocks, dropped and made anew at every Start; the
// rest must not grow.
constexpr int kWarmUpRuns = 10;
constexpr int kMeasuredRuns = 40;

// Resident memory may grow by this much over the measured runs. A run that
// keeps what it used - the resident part of its worker's stack alone is
// 16 KiB, an event or a call record lost per window operation is more - goes
// past it within the runs; between runs the allocator and the toolkit move
// it by a few pages at most.
constexpr long kResidentToleranceKiB = 64;

// Under a sanitizer resident memory also holds the sanitizer's own records,
// which grow with every run by design: the quarantine of freed blocks
// (address) and the history of every thread that ran (thread). Their own leak
// and race checks stand in for this one there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kResidentMemoryIsTheProgramsOwn = false;
#else
constexpr bool kResidentMemoryIsTheProgramsOwn = true;
#endif

int ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return int(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

// Free memory goes back to the system first, so that what stays is in use.
long ResidentKiB() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

// The toolkit paints on the threads of its pool, which it starts on demand up
// to a fixed number. Starting them all at once keeps the pool from growing,
// by threads and by their memory, during the measured runs.
void StartEveryPoolThread() {
    QThreadPool* pool = QThreadPool::globalInstance();
    auto allStarted = std::make_shared<std::latch>(pool->maxThreadCount());
    for (int i = 0; i < pool->maxThreadCount(); ++i) pool->start([allStarted] { allStarted->arrive_and_wait(); });
    allStarted->wait();
}

// Joins on a thread of its own, so that a run that never ends fails the
// check instead of hanging the test.
bool AllRunsJoin() {
    auto joined = std::make_shared<std::atomic<bool>>(false);
    std::thread([joined] {
        WorkerThread::JoinAll();
        *joined = true;
    }).detach();
    return ServeUntil([&] { return joined->load(); }, std::chrono::seconds(10));
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_nRows = 0; }
    void cleanup() { WorkerThread::JoinAll(); }

    void manyRunsLeaveNeitherThreadsNorMemoryBehind() {
        ScratchFolder folder;
        folder.WriteMaze(SampleMaze());
        std::string input;
        for (int run = 0; run < kWarmUpRuns + kMeasuredRuns; ++run) input += kCoordinates;
        ConsoleCapture console(input);
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        Speed(dialog)->setValue(10);
        QPushButton* start = Button(dialog, IDC_START);
        StartEveryPoolThread();
        const auto runToTheEnd = [&] {
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(!start->isEnabled());
            QVERIFY(ServeUntil([&] { return start->isEnabled(); }, std::chrono::seconds(60)));
            QCOMPARE(g_pWorker.load(), nullptr);
        };

        runToTheEnd();
        const std::string oneRun = console.Output();
        for (int run = 1; run < kWarmUpRuns && !QTest::currentTestFailed(); ++run) runToTheEnd();
        if (QTest::currentTestFailed()) return;
        QVERIFY(AllRunsJoin());
        const int threads = ThreadCount();
        const long resident = ResidentKiB();

        for (int run = 0; run < kMeasuredRuns && !QTest::currentTestFailed(); ++run) {
            runToTheEnd();
            // The run's thread may still be returning once the window is idle.
            QVERIFY2(ServeUntil([&] { return ThreadCount() <= threads; }, std::chrono::seconds(5)),
                     qPrintable(QString("%1 threads after run %2, %3 before").arg(ThreadCount()).arg(run).arg(threads)));
        }
        if (QTest::currentTestFailed()) return;
        const long grown = ResidentKiB() - resident;
        QVERIFY(AllRunsJoin());

        // Every run found the goal and printed what the first printed.
        QVERIFY2(oneRun.find('+') != std::string::npos, oneRun.c_str());
        QVERIFY2(oneRun.find("Keine Loesung") == std::string::npos, oneRun.c_str());
        std::string everyRun;
        for (int run = 0; run < kWarmUpRuns + kMeasuredRuns; ++run) everyRun += oneRun;
        QCOMPARE(console.Output(), everyRun);
        if (kResidentMemoryIsTheProgramsOwn)
            QVERIFY2(grown <= kResidentToleranceKiB,
                     qPrintable(QString("resident memory grew by %1 KiB over %2 runs").arg(grown).arg(kMeasuredRuns)));
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
