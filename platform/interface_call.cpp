#include "platform/interface_call.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace {

// One call, on the stack of the thread that waits for it.
struct PendingCall {
    const std::function<void()>* function;
    bool done = false;
};

}  // namespace

struct InterfaceCall::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<PendingCall*> queue;
    QObject* receiver = nullptr;  // null while closed
    std::uint64_t opening = 0;
};

namespace {

// Lives on the interface thread while the calls are open. Every call posts it
// an empty event; it takes the calls from the queue under the lock, so all it
// reads has been handed over by that lock and nothing by the event itself.
class CallReceiver : public QObject {
public:
    explicit CallReceiver(std::mutex& mutex, std::condition_variable& changed, std::deque<PendingCall*>& queue)
        : m_mutex(mutex), m_changed(changed), m_queue(queue) {}

protected:
    void customEvent(QEvent*) override {
        while (PendingCall* call = Next()) {
            (*call->function)();
            {
                std::lock_guard lock(m_mutex);
                call->done = true;
            }
            m_changed.notify_all();
        }
    }

private:
    PendingCall* Next() {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty()) return nullptr;
        PendingCall* call = m_queue.front();
        m_queue.pop_front();
        return call;
    }

    std::mutex& m_mutex;
    std::condition_variable& m_changed;
    std::deque<PendingCall*>& m_queue;
};

}  // namespace

InterfaceCall::InterfaceCall() : m_state(std::make_shared<State>()) {}

InterfaceCall::~InterfaceCall() { Close(); }

void InterfaceCall::Open() {
    State& state = *m_state;
    std::lock_guard lock(state.mutex);
    if (!state.receiver) state.receiver = new CallReceiver(state.mutex, state.changed, state.queue);
}

// Pending calls are dropped unrun; their callers see the opening end.
void InterfaceCall::Close() {
    QObject* receiver = nullptr;
    {
        std::lock_guard lock(m_state->mutex);
        receiver = std::exchange(m_state->receiver, nullptr);
        m_state->queue.clear();
        ++m_state->opening;
    }
    m_state->changed.notify_all();
    delete receiver;
}

bool InterfaceCall::Run(const std::function<void()>& function) {
    // The state outlives this object for a caller still waiting when it goes.
    const std::shared_ptr<State> shared = m_state;
    State& state = *shared;
    std::unique_lock lock(state.mutex);
    if (!state.receiver) return false;
    if (state.receiver->thread() == QThread::currentThread()) {
        lock.unlock();
        function();
        return true;
    }
    PendingCall call{&function};
    const std::uint64_t opening = state.opening;
    state.queue.push_back(&call);
    QCoreApplication::postEvent(state.receiver, new QEvent(QEvent::User));
    state.changed.wait(lock, [&] { return call.done || state.opening != opening; });
    return call.done;
}
