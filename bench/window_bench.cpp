// The real window at work, on a display (scripts/bench.sh starts Xvfb), with
// the demonstrated program's console on a pseudo-terminal:
// - the cost of a trace point at speed 10, for mazes from 7 x 7 to 99 x 98,
//   against a bare window that replays the same trace with one blocking call
//   a trace point (a row selected, four fields set, five cells repainted),
//   and against the fair floor: one empty blocking call to the interface
//   thread through the bridge the window's trace points take;
// - a whole run at speed 10 against the same run without a window, and
//   against that plus one display frame (the last paint the window owes);
// - a trace point at speed 10 with the call view open, against closed, and
//   a look back step with it open at the winding corridor's deepest trace
//   point, against one display frame;
// - Step to highlight: from a click on Step to the listing's paint with the
//   new highlight, against the bare window doing the same;
// - at speeds 1 to 9, the time from one trace point to the next, against
//   the 500 - 50 * speed milliseconds the pacing gives;
// - a trace point at speed 10 with the listing's row numbers and counts
//   shown, against hidden (the run's figures show either way);
// - showing step 1, M/2 and M of the open 99 x 99 field's run by the
//   position bar, painted, with the column and the figures, against one
//   display frame.
// The interface thread and every worker run on a CPU each, the same two for
// every figure: left to the scheduler, the hand-off between them swings by
// a factor of two with where the threads land.
// With --largest-runs N it only runs the largest maze N times at speed 10
// and prints each run's microseconds on a line of its own: scripts/bench.sh
// compares them with Qt's accessibility bridge on and off, each in a process
// of its own, as the bridge is chosen when the application starts.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTreeWidget>

#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "control/run_control.h"
#include "control/worker_thread.h"
#include "maze_texts.h"
#include "platform/control_widgets.h"
#include "platform/interface_call.h"
#include "recording_window.h"
#include "res/resource.h"
#include "trace/pacing.h"
#include "trace/source_listing.h"
#include "ui/labyrinth_dlg.h"

namespace {

std::FILE* g_report = stdout;

// The two CPUs the threads are pinned to: the first two this process may use.
class Placement {
public:
    Placement() {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        std::vector<int> cpus;
        for (int cpu = 0; cpu < CPU_SETSIZE && cpus.size() < 2; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
        m_interface = cpus.front();
        m_worker = cpus.back();
        Pin(m_interface);
    }

    // A thread inherits the CPUs of the thread that starts it.
    void StartWorker(const std::function<void()>& start) const {
        Pin(m_worker);
        start();
        Pin(m_interface);
    }

    std::string Describe() const {
        return "the interface thread on CPU " + std::to_string(m_interface) + ", workers on CPU " +
               std::to_string(m_worker);
    }

private:
    static void Pin(int cpu) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        pthread_setaffinity_np(pthread_self(), sizeof set, &set);
    }

