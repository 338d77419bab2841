/*
 * Turns the calls a run makes on its window into text that another thread can read, with one mutex
 * over the records and the button states. Operations go through Record, trace lines through
 * AddTraceLine, which also wakes WaitForTraceLines and calls onTraceLine. NoteTracePoint and
 * SetItemSelected share m_tracedRow, so that the highlight belonging to a trace point makes no
 * line of its own.
 */
#include "recording_window.h"

#include <chrono>
#include <utility>

void RecordingWindow::SetSpeed(int speed) {
    std::lock_guard lock(m_mutex);
    m_speed = speed;
}

// A copy made under the lock, so the caller can look through it while the run adds more.
std::vector<std::string> RecordingWindow::Operations() const {
    std::lock_guard lock(m_mutex);
    return m_operations;
}

std::vector<std::string> RecordingWindow::TraceLines() const {
    std::lock_guard lock(m_mutex);
    return m_traceLines;
}

bool RecordingWindow::StepEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_stepEnabled;
}

bool RecordingWindow::StartEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_startEnabled;
}

// The condition is tested before the first wait, so lines that are already there return at once.
// ClearRecords sets the count back to zero.
bool RecordingWindow::WaitForTraceLines(std::size_t count, int timeoutMilliseconds) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                              [&] { return m_traceLines.size() >= count; });
}

void RecordingWindow::ClearRecords() {
    std::lock_guard lock(m_mutex);
    m_operations.clear();
    m_traceLines.clear();
}

// Takes the mutex itself, and the mutex is not recursive: a caller that still holds it would
// deadlock.
void RecordingWindow::Record(std::string operation) {
    std::lock_guard lock(m_mutex);
    m_operations.push_back(std::move(operation));
}

void RecordingWindow::AddTraceLine(std::string line) {
    {
        // Held for the append alone, so that onTraceLine may call back into this window, for
        // example to read TraceLines().
        std::lock_guard lock(m_mutex);
        m_traceLines.push_back(line);
    }
    m_changed.notify_all();
    if (onTraceLine) onTraceLine(line);
}

void RecordingWindow::SetItemSelected(int item, bool selected) {
    Record((selected ? "select " : "deselect ") + std::to_string(item));
    if (!selected) return;
    int traced;
    {
        std::lock_guard lock(m_mutex);
        // The row counts once: after a trace point on row 12, selecting 12 adds no line, but
        // selecting 12 again adds "S 12". A deselect has returned above and leaves the row in
        // place for the select that follows.
        traced = std::exchange(m_tracedRow, -1);
    }
    if (traced != item) AddTraceLine("S " + std::to_string(item));
}

void RecordingWindow::EnsureVisible(int item) { Record("visible " + std::to_string(item)); }

// One record a trace point: "invalidate maze", "invalidate (1 1) (1 2)" or
// "invalidate nothing".
void RecordingWindow::InvalidateCells(const TracePoint& point) {
    std::string cells = point.whole ? " maze" : "";
    for (int i = 0; i < point.cellCount; ++i)
        cells += " (" + std::to_string(point.cells[i].Z()) + " " + std::to_string(point.cells[i].S()) + ")";
    Record("invalidate" + (cells.empty() ? std::string(" nothing") : cells));
}

void RecordingWindow::UpdateData() {
    Record("data " + std::to_string(m_nStartZ) + " " + std::to_string(m_nStartS) + " " +
           std::to_string(m_nZielZ) + " " + std::to_string(m_nZielS));
}

void RecordingWindow::UpdateWindow() { Record("repaint"); }

void RecordingWindow::EnableStart(bool enable) {
    // Recorded before the flag changes, so that whoever sees the new state finds the operation
    // already noted.
    Record(std::string("start ") + (enable ? "on" : "off"));
    std::lock_guard lock(m_mutex);
    m_startEnabled = enable;
}

void RecordingWindow::EnableStep(bool enable) {
    Record(std::string("step ") + (enable ? "on" : "off"));
    std::lock_guard lock(m_mutex);
    m_stepEnabled = enable;
}

int RecordingWindow::GetSpeed() {
    int speed;
    {
        std::lock_guard lock(m_mutex);
        speed = m_speed;
    }
    // Recorded once read: a test that sees it may change the speed for the next one.
    Record("speed");
    return speed;
}

void RecordingWindow::ShowStop(const Stop& stop) {
    // Indexed by the stop's kind, so the words have to keep the order of that enumeration.
    static const char* const kKinds[] = {"none", "slider", "breakpoint", "target", "pause"};
    Record(std::string("stop ") + kKinds[int(stop.kind)] + " " + std::to_string(stop.row));
}

void RecordingWindow::NoteTracePoint(const TracePoint& point) {
    {
        std::lock_guard lock(m_mutex);
        m_tracedRow = point.row;
    }
    std::string line = "T " + std::to_string(point.row) + " " + std::to_string(point.mazeRow) + " " +
                       std::to_string(point.mazeColumn);
    // Appended in two steps: " " + std::to_string(...) trips GCC 12's -Wrestrict at -O3.
    for (const int value : point.watch) {
        line += ' ';
        line += std::to_string(value);
    }
    if (m_withDepth) {
        line += ' ';
        line += std::to_string(point.depth);
    }
    AddTraceLine(line);
}
