/*
 * Keeps an editing history of callback pairs on a QUndoStack. PushDone records a change the caller
 * has already carried out; Undo and Redo step through the history and report whether there was a
 * step to take.
 */
#include "platform/undo_stack.h"

#include <QUndoStack>

namespace {

class Change : public QUndoCommand {
public:
    Change(std::function<void()> redo, std::function<void()> undo) : m_redo(std::move(redo)), m_undo(std::move(undo)) {}

    // The stack redoes a change as it is pushed: made already the first time.
    void redo() override {
        // False on the call that push makes, where running m_redo would make the change twice.
        if (m_done) m_redo();
        m_done = true;
    }
    void undo() override { m_undo(); }

private:
    std::function<void()> m_redo;
    std::function<void()> m_undo;
    bool m_done = false;
};

}  // namespace

CUndoStack::CUndoStack() : m_stack(std::make_unique<QUndoStack>()) {}

CUndoStack::~CUndoStack() = default;

void CUndoStack::PushDone(std::function<void()> redo, std::function<void()> undo) {
    // The stack owns the new Change and deletes it, as it does undone changes that this push
    // replaces.
    m_stack->push(new Change(std::move(redo), std::move(undo)));
}

bool CUndoStack::Undo() {
    if (!m_stack->canUndo()) return false;
    m_stack->undo();
    return true;
}

bool CUndoStack::Redo() {
    if (!m_stack->canRedo()) return false;
    m_stack->redo();
    return true;
}

void CUndoStack::Clear() { m_stack->clear(); }

void CUndoStack::SetClean() { m_stack->setClean(); }

bool CUndoStack::IsClean() const { return m_stack->isClean(); }
