#pragma once
// The toolkit window behind a CDialog: builds the controls of its template
// and turns the toolkit's events into the dialog's handlers.

#include <QDialog>
#include <QItemSelection>
#include <QKeySequence>
#include <QRegion>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "platform/menu.h"

class QHelpEvent;
class QWheelEvent;

class CDialog;
struct DialogTemplate;

class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    // From now on no event reaches the owner; done before the window goes.
    void Release() { m_owner = nullptr; }

    QWidget* Control(int id) const;
    QWidget* FirstTabStop() const;
    CMenu* SystemMenu() const { return m_systemMenu.get(); }
    void ApplyTrackingLimits();

    void AddAccelerator(const QKeySequence& keys, int id);
    void SetFontScale(int percent);
    // Font, controls and window at percent of the template's, or as much
    // of that as the screen holds.
    void ScaleTemplate(int percent);

    void Invalidate(const QRegion& region);
    void PaintInvalid();
    // Paints what is invalid by the next display frame: until a frame goes
    // by with nothing to paint, the window paints at most once a frame.
    void PaintInvalidByNextFrame();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PaintDueFrame();
    void CreateControls();
    void ConnectNotifications(int id, QWidget* control);
    void NotifyItemsChanged(int id, const QItemSelection& items);
    void WatchParts();
    bool Wheel(const QWheelEvent* event);
    void ShowToolTip(const QHelpEvent* event);
    void CreateSystemMenu();
    void CreateSystemMenuKeys();
    void ShowSystemMenu(const QPoint& globalPosition);
    bool IsBackground(const QPoint& position) const;
    unsigned SizeType() const;
    int DefaultCommand() const;
    // The owner's first look at a key pressed with focus on that widget.
    bool PreTranslate(const QKeyEvent* event, const QWidget* focus);
    void Command(int id);

    CDialog* m_owner;
    const DialogTemplate& m_template;
    std::vector<std::pair<int, QWidget*>> m_controls;  // in template order
    std::unique_ptr<CMenu> m_systemMenu;
    // For keys another window of the dialog's hands on, as if pressed here.
    std::vector<std::pair<QKeySequence, int>> m_accelerators;
    QRegion m_invalid;  // invalidated since the last paint
    QTimer m_frameTimer;
    bool m_framePaced = false;
    bool m_paintDue = false;  // a paint the toolkit asked for, held for the next frame
};
