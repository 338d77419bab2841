// The active calls at chosen trace points of whole runs on small mazes,
// worked out by hand from the search's rules, found by walking back through
// the log and by following the run trace point by trace point.

#include <QTest>

#include <optional>
#include <vector>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "recording_window.h"
#include "test_support.h"
#include "trace/trace.h"
#include "ui/active_calls.h"

namespace {

// A trace point named by its listing row and the cell of its watch values,
// the first such in the run.
struct At {
    int row;
    int z;
    int s;
};

// The calls there, the first call first: its cell and the row it is at.
struct Call {
    int z;
    int s;
    int row;
};

struct Case {
    const char* name;
    const char* maze;
    const char* input;
    At at;
    std::vector<Call> calls;
};

// The corridor: from (1,1) right twice to the goal (1,3). The pocket: from
// (2,1) up into the dead end (1,1), back, then right twice to (2,3).
const char kCorridorMaze[] = "#####\n#   #\n#####\n";
const char kPocketMaze[] = "#####\n# # #\n#   #\n#####\n";

const Case kCases[] = {
    {"corridor, before the search", kCorridorMaze, "1 1 1 3\n", {100, 0, 0}, {}},
    {"corridor, the first call", kCorridorMaze, "1 1 1 3\n", {52, 1, 1}, {{1, 1, 52}}},
    {"corridor, the goal reached", kCorridorMaze, "1 1 1 3\n", {57, 1, 3}, {{1, 1, 80}, {1, 2, 80}, {1, 3, 57}}},
    {"corridor, back in the second call", kCorridorMaze, "1 1 1 3\n", {81, 1, 2}, {{1, 1, 80}, {1, 2, 81}}},
    {"corridor, after the search", kCorridorMaze, "1 1 1 3\n", {101, 1, 1}, {}},
    {"pocket, into the dead end", kPocketMaze, "2 1 2 3\n", {52, 1, 1}, {{2, 1, 62}, {1, 1, 52}}},
    {"pocket, the dead end given up", kPocketMaze, "2 1 2 3\n", {83, 1, 1}, {{2, 1, 62}, {1, 1, 83}}},
    {"pocket, back from it", kPocketMaze, "2 1 2 3\n", {64, 2, 1}, {{2, 1, 64}}},
    {"pocket, right to the goal", kPocketMaze, "2 1 2 3\n", {57, 2, 3}, {{2, 1, 80}, {2, 2, 80}, {2, 3, 57}}},
};

std::optional<std::size_t> Find(const RunLog& log, const At& at) {
    for (std::size_t i = 0; i < log.Count(); ++i) {
        const LoggedTracePoint point = log.PointAt(i);
        if (point.row == at.row && point.watch[0] == at.z && point.watch[1] == at.s) return i;
    }
    return std::nullopt;
}

QString Describe(const ActiveCalls& calls) {
    QStringList text;
    for (int level = 1; level <= calls.Depth(); ++level) {
        const ActiveCall& call = calls.AtLevel(level);
        text << QString("(%1,%2) row %3").arg(call.parameters[0]).arg(call.parameters[1]).arg(call.row);
    }
    return text.join(", ");
}

QString Describe(const std::vector<Call>& calls) {
    QStringList text;
    for (const Call& call : calls) text << QString("(%1,%2) row %3").arg(call.z).arg(call.s).arg(call.row);
    return text.join(", ");
}

}  // namespace

class ActiveCallsTest : public QObject {
    Q_OBJECT

private:
    // A whole run at speed 10 into the log.
    void Run(const char* maze, const char* input) {
        folder.WriteMaze(maze);
        ConsoleCapture console(input);
        window.SetSpeed(10);
        g_pDlg = &window;
        OnStart();
        WorkerThread::JoinAll();
    }

    ScratchFolder folder;
    RecordingWindow window;

private slots:
    void theCallsAtATracePoint_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCases)); ++i) QTest::newRow(kCases[i].name) << i;
    }
    void theCallsAtATracePoint() {
        QFETCH(int, index);
        const Case& c = kCases[index];
        Run(c.maze, c.input);
        const auto at = Find(g_runLog, c.at);
        QVERIFY(at);
        ActiveCalls calls;
        calls.Rebuild(g_runLog, *at);
        QCOMPARE(Describe(calls), Describe(c.calls));
        // The goal goes down unchanged.
        const int zielZ = c.maze == kPocketMaze ? 2 : 1;
        const int zielS = 3;
        for (int level = 1; level <= calls.Depth(); ++level) {
            QCOMPARE(calls.AtLevel(level).parameters[2], zielZ);
            QCOMPARE(calls.AtLevel(level).parameters[3], zielS);
        }
    }

    // Followed from the first trace point, the calls are at every trace point
    // what the walk back finds, on a maze that goes deep and back many times.
    void followingTheRunFindsWhatTheWalkBackFinds() {
        Run(PerfectMaze(15, 15, 3).c_str(), "1 1\n13 13\n");
        QVERIFY(g_runLog.Count() > 200);
        ActiveCalls followed;
        int deepest = 0;
        for (std::size_t i = 0; i < g_runLog.Count(); ++i) {
            const LoggedTracePoint point = g_runLog.PointAt(i);
            followed.Follow(point.depth, point.row, point.watch);
            ActiveCalls found;
            found.Rebuild(g_runLog, i);
            QVERIFY2(Describe(followed) == Describe(found), qPrintable(QString("trace point %1").arg(i)));
            deepest = std::max(deepest, followed.Depth());
        }
        QVERIFY(deepest > 10);
    }
};

QTEST_MAIN(ActiveCallsTest)
#include "active_calls_test.moc"
