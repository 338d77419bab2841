/*
 * Runs a procedure on a pthread with a stack of kStackBytes and keeps the thread's object in a
 * registry until the thread is joined. Create registers the object, Run starts it, and Entry marks
 * it ended from the new thread. Create also joins and drops the threads that have ended, so
 * finished runs do not pile up.
 */
#include "control/worker_thread.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex g_registryMutex;
std::vector<std::unique_ptr<WorkerThread>>& Registry() {
    static std::vector<std::unique_ptr<WorkerThread>> threads;
    return threads;
}

}  // namespace

WorkerThread::WorkerThread(Procedure procedure, void* argument)
    : m_procedure(procedure), m_argument(argument) {}

WorkerThread* WorkerThread::Create(Procedure procedure, void* argument) {
    JoinEnded();
    std::lock_guard lock(g_registryMutex);
    Registry().push_back(std::unique_ptr<WorkerThread>(new WorkerThread(procedure, argument)));
    return Registry().back().get();
}

void* WorkerThread::Entry(void* self) {
    auto* thread = static_cast<WorkerThread*>(self);
    thread->m_procedure(thread->m_argument);
    // Set last, so a join that sees it waits only for this function to return.
    thread->m_ended = true;
    return nullptr;
}

void WorkerThread::Run() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_t handle;
    const int error = pthread_create(&handle, &attributes, &WorkerThread::Entry, this);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        // Without its worker the run cannot go on; say so instead of hanging.
        std::fprintf(stderr, "labyrinth: cannot start the worker thread (error %d)\n", error);
        std::abort();
    }
    // The thread may already have ended here; JoinEnded leaves it alone until its handle is
    // stored.
    std::lock_guard lock(g_registryMutex);
    m_handle = handle;
    m_started = true;
}

void WorkerThread::JoinEnded() {
    std::lock_guard lock(g_registryMutex);
    auto& threads = Registry();
    std::erase_if(threads, [](const std::unique_ptr<WorkerThread>& thread) {
        if (!thread->m_started || !thread->m_ended) return false;
        pthread_join(thread->m_handle, nullptr);
        return true;
    });
}

void WorkerThread::JoinAll() {
    std::vector<std::unique_ptr<WorkerThread>> threads;
    {
        std::lock_guard lock(g_registryMutex);
        // Emptied under the lock but joined outside it, so a procedure that still calls Create
        // cannot deadlock with this wait.
        threads.swap(Registry());
    }
    for (auto& thread : threads)
        if (thread->m_started) pthread_join(thread->m_handle, nullptr);
}