    int m_interface = 0;
    int m_worker = 0;
};

const Placement* g_placement = nullptr;

void StartWorker(const std::function<void()>& start) { g_placement->StartWorker(start); }

struct TracePoint {
    int row;
    int z;
    int s;
    std::string fields[4];
};

struct MazeCase {
    std::string name;
    std::string text;
    std::string input;  // start and goal
    int repeats;
};

// The demonstrated program's console: standard input and output on a
// pseudo-terminal whose other side is drained all the time.
class PseudoConsole {
public:
    PseudoConsole() {
        int slave = -1;
        if (openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
        g_report = fdopen(dup(STDOUT_FILENO), "w");
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        close(slave);
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        m_drain = std::thread([this] {
            char buffer[4096];
            while (read(m_master, buffer, sizeof buffer) > 0) {
            }
        });
        m_drain.detach();  // ends with the process
    }

    void Type(const std::string& text) const {
        if (write(m_master, text.data(), text.size()) != ssize_t(text.size())) throw std::runtime_error("typing failed");
    }

private:
    int m_master = -1;
    std::thread m_drain;
};

void RunEventsUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TracePoint Parse(const std::string& line) {
    std::istringstream in(line.substr(2));
    TracePoint point;
    in >> point.row >> point.z >> point.s;
    for (std::string& field : point.fields) in >> field;
    return point;
}

// The run without a window; returns its microseconds and fills in its trace.
double HeadlessRun(const PseudoConsole& console, const std::string& input, std::vector<TracePoint>& trace) {
    RecordingWindow window;
    window.SetSpeed(10);
    g_pDlg = &window;
    console.Type(input);
    const auto start = BenchClock::now();
    StartWorker(OnStart);
    WorkerThread::JoinAll();
    const double time = MicrosecondsSince(start);
    trace.clear();
    for (const std::string& line : window.TraceLines())
        if (line[0] == 'T') trace.push_back(Parse(line));
    return time;
}

double WindowRun(CLabyrinthDlg& dialog, const PseudoConsole& console, const std::string& input) {
    g_pDlg = &dialog;
    console.Type(input);
    auto* start = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_START));
    const auto began = BenchClock::now();
    StartWorker([start] { start->click(); });
    RunEventsUntil([] { return g_pWorker == nullptr; });
    const double time = MicrosecondsSince(began);
    WorkerThread::JoinAll();
    return time;
}

// A plain window with a listing, four fields and an area painted in one
// colour, laid out as the main window is.
class BareWindow : public QWidget {
public:
    BareWindow() {
        setWindowTitle("bare");
        resize(700, 470);
        m_list = new QTreeWidget(this);
        m_list->setHeaderHidden(true);
        m_list->setRootIsDecorated(false);
        m_list->setGeometry(353, 6, 341, 423);
        m_list->setFont(g_listFont.ToQFont());
        for (int row = 0; row < kSourceLineCount; ++row)
            m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(g_sourceLines[row])}));
        for (int i = 0; i < 4; ++i) {
            m_fields[i] = new QLineEdit(this);
            m_fields[i]->setReadOnly(true);
            m_fields[i]->setGeometry(180 + 40 * i, 400, 33, 19);
        }
        m_step = new QPushButton("Step", this);
        m_step->setGeometry(619, 435, 75, 23);
        show();
    }

    QPushButton* Step() const { return m_step; }
    QWidget* ListingViewport() const { return m_list->viewport(); }

    // What one trace point changes, painted before it returns.
    void Show(const TracePoint& point) {
        m_list->selectionModel()->select(m_list->model()->index(point.row, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->scrollToItem(m_list->topLevelItem(point.row));
        for (int i = 0; i < 4; ++i) m_fields[i]->setText(QString::fromStdString(point.fields[i]));
        const int z = std::max(point.z, 1);
        const int s = std::max(point.s, 1);
        QRegion cells;
        for (const auto& [dz, ds] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            cells += QRect(7 + (s + ds) * 3, 7 + (z + dz) * 3, 3, 3);
        m_dirty += cells;
        repaint(cells);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const QRect& rect : m_dirty) painter.fillRect(rect, QColor(84, 148, 220));
        m_dirty = QRegion();
    }

private:
    QTreeWidget* m_list;
    QLineEdit* m_fields[4];
    QPushButton* m_step;
    QRegion m_dirty;
};

// Replays a trace with one blocking call a trace point.
double BareRun(BareWindow& bare, const std::vector<TracePoint>& trace) {
    std::atomic<bool> done = false;
    const auto start = BenchClock::now();
    std::thread worker;
    StartWorker([&] {
        worker = std::thread([&] {
            for (const TracePoint& point : trace)
                QMetaObject::invokeMethod(&bare, [&] { bare.Show(point); }, Qt::BlockingQueuedConnection);
            done = true;
            QCoreApplication::postEvent(&bare, new QEvent(QEvent::User));  // wakes the loop
        });
    });
    RunEventsUntil([&] { return done.load(); });
    worker.join();
    return MicrosecondsSince(start);
}

// The fair floor: count empty calls, one after another from a worker,
// through the bridge the window's trace points take.
double EmptyCalls(std::size_t count) {
    InterfaceCall call;
    call.Open();
    std::atomic<bool> done = false;
    const auto start = BenchClock::now();
    std::thread worker;
    StartWorker([&] {
        worker = std::thread([&] {
            for (std::size_t i = 0; i < count; ++i) call.Run([] {});
            done = true;
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));  // wakes the loop
        });
    });
    RunEventsUntil([&] { return done.load(); });
    worker.join();
    return MicrosecondsSince(start);
}

