#include "platform/dialog_widget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

#include "platform/control_widgets.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/frame_interval.h"
#include "platform/shown_text.h"
#include "platform/typed_text.h"
#include "platform/window_frame.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace {

Qt::WindowFlags WindowFlags(unsigned styles) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    flags |= (styles & style::kAppWindow) ? Qt::Window : Qt::Dialog;
    if (styles & style::kCaption) flags |= Qt::WindowTitleHint;
    if (styles & style::kSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (styles & style::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (styles & style::kMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The templates' face is not found on Linux. Liberation Sans, installed with
// the program, has metrics close to it at the templates' size, so that every
// text fits its control; full hinting would round its advances up by as
// much as a pixel a text, so the font asks for vertical hinting only.
QFont TemplateFont(const DialogTemplate& dialogTemplate) {
    QFont font;
    font.setFamilies({QString::fromUtf8(dialogTemplate.fontFace), "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPointSize(dialogTemplate.fontPoints);
    return font;
}

bool IsPlainKey(const QKeyEvent* event) { return !(event->modifiers() & ~Qt::KeypadModifier); }

// The toolkit's key as a virtual-key code, 0 for the keys a dialog never takes.
int VirtualKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_F4:
        return VK_F4;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_E:
        return VK_E;
    case Qt::Key_G:
        return VK_G;
    case Qt::Key_F2:
        return VK_F2;
    case Qt::Key_F5:
        return VK_F5;
    case Qt::Key_F6:
        return VK_F6;
    case Qt::Key_F7:
        return VK_F7;
    case Qt::Key_F8:
        return VK_F8;
    case Qt::Key_F9:
        return VK_F9;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F10:
        return VK_F10;
    default:
        return 0;
    }
}

// A font at percent of another's size, whether that is given in points or pixels.
QFont Scaled(QFont font, int percent) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else
        font.setPixelSize(font.pixelSize() * percent / 100);
    return font;
}

unsigned MouseKeys(Qt::KeyboardModifiers modifiers) { return (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0; }

unsigned MouseKeys(const QMouseEvent* event) {
    return MouseKeys(event->modifiers()) | ((event->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0);
}

Point ToPoint(const QPoint& point) { return {point.x(), point.y()}; }

}  // namespace

DialogWidget::DialogWidget(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, WindowFlags(dialogTemplate.styles)), m_owner(&owner), m_template(dialogTemplate) {
    ShowText(this, Text::Tr(dialogTemplate.caption));
    setFont(TemplateFont(dialogTemplate));
    resize(DialogUnitsToPixelsX(dialogTemplate.cx), DialogUnitsToPixelsY(dialogTemplate.cy));
    if (!(dialogTemplate.styles & style::kSizingBorder)) setFixedSize(size());
    // Tooltips also while another window of the program is active: the
    // console, most of all, while the run waits there for input.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    CreateControls();
    WatchParts();
    if (dialogTemplate.styles & style::kSystemMenu) CreateSystemMenu();
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &DialogWidget::PaintDueFrame);
}

QWidget* DialogWidget::Control(int id) const {
    for (const auto& [controlId, widget] : m_controls)
        if (controlId == id) return widget;
    return nullptr;
}

QWidget* DialogWidget::FirstTabStop() const {
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_template.controls[i].styles & style::kTabStop) return m_controls[i].second;
    return nullptr;
}

void DialogWidget::ApplyTrackingLimits() {
    if (!m_owner || !(m_template.styles & style::kSizingBorder)) return;
    MinMaxInfo info;
    m_owner->OnGetMinMaxInfo(&info);
    // The limits are outer sizes; the toolkit's are those of the client area.
    const QSize frame = FrameSize(this);
    setMinimumSize(std::max(info.minTrackWidth - frame.width(), 0),
                   std::max(info.minTrackHeight - frame.height(), 0));
}

void DialogWidget::AddAccelerator(const QKeySequence& keys, int id) {
    auto* accelerator = new QShortcut(keys, this);
    connect(accelerator, &QShortcut::activated, this, [this, id] { Command(id); });
    m_accelerators.emplace_back(keys, id);
}

void DialogWidget::SetFontScale(int percent) {
    // Tooltips are the application's: one font for all of them.
    static const QFont toolTips = QToolTip::font();
    setFont(Scaled(TemplateFont(m_template), percent));
    QToolTip::setFont(Scaled(toolTips, percent));
}

void DialogWidget::ScaleTemplate(int percent) {
    const Rect screen = AvailableScreenArea();
    // Not yet shown, it has no frame: room for a title bar and borders is
    // kept, lest the frame it gets take it past the screen's edge.
    QSize frame = FrameSize(this);
    if (frame.isEmpty()) {
        constexpr int kBorders = 8;  // both sides, as window managers draw them
        frame = QSize(kBorders, style()->pixelMetric(QStyle::PM_TitleBarHeight) + kBorders);
    }
    const QSize base(DialogUnitsToPixelsX(m_template.cx), DialogUnitsToPixelsY(m_template.cy));
    percent = std::min({percent, (screen.right - screen.left - frame.width()) * 100 / base.width(),
                        (screen.bottom - screen.top - frame.height()) * 100 / base.height()});
    percent = std::max(percent, 100);
    const auto scaled = [percent](int pixels) { return pixels * percent / 100; };
    setFont(Scaled(TemplateFont(m_template), percent));
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& control = m_template.controls[i];
        if (control.kind == ControlKind::StaticIcon) continue;
        m_controls[i].second->setGeometry(scaled(DialogUnitsToPixelsX(control.x)), scaled(DialogUnitsToPixelsY(control.y)),
                                          scaled(DialogUnitsToPixelsX(control.cx)),
                                          scaled(DialogUnitsToPixelsY(control.cy)));
    }
    const QSize size(scaled(base.width()), scaled(base.height()));
    if (m_template.styles & style::kSizingBorder)
        resize(size);
    else
        setFixedSize(size);
}

