#pragma once
// Keys typed in the main window while the run asks for its start or goal,
// the natural mistake at a projector: with the program's own console window
// they go there as if typed there; with the launching terminal as the
// console a note beside the watch fields says where to type, and they do
// nothing.

#include "platform/controls.h"
#include "platform/dialog.h"

class PromptTyping {
public:
    PromptTyping(CDialog& dialog, CStatic& watchFrame) : m_dialog(dialog), m_watchFrame(watchFrame) {}

    // The note, once the controls exist.
    void Create();
    // The note beside the watch frame, after every layout.
    void Place();

    // True if the key was one for the prompt, and so taken.
    bool OnKey(const KeyMessage& message);
    // The main window went to the background, or a run begins.
    void HideNote() { m_note.ShowWindow(false); }

private:
    CDialog& m_dialog;
    CStatic& m_watchFrame;
    CStatic m_note;
};