// Microseconds of one display frame as the window's pacing counts it: its
// frame timer's interval at the screen's refresh rate.
double DisplayFrame(const QWidget& window) {
    const qreal rate = window.screen() ? window.screen()->refreshRate() : 60;
    return 1000.0 * std::max(1, qRound(1000 / std::max(rate, qreal(1))));
}

// One maze's measurements, each repeat's side by side.
struct MazeTimes {
    std::string name;
    std::vector<double> perPoint;  // the window's, at speed 10
    std::vector<double> barePerPoint;
    std::vector<double> emptyCall;
    std::vector<double> run;
    std::vector<double> headlessRun;
};

MazeTimes MeasureMaze(CLabyrinthDlg& dialog, BareWindow& bare, const PseudoConsole& console, const MazeCase& maze) {
    std::ofstream("laby.txt") << maze.text;
    MazeTimes times{maze.name, {}, {}, {}, {}, {}};
    for (int i = 0; i < maze.repeats; ++i) {
        std::vector<TracePoint> trace;
        times.headlessRun.push_back(HeadlessRun(console, maze.input, trace));
        times.run.push_back(WindowRun(dialog, console, maze.input));
        const auto count = double(trace.size());
        times.perPoint.push_back(times.run.back() / count);
        times.barePerPoint.push_back(BareRun(bare, trace) / count);
        times.emptyCall.push_back(EmptyCalls(trace.size()) / count);
    }
    return times;
}

void TracePointCosts(CLabyrinthDlg& dialog, BareWindow& bare, const PseudoConsole& console,
                     const std::vector<MazeCase>& cases) {
    std::vector<MazeTimes> mazes;
    for (const MazeCase& maze : cases) mazes.push_back(MeasureMaze(dialog, bare, console, maze));
    const auto named = [&](const std::string& prefix) -> const MazeTimes& {
        return *std::find_if(mazes.begin(), mazes.end(), [&](const MazeTimes& m) { return m.name.starts_with(prefix); });
    };
    std::fprintf(g_report, "A trace point at speed 10, against the bare window replaying the same trace:\n");
    for (const MazeTimes& maze : mazes) PrintRatio("  " + maze.name, maze.perPoint, maze.barePerPoint, "us", g_report);
    const MazeTimes& maze31 = named("31 x 31");
    const MazeTimes& maze99 = named("99 x 97");
    PrintRatio("  a trace point on 99 x 97, against one on 31 x 31", maze99.perPoint, maze31.perPoint, "us", g_report);

    std::fprintf(g_report,
                 "A trace point at speed 10, against an empty blocking call to the interface thread (target 1.5 x):\n");
    for (const MazeTimes& maze : mazes) PrintRatio("  " + maze.name, maze.perPoint, maze.emptyCall, "us", g_report);

    const double frame = DisplayFrame(*dialog.GetSafeHwnd());
    std::vector<double> headlessAndFrame;
    for (const double headless : maze99.headlessRun) headlessAndFrame.push_back(headless + frame);
    std::fprintf(g_report, "The whole 99 x 97 run at speed 10 in the window:\n");
    PrintRatio("  against the run without a window", maze99.run, maze99.headlessRun, "us", g_report);
    PrintRatio("  against that plus one display frame (" + std::to_string(qRound(frame / 1000)) + " ms; target 4 x)", maze99.run,
               headlessAndFrame, "us", g_report);
}

