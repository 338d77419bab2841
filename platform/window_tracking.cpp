/*
 * Moves or resizes a window in steps while it holds the keyboard and mouse grabs. StartTracking
 * makes a WindowTracker as the window's child, and its event filter turns arrow keys into steps.
 * Enter, Escape or a mouse press leads to End, which releases both grabs and disposes of the
 * tracker.
 */
#include "platform/window_tracking.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kStep = 8;  // pixels an arrow key moves

class WindowTracker : public QObject {
public:
    WindowTracker(QWidget* window, Tracking tracking)
        : QObject(window), m_window(window), m_tracking(tracking), m_position(window->pos()),
          m_size(window->size()) {
        window->installEventFilter(this);
        // The filter watches the window alone, so the grab is needed to bring it keys that would
        // otherwise go to the focused control.
        window->grabKeyboard();
        window->grabMouse(tracking == Tracking::Move ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return Key(static_cast<QKeyEvent*>(event)->key());
        if (event->type() != QEvent::MouseButtonPress) return false;
        QWindow* handle = m_window->windowHandle();
        if (m_tracking == Tracking::Move)
            handle->startSystemMove();
        else
            handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        End();
        return true;
    }

private:
    bool Key(int key) {
        switch (key) {
        case Qt::Key_Left: Step(-kStep, 0); break;
        case Qt::Key_Right: Step(kStep, 0); break;
        case Qt::Key_Up: Step(0, -kStep); break;
        case Qt::Key_Down: Step(0, kStep); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: End(); break;
        case Qt::Key_Escape:
            // Takes back all steps since the start, however many there were, from the size and
            // position stored at construction.
            m_window->resize(m_size);
            m_window->move(m_position);
            End();
            break;
        default: break;
        }
        return true;  // nothing else reaches the window meanwhile
    }

    void Step(int dx, int dy) {
        // Resizing leaves the top left corner in place: the right arrow turns 400 x 300 into 408 x
        // 300.
        if (m_tracking == Tracking::Move)
            m_window->move(m_window->pos() + QPoint(dx, dy));
        else
            m_window->resize(m_window->size() + QSize(dx, dy));
    }

    void End() {
        m_window->releaseMouse();
        m_window->releaseKeyboard();
        // End runs inside this object's own event filter, so the deletion has to wait for the
        // event loop.
        deleteLater();
        m_window->removeEventFilter(this);
    }

    QWidget* m_window;
    Tracking m_tracking;
    QPoint m_position;  // the frame's, to go back to
    QSize m_size;
};

}  // namespace

void StartTracking(QWidget* window, Tracking tracking) { new WindowTracker(window, tracking); }