void DialogWidget::Invalidate(const QRegion& region) {
    m_invalid += region;
    update(region);
}

void DialogWidget::PaintInvalid() {
    m_framePaced = false;
    m_frameTimer.stop();
    // Painting now takes everything pending with it, not only this region.
    if (std::exchange(m_paintDue, false)) {
        QEvent request(QEvent::UpdateRequest);
        QDialog::event(&request);
    }
    if (!m_invalid.isEmpty()) repaint(m_invalid);
}

void DialogWidget::PaintInvalidByNextFrame() {
    m_framePaced = true;
    if (m_frameTimer.isActive()) return;
    m_frameTimer.start(FrameIntervalMilliseconds(*this));
}

// The toolkit asks for a paint whenever something has become invalid; paced,
// the window holds that request until the frame comes. Tooltips are the
// dialog's to give.
bool DialogWidget::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && m_framePaced) {
        m_paintDue = true;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        ShowToolTip(static_cast<const QHelpEvent*>(event));
        return true;
    }
    return QDialog::event(event);
}

void DialogWidget::PaintDueFrame() {
    // The owner's changes for this frame are painted with it, not held for the next.
    const bool changed = m_owner && m_owner->OnDisplayFrame();
    if (!std::exchange(m_paintDue, false) && !changed) {
        m_framePaced = false;
        m_frameTimer.stop();
        return;
    }
    QEvent request(QEvent::UpdateRequest);
    QDialog::event(&request);
}

// Every part of every control, the listing's scrolled area and scroll bars
// included, shows its keys and wheel turns to the dialog first.
void DialogWidget::WatchParts() {
    for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(this);
}

void DialogWidget::wheelEvent(QWheelEvent* event) {
    if (!Wheel(event)) QDialog::wheelEvent(event);
}

