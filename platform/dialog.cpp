/*
 * Runs a dialog's life around a DialogWidget made from a template. DoModal and Create both build
 * the window through CreateWindowFromTemplate, which attaches the widget and calls OnInitDialog
 * before anything is shown. DoModal then waits in an event loop of its own until EndDialog
 * finishes the widget, and deletes the window. UpdateData moves values between controls and
 * members through DoDataExchange, in the direction its flag gives. Most other calls pass straight
 * to the widget and do nothing without one, and many of the handlers here are empty defaults.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QRect>

#include <charconv>
#include <string>
#include <utility>

#include "platform/dialog_widget.h"
#include "platform/window_frame.h"
#include "platform/window_tracking.h"

namespace {

// The innermost dialog that DoModal runs, null if none.
QPointer<QWidget> g_runningModal;

}  // namespace

// A data exchange can run many times in a dialog's life. A control bound by an earlier one is left
// as it is.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsAttached()) control.Attach(pDX->m_dialog.GetDlgItem(id));
}

void DDX_Text(CDataExchange* pDX, int id, std::atomic<int>& value) {
    CWnd field;
    field.Attach(pDX->m_dialog.GetDlgItem(id));
    if (!pDX->m_bSaveAndValidate) {
        field.SetWindowText(std::to_string(value.load()));
        return;
    }
    const std::string text = field.GetWindowText();
    int parsed = 0;
    // Reads the number the text begins with: "12ab" stores 12. An empty text, one that starts with
    // a letter or a space, or a number too large for int leaves the value unchanged.
    if (std::from_chars(text.data(), text.data() + text.size(), parsed).ec == std::errc()) value = parsed;
}

CDialog::CDialog(int templateId) : m_templateId(templateId) {}

CDialog::~CDialog() { DestroyWindow(); }

DialogWidget* CDialog::Widget() const { return static_cast<DialogWidget*>(GetSafeHwnd()); }

const DialogTemplate* CDialog::CreateWindowFromTemplate(QWidget* owner) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    // An unknown template, or a dialog that already has its window, makes nothing. DoModal then
    // returns -1 and Create false.
    if (!dialogTemplate || IsAttached()) return nullptr;
    auto* widget = new DialogWidget(*this, *dialogTemplate, owner);
    Attach(widget);
    // Opened once there is a widget, and closed by DestroyWindow before the widget is deleted.
    m_interfaceCall.Open();
    widget->ApplyTrackingLimits();
    // When OnInitDialog returns false, the focus stays where the handler put it.
    if (OnInitDialog())
        if (QWidget* first = widget->FirstTabStop()) first->setFocus();
    return dialogTemplate;
}

int CDialog::DoModal() {
    // Only the owner is blocked, as with the platform's modal dialogs; other
    // windows of the program, such as its console, stay usable. The owner is
    // the dialog that runs modally already, whichever window has the focus;
    // without one, the active window.
    QWidget* owner = g_runningModal ? g_runningModal.data() : QApplication::activeWindow();
    if (!CreateWindowFromTemplate(owner)) return -1;
    DialogWidget* widget = Widget();
    // Must be set before the window is shown, as Qt does not apply a change to a visible one.
    widget->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    QEventLoop loop;
    // The value given to EndDialog travels through finished into exit, and so becomes the result
    // of exec.
    QObject::connect(widget, &QDialog::finished, &loop, &QEventLoop::exit);
    widget->show();
    // Dialogs nest: when A opens B, B is the running one until its loop ends, and then A is again.
    // The QPointer turns null if A's window is deleted in the meantime.
    const QPointer<QWidget> outer = std::exchange(g_runningModal, widget);
    const int result = loop.exec(QEventLoop::DialogExec);
    g_runningModal = outer;
    // Deleted only after the loop has ended, so handlers that ran inside it, such as OnOK, still
    // had their controls.
    DestroyWindow();
    return result;
}

bool CDialog::Create() {
    const DialogTemplate* dialogTemplate = CreateWindowFromTemplate(nullptr);
    if (!dialogTemplate) return false;
    // Without the visible style the window exists but stays hidden until the caller shows it.
    if (dialogTemplate->styles & style::kVisible) Widget()->show();
    return true;
}

void CDialog::EndDialog(int result) {
    if (DialogWidget* widget = Widget()) widget->done(result);
}

void CDialog::DestroyWindow() {
    // Closed even when there is no widget, and before the widget goes, so that the interface call
    // does not stay open past its window.
    m_interfaceCall.Close();
    if (DialogWidget* widget = Widget()) {
        widget->Release();
        delete widget;
    }
}

// False fills the controls from the members, true reads the controls back.
void CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(&exchange);
}

void CDialog::Invalidate() {
    if (DialogWidget* widget = Widget()) widget->Invalidate(widget->rect());
}

void CDialog::InvalidateRect(const Rect& rect) {
    if (DialogWidget* widget = Widget())
        widget->Invalidate(ToQRect(rect));
}

void CDialog::UpdateWindow() {
    if (DialogWidget* widget = Widget()) widget->PaintInvalid();
}

bool CDialog::OnDisplayFrame() { return false; }

void CDialog::UpdateWindowByNextFrame() {
    if (DialogWidget* widget = Widget()) widget->PaintInvalidByNextFrame();
}

bool CDialog::IsIconic() const {
    const DialogWidget* widget = Widget();
    return widget && widget->isMinimized();
}

void CDialog::ShowFullScreen(bool fullScreen) {
    DialogWidget* widget = Widget();
    if (!widget) return;
    if (!fullScreen) {
        widget->showNormal();
        return;
    }
    DropOuterGeometry(widget);
    widget->showFullScreen();
}

void CDialog::SetFontScale(int percent) {
    if (DialogWidget* widget = Widget()) widget->SetFontScale(percent);
}

void CDialog::ScaleTemplate(int percent) {
    if (DialogWidget* widget = Widget()) widget->ScaleTemplate(percent);
}

// A null icon leaves the present one in place.
void CDialog::SetIcon(HICON icon) {
    DialogWidget* widget = Widget();
    if (widget && icon) widget->setWindowIcon(IconToQIcon(icon));
}

CMenu* CDialog::GetSystemMenu() const {
    const DialogWidget* widget = Widget();
    return widget ? widget->SystemMenu() : nullptr;
}

QWidget* CDialog::GetDlgItem(int id) const {
    const DialogWidget* widget = Widget();
    return widget ? widget->Control(id) : nullptr;
}

void CDialog::AddAccelerator(const char* keys, int id) {
    if (DialogWidget* widget = Widget()) widget->AddAccelerator(QKeySequence(QString::fromUtf8(keys)), id);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Fills the controls from the members. Returning true lets the first tab stop take the focus.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnPaint(CDC&) {}

void CDialog::OnSize(unsigned, int, int) {}

void CDialog::OnSysCommand(unsigned id) {
    DialogWidget* widget = Widget();
    if (!widget) return;
    // The low four bits are masked off before the comparison, so that 0xF012 counts as 0xF010.
    switch (id & 0xFFF0) {
    case SC_RESTORE:
        widget->showNormal();
        break;
    case SC_MOVE:
        StartTracking(widget, Tracking::Move);
        break;
    case SC_SIZE:
        StartTracking(widget, Tracking::Size);
        break;
    case SC_MINIMIZE:
        widget->showMinimized();
        break;
    case SC_MAXIMIZE:
        widget->showMaximized();
        break;
    case SC_CLOSE:
        // Goes through the widget's close event, as its close box does, rather than ending the
        // dialog directly.
        widget->close();
        break;
    default:
        break;
    }
}

void CDialog::OnGetMinMaxInfo(MinMaxInfo*) {}

void CDialog::OnActivate(bool) {}

// At most one of the two applies, and other ids are ignored.
void CDialog::OnCommand(int id) {
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void CDialog::OnListItemChanged(int, int) {}

void CDialog::OnListItemDoubleClicked(int, int) {}

void CDialog::OnLButtonDown(unsigned, Point) {}

void CDialog::OnMouseMove(unsigned, Point) {}

void CDialog::OnLButtonUp(unsigned, Point) {}

bool CDialog::OnMouseWheel(unsigned, int) { return false; }

bool CDialog::OnToolHitTest(Point, ToolInfo&) { return false; }

// The controls are read before the dialog ends, because DoModal deletes them once its loop
// returns.
void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

// Reads nothing back, so the members keep the values they had before the user's changes.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::PreTranslateMessage(const KeyMessage&) { return false; }

bool CDialog::RunOnInterfaceThread(const std::function<void()>& function) { return m_interfaceCall.Run(function); }