// A trace point at speed 10 with something turned on, against off, run by
// run; turn(on) turns it.
void OnAgainstOff(CLabyrinthDlg& dialog, const PseudoConsole& console, const std::string& maze,
                  const std::string& input, int repeats, const std::function<void(bool)>& turn,
                  const std::string& name) {
    std::ofstream("laby.txt") << maze;
    std::vector<TracePoint> trace;
    HeadlessRun(console, input, trace);
    const auto count = double(trace.size());
    std::vector<double> on;
    std::vector<double> off;
    for (int i = 0; i < repeats; ++i) {
        off.push_back(WindowRun(dialog, console, input) / count);
        turn(true);
        on.push_back(WindowRun(dialog, console, input) / count);
        turn(false);
    }
    PrintRatio(name, on, off, "us", g_report);
}

// The call view open beside the window, against closed: a trace point at
// speed 10 on the winding corridor, whose search goes thousands of calls deep.
void CallViewCost(CLabyrinthDlg& dialog, const PseudoConsole& console, int repeats) {
    OnAgainstOff(dialog, console, WindingCorridor(), "1 1\n97 96\n", repeats,
                 [&](bool open) {
                     dialog.Calls().Toggle();
                     RunEventsUntil([&] { return dialog.Calls().IsOpen() == open; });
                 },
                 "A trace point at speed 10 on the 99 x 98 winding corridor, the call view open against closed (target 1.2 x)");
}

// The listing's row numbers and counts on or off, by their system-menu entry.
void ShowRowNumbers(CLabyrinthDlg& dialog, bool show) {
    for (QAction* entry : dialog.GetSystemMenu()->GetSafeHmenu()->actions())
        if (entry->data().toUInt() == IDM_ROW_NUMBERS && entry->isChecked() != show) entry->trigger();
}

// With the column shown, against hidden, on the 99 x 97 perfect maze.
void RowNumbersCost(CLabyrinthDlg& dialog, const PseudoConsole& console, int repeats) {
    OnAgainstOff(dialog, console, PerfectMaze(99, 97, 1), "1 1\n97 95\n", repeats,
                 [&](bool show) { ShowRowNumbers(dialog, show); },
                 "A trace point at speed 10 on 99 x 97, row numbers and counts shown against hidden");
}

QSlider* PositionBar(const CLabyrinthDlg& dialog) {
    for (QSlider* slider : dialog.GetSafeHwnd()->findChildren<QSlider*>())
        if (slider->property(kControlIdProperty).toInt() == IDC_POSITION_BAR) return slider;
    return nullptr;
}

// Steps of the longest run the reader allows shown by the position bar and
// painted at once, the column and the figures with them, against one frame.
void ShowAnyStep(CLabyrinthDlg& dialog, const PseudoConsole& console, int repeats) {
    std::ofstream("laby.txt") << WalledOffField();
    ShowRowNumbers(dialog, true);
    WindowRun(dialog, console, "1 1\n97 97\n");
    QSlider* bar = PositionBar(dialog);
    QWidget* window = dialog.GetSafeHwnd();
    const int last = bar->maximum();
    const double frame = DisplayFrame(*window);
    std::fprintf(g_report, "Showing a step of the open 99 x 99 field's run (M = %d), column and figures shown:\n", last + 1);
    for (const auto& [name, index] : {std::pair{"1", 0}, {"M/2", last / 2}, {"M", last}}) {
        std::vector<double> times;
        std::vector<double> frames;
        for (int i = 0; i < 5 * repeats; ++i) {
            bar->setValue(index == 0 ? last / 3 : 0);  // from elsewhere each time
            window->repaint();
            const auto start = BenchClock::now();
            bar->setValue(index);
            window->repaint();
            times.push_back(MicrosecondsSince(start));
            frames.push_back(frame);
        }
        PrintRatio(std::string("  step ") + name + ", by the bar and painted, against one display frame", times, frames,
                   "us", g_report);
    }
    ShowRowNumbers(dialog, false);
}