bool DialogWidget::Wheel(const QWheelEvent* event) {
    return m_owner && m_owner->OnMouseWheel(MouseKeys(event->modifiers()), event->angleDelta().y());
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
    if (m_owner && event->button() == Qt::LeftButton)
        m_owner->OnLButtonDown(MouseKeys(event->modifiers()), ToPoint(event->position().toPoint()));
    QDialog::mousePressEvent(event);
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_owner) m_owner->OnMouseMove(MouseKeys(event), ToPoint(event->position().toPoint()));
    QDialog::mouseMoveEvent(event);
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (m_owner && event->button() == Qt::LeftButton)
        m_owner->OnLButtonUp(MouseKeys(event), ToPoint(event->position().toPoint()));
    QDialog::mouseReleaseEvent(event);
}

void DialogWidget::ShowToolTip(const QHelpEvent* event) {
    ToolInfo info;
    if (m_owner && m_owner->OnToolHitTest(ToPoint(event->pos()), info) && !info.text.Empty())
        QToolTip::showText(event->globalPos(), QString::fromStdString(info.text.Translated()), this, ToQRect(info.rect));
    else
        QToolTip::hideText();
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    m_invalid = QRegion();
    if (!m_owner) return;
    QPainter painter(this);
    CDC dc(painter, event->region());
    m_owner->OnPaint(dc);
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ApplyTrackingLimits();
    if (m_owner) m_owner->OnSize(SizeType(), width(), height());
}

// A minimised window reports a client area of nothing, and its restore the
// size it comes back with, which may be unchanged.
void DialogWidget::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_owner) m_owner->OnActivate(isActiveWindow());
    if (event->type() != QEvent::WindowStateChange || !m_owner) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (isMinimized())
        m_owner->OnSize(SIZE_MINIMIZED, 0, 0);
    else if (change->oldState() & Qt::WindowMinimized)
        m_owner->OnSize(SizeType(), width(), height());
}

// Every part's keys and wheel turns pass here first, so the dialog may take
// them whichever control has the focus or the pointer.
bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        PreTranslate(static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched)))
        return true;
    if (event->type() == QEvent::Wheel && Wheel(static_cast<const QWheelEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

// Keys pressed here meet the accelerators before they come here; keys that
// another window hands on, such as the call view's, meet them here.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(key)));
    const auto accelerator = std::find_if(m_accelerators.begin(), m_accelerators.end(),
                                          [&](const auto& entry) { return entry.first == pressed; });
    if (accelerator != m_accelerators.end()) {
        Command(accelerator->second);
    } else if (PreTranslate(event, focusWidget())) {
        return;
    } else if (IsPlainKey(event) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Command(DefaultCommand());
    } else if (IsPlainKey(event) && key == Qt::Key_Escape) {
        Command(IDCANCEL);
    } else {
        QWidget::keyPressEvent(event);  // QDialog's would handle Enter and Escape its own way
    }
}

// The close box means Cancel; the handler decides whether the dialog ends,
// and the toolkit learns whether it did: closing every window goes on past a
// dialog that ended only if its close counts as done.
void DialogWidget::closeEvent(QCloseEvent* event) {
    Command(IDCANCEL);
    event->setAccepted(isHidden());
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_systemMenu && event->reason() == QContextMenuEvent::Mouse && IsBackground(event->pos()))
        ShowSystemMenu(event->globalPos());
    else
        event->ignore();
}

void DialogWidget::CreateControls() {
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControlWidget(control, this);
        widget->lower();  // earlier controls lie on top, later ones below
        m_controls.emplace_back(control.id, widget);
        ConnectNotifications(control.id, widget);
    }
}

void DialogWidget::ConnectNotifications(int id, QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
    } else if (auto* view = qobject_cast<QTreeWidget*>(control)) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, id](const QItemSelection& selected, const QItemSelection& deselected) {
                    NotifyItemsChanged(id, deselected);
                    NotifyItemsChanged(id, selected);
                });
        connect(view, &QTreeWidget::itemDoubleClicked, this, [this, id, view](QTreeWidgetItem* item) {
            if (m_owner) m_owner->OnListItemDoubleClicked(id, view->indexOfTopLevelItem(item));
        });
    }
}

