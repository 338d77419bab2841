#pragma once
// Undo and redo as the toolkit keeps them: a stack of changes, each able to
// be made again and taken back, with the place where nothing was changed.

#include <functional>
#include <memory>

class QUndoStack;

class CUndoStack {
public:
    CUndoStack();
    ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // A change made already: redo makes it again, undo takes it back.
    void PushDone(std::function<void()> redo, std::function<void()> undo);
    bool Undo();
    bool Redo();
    // No change before or after: where editing begins.
    void Clear();
    // The changes up to here are the saved ones.
    void SetClean();
    bool IsClean() const;

private:
    std::unique_ptr<QUndoStack> m_stack;
};