// A look back step with the call view open, at the winding corridor's
// deepest trace point: from the bar's move until the window, the listing and
// the call view have painted it, against one display frame.
void LookBackStep(CLabyrinthDlg& dialog, const PseudoConsole& console, int repeats) {
    std::ofstream("laby.txt") << WindingCorridor();
    dialog.Calls().Toggle();
    RunEventsUntil([&] { return dialog.Calls().IsOpen(); });
    WindowRun(dialog, console, "1 1\n97 96\n");
    const RunLog& log = dialog.History();
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < log.Count(); ++i)
        if (log.PointAt(i).depth > log.PointAt(deepest).depth) deepest = i;
    QSlider* bar = nullptr;
    for (QSlider* slider : dialog.GetSafeHwnd()->findChildren<QSlider*>())
        if (slider != dialog.GetDlgItem(IDC_SPEED)) bar = slider;
    std::vector<double> steps;
    std::vector<double> frames;
    for (int i = 0; i < repeats * 10; ++i) {
        bar->setValue(int(deepest) + 1);
        QCoreApplication::processEvents();
        const auto start = BenchClock::now();
        bar->setValue(int(deepest));
        QCoreApplication::processEvents();
        steps.push_back(MicrosecondsSince(start));
        frames.push_back(DisplayFrame(*dialog.GetSafeHwnd()));
    }
    PrintRatio("A look back step, call view open, at depth " + std::to_string(log.PointAt(deepest).depth) +
                   ", against one display frame (target 1 x)",
               steps, frames, "us", g_report);
    bar->setValue(int(log.Count()));  // the idle window again
    dialog.Calls().Toggle();
}

// At each speed from 9 down to 1, the time from one trace point to the next
// in the real window, against the pacing's 500 - 50 * speed milliseconds; the
// interval in which the slider moved is left out.
void Pacing(CLabyrinthDlg& dialog, const PseudoConsole& console) {
    constexpr int kIntervals = 6;
    std::ofstream("laby.txt") << PerfectMaze(31, 31, 2);
    g_pDlg = &dialog;
    auto* slider = qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED));
    slider->setValue(9);
    console.Type("1 1\n29 29\n");
    StartWorker([&] { qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_START))->click(); });
    // Into the search: the maze read and printed, the prompts answered.
    RunEventsUntil([&] { return dialog.History().Count() > 12; });
    std::fprintf(g_report, "From one trace point to the next, against 500 - 50 x speed ms (target within 1.5 %%):\n");
    for (int speed = 9; speed >= 1; --speed) {
        slider->setValue(speed);
        std::vector<double> intervals;
        std::size_t seen = dialog.History().Count();
        auto last = BenchClock::now();
        while (intervals.size() < kIntervals + 1) {
            RunEventsUntil([&] { return dialog.History().Count() != seen; });
            const auto now = BenchClock::now();
            intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            seen = dialog.History().Count();
        }
        intervals.erase(intervals.begin());
        PrintRatio("  speed " + std::to_string(speed), intervals,
                   std::vector<double>(intervals.size(), PauseMilliseconds(speed)), "ms", g_report);
    }
    slider->setValue(10);
    RunEventsUntil([] { return g_pWorker == nullptr; });
    WorkerThread::JoinAll();
}

// Microseconds from the click to the first paint of the listing after it,
// once the click's step has been shown.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* viewport) { viewport->installEventFilter(this); }

    double ClickToPaint(QPushButton* step, const std::function<bool()>& shown) {
        m_painted = false;
        m_clicked = BenchClock::now();
        step->click();
        RunEventsUntil([&] { return m_painted && shown(); });
        return std::chrono::duration<double, std::micro>(m_paint - m_clicked).count();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_paint = BenchClock::now();
            m_painted = true;
        }
        return false;
    }

private:
    BenchClock::time_point m_clicked;
    BenchClock::time_point m_paint;
    bool m_painted = false;
};