void DialogWidget::NotifyItemsChanged(int id, const QItemSelection& items) {
    for (const QItemSelectionRange& range : items)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (m_owner) m_owner->OnListItemChanged(id, row);
}

void DialogWidget::CreateSystemMenu() {
    m_systemMenu = std::make_unique<CMenu>(
        [this](unsigned id) {
            if (m_owner) m_owner->OnSysCommand(id);
        },
        this);
    const unsigned boxes = m_template.styles & (style::kMinimizeBox | style::kMaximizeBox);
    if (boxes) m_systemMenu->AppendMenu(SC_RESTORE, LoadResourceString(IDS_RESTORE));
    m_systemMenu->AppendMenu(SC_MOVE, LoadResourceString(IDS_MOVE));
    if (m_template.styles & style::kSizingBorder) m_systemMenu->AppendMenu(SC_SIZE, LoadResourceString(IDS_SIZE));
    if (boxes & style::kMinimizeBox) m_systemMenu->AppendMenu(SC_MINIMIZE, LoadResourceString(IDS_MINIMIZE));
    if (boxes & style::kMaximizeBox) m_systemMenu->AppendMenu(SC_MAXIMIZE, LoadResourceString(IDS_MAXIMIZE));
    m_systemMenu->AppendSeparator();
    m_systemMenu->AppendMenu(SC_CLOSE, LoadResourceString(IDS_CLOSE));
    CreateSystemMenuKeys();
}

// Window managers keep their title-bar menu to themselves, and often its
// keys; where they leave them, the keys are the window's own.
void DialogWidget::CreateSystemMenuKeys() {
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this, [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, [this] {
        if (m_owner) m_owner->OnSysCommand(SC_CLOSE);
    });
}

// Each command as the window's state allows it.
void DialogWidget::ShowSystemMenu(const QPoint& globalPosition) {
    const bool minimized = isMinimized();
    const bool maximized = isMaximized();
    m_systemMenu->EnableMenuItem(SC_RESTORE, minimized || maximized);
    m_systemMenu->EnableMenuItem(SC_MOVE, !minimized && !maximized);
    m_systemMenu->EnableMenuItem(SC_SIZE, !minimized && !maximized);
    m_systemMenu->EnableMenuItem(SC_MINIMIZE, !minimized);
    m_systemMenu->EnableMenuItem(SC_MAXIMIZE, !maximized);
    m_systemMenu->GetSafeHmenu()->popup(globalPosition);
}

// The dialog's own area and its static controls, not the other controls.
bool DialogWidget::IsBackground(const QPoint& position) const {
    QWidget* hit = childAt(position);
    while (hit && hit->parentWidget() != this) hit = hit->parentWidget();
    return !hit || hit->focusPolicy() == Qt::NoFocus;
}

unsigned DialogWidget::SizeType() const { return isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED; }

int DialogWidget::DefaultCommand() const {
    for (const ControlTemplate& control : m_template.controls)
        if (control.styles & style::kDefaultButton) return control.id;
    return IDOK;
}

bool DialogWidget::PreTranslate(const QKeyEvent* event, const QWidget* focus) {
    const int key = VirtualKey(event->key());
    std::string text = PrintableText(*event).toStdString();
    if (!m_owner || (key == 0 && text.empty())) return false;
    KeyMessage message{.key = key,
                       .shift = bool(event->modifiers() & Qt::ShiftModifier),
                       .control = bool(event->modifiers() & Qt::ControlModifier),
                       .alt = bool(event->modifiers() & Qt::AltModifier),
                       .text = std::move(text)};
    for (const auto& [id, widget] : m_controls)
        if (focus && (widget == focus || widget->isAncestorOf(focus))) message.focusId = id;
    for (const QWidget* part = focus; part && message.focusId == 0 && part != this; part = part->parentWidget())
        message.focusId = part->property(kControlIdProperty).toInt();
    return m_owner->PreTranslateMessage(message);
}

void DialogWidget::Command(int id) {
    if (m_owner) m_owner->OnCommand(id);
}
