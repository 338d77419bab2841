#pragma once
// Where keys go on a compositor that hands the keyboard to a window's child
// window whenever the user clicks the window itself (weston does): a window
// that opens without taking the keyboard from its transient parent, such as
// the console window or the call view, passes the keys it is given on to
// that parent until the user clicks into it, as it never had them on X11.

#include <QObject>
#include <QPointer>

class QApplication;
class QWidget;

class KeyboardOwner : public QObject {
public:
    explicit KeyboardOwner(QApplication& application);
    ~KeyboardOwner() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window the user last clicked into.
    QPointer<QWidget> m_clicked;
};

// Only where the compositor, not the program, decides which window has the
// keyboard: on Wayland.
bool KeyboardFollowsTheCompositor();
