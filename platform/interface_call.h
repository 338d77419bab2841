#pragma once
// Synchronous calls onto the interface thread, for the worker.
//
// While open, Run performs the function on the interface thread and returns
// once it has run; called on the interface thread itself, it runs it at once.
// Closed (before the window exists, once it has closed or while it is being
// destroyed), every pending and later call returns at once without running.
// A waiting caller holds no lock, so the interface thread never waits for it.

#include <functional>
#include <memory>

class InterfaceCall {
public:
    InterfaceCall();
    ~InterfaceCall();
    InterfaceCall(const InterfaceCall&) = delete;
    InterfaceCall& operator=(const InterfaceCall&) = delete;

    // Both on the interface thread; Open binds the calls to the calling thread.
    void Open();
    void Close();

    // False if the function did not run.
    bool Run(const std::function<void()>& function);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
