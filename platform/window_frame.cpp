#include "platform/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Before the window is made, moving it places its frame once it is made;
// showing it would undo a frame position set earlier. Sizing places the
// client area, so the position comes last.
void Apply(QWidget* window, const QRect& outer) {
    window->resize(outer.size() - FrameSize(window));
    if (window->windowHandle() && window->isVisible())
        window->windowHandle()->setFramePosition(outer.topLeft());
    else
        window->move(outer.topLeft());
}

// How long a shown window may stay off the screen before it is shown again.
constexpr int kMappingPatience = 400;  // milliseconds

// Until the window is on the screen: each geometry change that comes with a
// new frame makes the outer rectangle right again. A window manager that
// starts in the same moment as the program may take over the display between
// the window's showing and its mapping, and leave it unmapped for ever; shown
// again, the window is the running window manager's to map.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QRect& outer) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        Place(outer);
        m_mapping.setInterval(kMappingPatience);
        connect(&m_mapping, &QTimer::timeout, this, &FrameWatch::ShowAgainIfUnmapped);
        m_mapping.start();
    }

    void Place(const QRect& outer) {
        m_outer = outer;
        m_frame = FrameSize(m_window);
        Apply(m_window, outer);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::UpdateRequest) return false;
        if (FrameSize(m_window) != m_frame) Place(m_outer);
        // Exposed and painted with the frame it has: from now on the user
        // and the window manager place the window.
        if (type == QEvent::UpdateRequest && m_window->windowHandle()->isExposed()) {
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void ShowAgainIfUnmapped() {
        QWindow* handle = m_window->windowHandle();
        if (!handle || !m_window->isVisible() || m_window->isMinimized() || handle->isExposed()) return;
        m_window->hide();
        m_window->show();
    }

    QWidget* m_window;
    QTimer m_mapping;
    QRect m_outer;
    QSize m_frame;  // the frame the outer rectangle was last applied with
};

}  // namespace

QSize FrameSize(const QWidget* window) { return window->frameGeometry().size() - window->geometry().size(); }

namespace {

FrameWatch* WatchOf(const QWidget* window) {
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<FrameWatch*>(child)) return watch;
    return nullptr;
}

}  // namespace

void SetOuterGeometry(QWidget* window, const QRect& outer) {
    if (FrameWatch* watch = WatchOf(window))
        watch->Place(outer);
    else
        new FrameWatch(window, outer);
}

void DropOuterGeometry(QWidget* window) { delete WatchOf(window); }

Rect AvailableScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}
