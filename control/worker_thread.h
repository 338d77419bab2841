#pragma once
// The worker thread of a run: a stack deep enough for the search's recursion
// over a whole grid, and joined once it has ended.

#include <atomic>
#include <pthread.h>

#include <cstddef>

class WorkerThread {
public:
    using Procedure = unsigned (*)(void* argument);

    // Creates the thread object without starting it, so its owner can publish
    // it before the procedure runs. The registry below owns it.
    static WorkerThread* Create(Procedure procedure, void* argument);
    void Run();

    // Waits for every thread created so far to end and releases them.
    static void JoinAll();

    static constexpr std::size_t kStackBytes = 64u << 20;

private:
    WorkerThread(Procedure procedure, void* argument);
    static void* Entry(void* self);
    static void JoinEnded();

    Procedure m_procedure;
    void* m_argument;
    pthread_t m_handle{};
    bool m_started = false;
    std::atomic<bool> m_ended{false};
};
