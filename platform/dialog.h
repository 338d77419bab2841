#pragma once
// Dialogs built from a template: run modally or shown modeless, with virtual
// handlers for the messages the program's windows answer, and the data
// exchange that binds control objects and values to the controls.

#include <atomic>
#include <functional>
#include <string>

#include "platform/device_context.h"
#include "platform/icon.h"
#include "platform/interface_call.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "res/dialog_template.h"

class CDC;
class CDialog;
class DialogWidget;

// What a size event reports.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

// Limits of the window's outer size while the user resizes it.
struct MinMaxInfo {
    int minTrackWidth = 0;
    int minTrackHeight = 0;
};

// Virtual-key codes of the keys a dialog may take for itself.
inline constexpr int VK_BACK = 0x08;  // Backspace
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_PAUSE = 0x13;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;  // Page Up
inline constexpr int VK_NEXT = 0x22;  // Page Down
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_E = 0x45;
inline constexpr int VK_G = 0x47;
inline constexpr int VK_F2 = 0x71;
inline constexpr int VK_F4 = 0x73;
inline constexpr int VK_F5 = 0x74;
inline constexpr int VK_F6 = 0x75;
inline constexpr int VK_F7 = 0x76;
inline constexpr int VK_F8 = 0x77;
inline constexpr int VK_F9 = 0x78;
inline constexpr int VK_F10 = 0x79;

// A key pressed in the dialog, before the control with the focus sees it.
struct KeyMessage {
    int key = 0;  // one of the codes above
    bool shift = false;
    bool control = false;
    bool alt = false;
    int focusId = 0;  // the control with the focus, 0 for none
    std::string text;  // what it types, UTF-8, if that prints; else empty
};

// Keys and buttons held while the mouse reports something.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_CONTROL = 0x0008;

// A mouse wheel's turn by one notch.
inline constexpr int WHEEL_DELTA = 120;

// The tooltip for a point: its text, shown while the pointer stays in rect.
struct ToolInfo {
    Rect rect;
    Text text;
};

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog& m_dialog;
    const bool m_bSaveAndValidate;  // true: controls to values; false: values to controls
};

// Binds control to the dialog's control id, the first time round.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Value as a decimal integer in the field id.
void DDX_Text(CDataExchange* pDX, int id, std::atomic<int>& value);

class CDialog : public CWnd {
public:
    explicit CDialog(int templateId);
    ~CDialog() override;

    // Creates the window, runs it until EndDialog and destroys it again;
    // returns EndDialog's result, -1 if there is no such template.
    int DoModal();
    // Creates the window and shows it without waiting; false if there is no
    // such template.
    bool Create();
    void EndDialog(int result);
    void DestroyWindow();

    void UpdateData(bool saveAndValidate);

    // Repaints with the background erased first.
    void Invalidate();
    void InvalidateRect(const Rect& rect);
    // Paints what is invalid now, before returning.
    void UpdateWindow();
    // Paints it by the next display frame, at most once a frame; each frame
    // first asks OnDisplayFrame for what it is to show.
    void UpdateWindowByNextFrame();

    bool IsIconic() const;
    // Across the whole screen without a frame, or back as it was.
    void ShowFullScreen(bool fullScreen);
    // The window's own texts and its tooltips at percent of the template's
    // font size; controls given a font of their own keep it.
    void SetFontScale(int percent);
    // A dialog of its template drawn at percent, as far as the screen holds it.
    void ScaleTemplate(int percent);
    // Both the large and the small window icon.
    void SetIcon(HICON icon);
    // The window's own system menu, null if its style has none.
    CMenu* GetSystemMenu() const;
    QWidget* GetDlgItem(int id) const;
    // A key combination in the toolkit's portable text ("Ctrl++") that
    // sends command id to OnCommand, wherever the focus is in the window.
    void AddAccelerator(const char* keys, int id);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Base: the data exchange into the controls. True gives the focus to
    // the first control with a tab stop.
    virtual bool OnInitDialog();
    virtual void OnPaint(CDC& dc);
    // A display frame comes while the window paints by the frame: what it is
    // to show goes on the window now. True if that changed anything. Base:
    // false.
    virtual bool OnDisplayFrame();
    virtual void OnSize(unsigned type, int cx, int cy);
    // Base: the window commands.
    virtual void OnSysCommand(unsigned id);
    virtual void OnGetMinMaxInfo(MinMaxInfo* info);
    // The window became the active one, or stopped being it.
    virtual void OnActivate(bool active);
    // A button click, or Enter (the default button, else IDOK), Escape and
    // the close box (IDCANCEL). Base: IDOK and IDCANCEL.
    virtual void OnCommand(int id);
    // The selected state of item changed in list view id.
    virtual void OnListItemChanged(int id, int item);
    // A double click on item of list view id.
    virtual void OnListItemDoubleClicked(int id, int item);
    // A press of the left button on the window's own area, not on a control.
    virtual void OnLButtonDown(unsigned flags, Point point);
    // The pointer moved over the window's own area while a button is held.
    virtual void OnMouseMove(unsigned flags, Point point);
    // The left button released after a press on the window's own area.
    virtual void OnLButtonUp(unsigned flags, Point point);
    // The wheel turned over the window or any of its controls; delta > 0
    // away from the user, in WHEEL_DELTA a notch. True: handled, the
    // control under the pointer does not see it.
    virtual bool OnMouseWheel(unsigned flags, int delta);
    // The tooltip for a point of the window's own area; false for none.
    virtual bool OnToolHitTest(Point point, ToolInfo& info);
    virtual void OnOK();
    virtual void OnCancel();
    // True if the dialog took the key; then the control never sees it.
    // Base: false.
    virtual bool PreTranslateMessage(const KeyMessage& message);

    // For the worker: see InterfaceCall.
    bool RunOnInterfaceThread(const std::function<void()>& function);

private:
    friend class DialogWidget;

    // Null if there is no such template or the window exists already.
    const DialogTemplate* CreateWindowFromTemplate(QWidget* owner);
    DialogWidget* Widget() const;

    int m_templateId;
    InterfaceCall m_interfaceCall;
};
