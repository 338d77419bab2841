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
    explicit PromptTyping(CDialog& dialog) : m_dialog(dialog) {}

    // The note, once the controls exist.
    void Create();
    // The note where the window's notes go, after every layout.
    void Place(const Rect& place);

    // True if the key was one for the prompt, and so taken.
    bool OnKey(const KeyMessage& message);
    // The main window went to the background, or a run begins.
    void HideNote();
    // The note has something to say while the terminal is still asked for
    // input; its owner shows it if no other note of the window shows.
    bool WantsNote() const;
    void ShowNote(bool show) { m_note.ShowWindow(show); }
    CStatic& Note() { return m_note; }

private:
    CDialog& m_dialog;
    CStatic m_note;
    bool m_typedHere = false;  // keys for the terminal's prompt came to the window
};