void StepToHighlight(CLabyrinthDlg& dialog, BareWindow& bare, const PseudoConsole& console) {
    constexpr int kSteps = 60;
    std::ofstream("laby.txt") << PerfectMaze(31, 31, 2);
    std::vector<TracePoint> trace;
    HeadlessRun(console, "1 1\n29 29\n", trace);

    g_pDlg = &dialog;
    auto* slider = qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED));
    auto* step = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_STEP));
    slider->setValue(0);
    console.Type("1 1\n29 29\n");
    StartWorker([&] { qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_START))->click(); });
    RunEventsUntil([&] { return step->isEnabled(); });
    PaintClock windowClock(qobject_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_SOURCE_LIST))->viewport());
    std::vector<double> window;
    for (int i = 0; i < kSteps; ++i) window.push_back(windowClock.ClickToPaint(step, [&] { return step->isEnabled(); }));

    // The bare window's worker shows the next trace point on each click.
    std::mutex mutex;
    std::condition_variable pressed;
    int presses = 0;
    std::atomic<int> shown = 0;
    QObject::connect(bare.Step(), &QPushButton::clicked, [&] {
        std::lock_guard lock(mutex);
        ++presses;
        pressed.notify_one();
    });
    const auto showOnEachClick = [&] {
        for (int i = 0; i < kSteps; ++i) {
            std::unique_lock lock(mutex);
            pressed.wait(lock, [&] { return presses > i; });
            lock.unlock();
            QMetaObject::invokeMethod(&bare, [&, i] { bare.Show(trace[i % trace.size()]); }, Qt::BlockingQueuedConnection);
            shown = i + 1;
        }
    };
    std::thread worker;
    StartWorker([&] { worker = std::thread(showOnEachClick); });
    PaintClock bareClock(bare.ListingViewport());
    std::vector<double> baseline;
    for (int i = 0; i < kSteps; ++i)
        baseline.push_back(bareClock.ClickToPaint(bare.Step(), [&, i] { return shown.load() > i; }));
    worker.join();
    PrintRatio("Step to highlight, against the bare window", window, baseline, "us", g_report);

    slider->setValue(10);
    step->click();
    RunEventsUntil([] { return g_pWorker == nullptr; });
    WorkerThread::JoinAll();
}

}  // namespace

void LargestRuns(CLabyrinthDlg& dialog, const PseudoConsole& console, int repeats) {
    std::ofstream("laby.txt") << WindingCorridor();
    for (int i = 0; i < repeats; ++i) std::fprintf(g_report, "%.0f\n", WindowRun(dialog, console, "1 1\n97 96\n"));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool largestRuns = argc > 2 && std::string(argv[1]) == "--largest-runs";
    const PseudoConsole console;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("labyrinth-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    const Placement placement;
    g_placement = &placement;
    std::fprintf(g_report, "Threads pinned: %s.\n", placement.Describe().c_str());
    CLabyrinthDlg dialog;
    if (!dialog.Create()) return 1;
    qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED))->setValue(10);
    BareWindow bare;
    RunEventsUntil([&] { return dialog.GetSafeHwnd()->isVisible() && bare.isVisible(); });

    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[largestRuns ? 2 : 1])) : 3;
    if (largestRuns) {
        LargestRuns(dialog, console, repeats);
    } else {
        TracePointCosts(dialog, bare, console,
                        {{"7 x 7 perfect maze", PerfectMaze(7, 7, 1), "1 1\n5 5\n", repeats * 3},
                         {"31 x 31 perfect maze", PerfectMaze(31, 31, 1), "1 1\n29 29\n", repeats * 2},
                         {"99 x 97 perfect maze", PerfectMaze(99, 97, 1), "1 1\n97 95\n", repeats},
                         {"99 x 98 winding corridor", WindingCorridor(), "1 1\n97 96\n", repeats}});
        CallViewCost(dialog, console, repeats);
        RowNumbersCost(dialog, console, repeats);
        LookBackStep(dialog, console, repeats);
        StepToHighlight(dialog, bare, console);
        Pacing(dialog, console);
        ShowAnyStep(dialog, console, repeats);
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return 0;
}
