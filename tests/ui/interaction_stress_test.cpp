// Thousands of seeded random user actions on the real window during and
// between runs: Start, Step, the slider, resizing, minimising, clicks on the
// listing and anything typed on the console. After every action the window
// must agree with the rules of run control and tracing. The seed is printed;
// LABYRINTH_STRESS_SEED replays one, LABYRINTH_STRESS_ACTIONS sets the count.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QSlider>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "test_support.h"
#include "trace/trace.h"
#include "window_probe.h"

namespace {

// Two routes, dead ends on the way: 5 rows, 6 columns.
const char kMaze[] = "######\n#    #\n# ## #\n#    #\n######\n";

// Rows that carry a trace point or a console prompt.
const std::set<int> kHighlightableRows = {6,  31, 33, 50, 52, 57, 62, 63, 64, 68, 69, 70, 74, 75,
                                   76, 80, 81, 82, 83, 87, 91, 92, 95, 97, 100, 101, 102, 104};

unsigned SeedFromEnvironment() {
    if (const char* seed = std::getenv("LABYRINTH_STRESS_SEED")) return unsigned(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

int ActionsFromEnvironment() {
    if (const char* count = std::getenv("LABYRINTH_STRESS_ACTIONS")) return std::atoi(count);
    return 3000;
}

// The console on a pseudo-terminal without echo, as the user's keyboard: the
// run reads the slave side as standard input. Typing never blocks the test;
// what a full line buffer cannot take is lost, as on a terminal.
class Keyboard {
public:
    Keyboard() {
        int slave = -1;
        if (openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
        termios modes{};
        tcgetattr(slave, &modes);
        modes.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(slave, TCSANOW, &modes);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_savedInput = dup(STDIN_FILENO);
        m_savedOutput = dup(STDOUT_FILENO);
        dup2(slave, STDIN_FILENO);
        close(slave);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
        std::clearerr(stdin);
        std::setvbuf(stdin, nullptr, _IONBF, 0);
    }
    ~Keyboard() {
        std::fflush(stdout);
        dup2(m_savedInput, STDIN_FILENO);
        dup2(m_savedOutput, STDOUT_FILENO);
        close(m_savedInput);
        close(m_savedOutput);
        close(m_master);
        std::clearerr(stdin);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void Type(const std::string& text) const {
        if (write(m_master, text.data(), text.size()) < 0) return;  // full: the keys are lost
    }

private:
    int m_master = -1;
    int m_savedInput = -1;
    int m_savedOutput = -1;
};

// Fails the whole test, with its seed, when the interface thread stops
// coming back between actions.
class Watchdog {
public:
    explicit Watchdog(unsigned seed) : m_thread([this, seed] { Watch(seed); }) {}
    ~Watchdog() {
        m_done = true;
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Progress() { ++m_beats; }

private:
    void Watch(unsigned seed) {
        using namespace std::chrono;
        auto last = m_beats.load();
        auto since = steady_clock::now();
        while (!m_done) {
            std::this_thread::sleep_for(milliseconds(100));
            if (m_beats != last) {
                last = m_beats;
                since = steady_clock::now();
            } else if (steady_clock::now() - since > seconds(20)) {
                std::fprintf(stderr, "no progress for 20 s: deadlock? seed %u\n", seed);
                std::abort();
            }
        }
    }

    std::atomic<bool> m_done{false};
    std::atomic<unsigned long> m_beats{0};
    std::thread m_thread;
};

std::string RandomLine(std::mt19937& random) {
    // Open cells mostly, so that searches run; now and then any cell near the maze.
    const int open[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}};
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_int_distribution<int> cell(-1, 6);
    switch (pick(random)) {
    case 0:
    case 1: {
        const auto& [z, s] = open[std::uniform_int_distribution<int>(0, 9)(random)];
        return std::to_string(z) + " " + std::to_string(s) + "\n";
    }
    case 2:
        return std::to_string(cell(random)) + " " + std::to_string(cell(random)) + "\n";
    case 3:
        return "abc\n";
    case 4:
        return "99999999999999999999 -99999999999 +7\n";
    case 5:
        return "1 1 3 4 1 2 3 1 1 4\n";
    case 6: {
        std::string bytes(std::uniform_int_distribution<int>(1, 300)(random), '\0');
        for (char& byte : bytes) byte = char(std::uniform_int_distribution<int>(1, 255)(random));
        return bytes + "\n";
    }
    default:
        return std::string(3000, '7') + " 1\n";
    }
}

}  // namespace

class InteractionStressTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheWindowConsistent();

private:
    void Act(int action);
    void CheckInvariants(const QString& where);
    void FinishTheRun();

    std::mt19937 m_random;
    CLabyrinthDlg* m_dialog = nullptr;
    Keyboard* m_keyboard = nullptr;
    WorkerThread* m_lastWorker = nullptr;
    int m_runs = 0;
    std::set<int> m_rowsSeen;
};

void InteractionStressTest::randomActionsKeepTheWindowConsistent() {
    const unsigned seed = SeedFromEnvironment();
    qInfo("seed %u (replay with LABYRINTH_STRESS_SEED=%u)", seed, seed);
    m_random.seed(seed);
    ScratchFolder folder;
    folder.WriteMaze(kMaze);
    Keyboard keyboard;
    m_keyboard = &keyboard;
    CLabyrinthDlg dialog;
    QVERIFY(dialog.Create());
    m_dialog = &dialog;
    Watchdog watchdog(seed);
    const auto finish = qScopeGuard([&] { FinishTheRun(); });

    const int actions = ActionsFromEnvironment();
    std::uniform_int_distribution<int> pick(0, 99);
    for (int i = 0; i < actions; ++i) {
        const int action = pick(m_random);
        Act(action);
        QCoreApplication::processEvents();
        CheckInvariants(QString("seed %1, action %2 (%3)").arg(seed).arg(i).arg(action));
        if (QTest::currentTestFailed()) return;
        watchdog.Progress();
    }
    // The sequence must have driven real runs deep into the search, or it
    // proved nothing.
    qInfo("%d runs, %zu traced rows seen", m_runs, m_rowsSeen.size());
    QVERIFY(m_runs >= 5);
    QVERIFY(m_rowsSeen.count(52) == 1);
}

void InteractionStressTest::Act(int action) {
    QWidget* window = m_dialog->GetDlgItem(IDC_START)->window();
    auto* speed = qobject_cast<QSlider*>(m_dialog->GetDlgItem(IDC_SPEED));
    if (action < 10) {
        QTest::mouseClick(Button(*m_dialog, IDC_START), Qt::LeftButton);
    } else if (action < 45) {
        QTest::mouseClick(Button(*m_dialog, IDC_STEP), Qt::LeftButton);
    } else if (action < 52) {
        // Mostly single steps or full speed: slow speeds take long to pass.
        const int choice = std::uniform_int_distribution<int>(0, 9)(m_random);
        speed->setValue(choice < 5 ? 0 : choice < 9 ? 10 : std::uniform_int_distribution<int>(1, 9)(m_random));
    } else if (action < 60) {
        window->resize(std::uniform_int_distribution<int>(1, 1200)(m_random),
                       std::uniform_int_distribution<int>(1, 900)(m_random));
    } else if (action < 63) {
        window->showMinimized();
        QCoreApplication::processEvents();
        window->showNormal();
    } else if (action < 72) {
        ClickRow(*m_dialog, std::uniform_int_distribution<int>(0, 104)(m_random));
    } else if (action < 90) {
        m_keyboard->Type(RandomLine(m_random));
    } else if (action < 93) {
        m_keyboard->Type("\x04");  // end of input
    } else {
        // The user waits a moment and lets the run go on.
        QTest::qWait(std::uniform_int_distribution<int>(1, 30)(m_random));
    }
}

void InteractionStressTest::CheckInvariants(const QString& where) {
    const QByteArray where8 = where.toLocal8Bit();  // kept: the checks' messages point into it
    const char* place = where8.constData();
    WorkerThread* const worker = g_pWorker;
    const bool startEnabled = Button(*m_dialog, IDC_START)->isEnabled();
    const bool stepEnabled = Button(*m_dialog, IDC_STEP)->isEnabled();
    // The buttons change on the interface thread only, around the worker's
    // own changes of g_pWorker, so these hold at every moment.
    QVERIFY2(!startEnabled || worker == nullptr, place);
    QVERIFY2(!stepEnabled || worker != nullptr, place);
    QVERIFY2(worker == nullptr || m_lastWorker == nullptr || worker == m_lastWorker, place);
    if (worker && worker != m_lastWorker) ++m_runs;
    m_lastWorker = worker;
    if (g_nSelectedRow >= 0) m_rowsSeen.insert(g_nSelectedRow);

    // A running worker moves the highlight and the values between two of its
    // window operations: these must hold once it rests. (Held once is enough:
    // a running worker may break them again the next moment.)
    const auto highlightOnATracedRow = [&] {
        const int traced = g_nSelectedRow;
        const std::set<int> selected = SelectedRows(*m_dialog);
        if (traced < 0) return g_pWorker == nullptr || selected.size() <= 1;
        return kHighlightableRows.count(traced) == 1 && (selected.empty() || selected == std::set<int>{traced});
    };
    QVERIFY2(QTest::qWaitFor(highlightOnATracedRow, 5000), place);
    const auto* speed = qobject_cast<QSlider*>(m_dialog->GetDlgItem(IDC_SPEED));
    if (stepEnabled && speed->value() == 0) {
        const auto fieldsShowTheWatchValues = [&] {
            return FieldText(*m_dialog, IDC_EDIT_START_Z) == QString::number(m_dialog->m_nStartZ) &&
                   FieldText(*m_dialog, IDC_EDIT_START_S) == QString::number(m_dialog->m_nStartS) &&
                   FieldText(*m_dialog, IDC_EDIT_ZIEL_Z) == QString::number(m_dialog->m_nZielZ) &&
                   FieldText(*m_dialog, IDC_EDIT_ZIEL_S) == QString::number(m_dialog->m_nZielS);
        };
        QVERIFY2(QTest::qWaitFor(fieldsShowTheWatchValues, 5000), place);
    }
    // The waits above serve the window: a run may have ended meanwhile, and
    // the next Start would then bring a new worker without a check between.
    m_lastWorker = g_pWorker;
}

// Types coordinates and presses Step at full speed until the run has ended,
// so that the window outlives it; a run that cannot be ended fails.
void InteractionStressTest::FinishTheRun() {
    qobject_cast<QSlider*>(m_dialog->GetDlgItem(IDC_SPEED))->setValue(10);
    const bool ended = QTest::qWaitFor(
        [&] {
            m_keyboard->Type("1 1\n");
            Button(*m_dialog, IDC_STEP)->click();
            return g_pWorker == nullptr;
        },
        30000);
    QVERIFY2(ended, "the last run did not end");
    QTRY_VERIFY(Button(*m_dialog, IDC_START)->isEnabled());
    WorkerThread::JoinAll();
}

QTEST_MAIN(InteractionStressTest)
#include "interaction_stress_test.moc"
