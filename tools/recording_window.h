#pragma once
// A window that records what the trace points ask of it, for the trace driver
// and the tests: every operation as a line of text, the cells to refresh in
// cells (pixels are the real window's business), and the trace points in the
// driver's line format.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "trace/trace_window.h"

class RecordingWindow : public TraceWindow {
public:
    // Called with each trace line as it is made ("T ..." or "S ...").
    std::function<void(const std::string&)> onTraceLine;

    void SetSpeed(int speed);
    // The depth as an eighth number of every T line.
    void SetDepthInTraceLines(bool withDepth) { m_withDepth = withDepth; }

    std::vector<std::string> Operations() const;
    std::vector<std::string> TraceLines() const;
    bool StepEnabled() const;
    bool StartEnabled() const;
    // Waits until the trace lines number at least count; false after the timeout.
    bool WaitForTraceLines(std::size_t count, int timeoutMilliseconds = 10000) const;
    void ClearRecords();

    void SetItemSelected(int item, bool selected) override;
    void EnsureVisible(int item) override;
    void InvalidateCells(const TracePoint& point) override;
    void UpdateData() override;
    void UpdateWindow() override;
    void EnableStart(bool enable) override;
    void EnableStep(bool enable) override;
    int GetSpeed() override;
    void ShowStop(const Stop& stop) override;
    void NoteTracePoint(const TracePoint& point) override;

private:
    void Record(std::string operation);
    void AddTraceLine(std::string line);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_operations;
    std::vector<std::string> m_traceLines;
    int m_speed = 10;
    int m_tracedRow = -1;  // the highlight the current trace point will set
    bool m_stepEnabled = false;
    bool m_startEnabled = true;
    bool m_withDepth = false;
};
