// Keys a compositor gives a window that opened without taking the keyboard
// from its transient parent go to that parent, until the user clicks into
// the window; a click into the parent hands them back to it.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

#include "platform/keyboard_owner.h"

namespace {

// A widget that counts the keys it is given.
class KeyCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

}  // namespace

class KeyboardOwnerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_owner = std::make_unique<KeyboardOwner>(*qApp);
        m_main = std::make_unique<KeyCounter>();
        m_inMain = new KeyCounter(m_main.get());
        m_inMain->setFocusPolicy(Qt::StrongFocus);
        m_inMain->setFocus();
        m_child = new KeyCounter(m_main.get(), Qt::Window);
        m_inChild = new KeyCounter(m_child);
        m_inChild->setFocusPolicy(Qt::StrongFocus);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanup() {
        m_main.reset();
        m_owner.reset();
    }

    void keysGoWhereTheUserLastClicked_data() {
        QTest::addColumn<bool>("opensWithoutKeyboard");
        QTest::addColumn<int>("clicked");  // 0 none, 1 the main window, 2 the child
        QTest::addColumn<bool>("toMain");
        QTest::newRow("no click yet") << true << 0 << true;
        QTest::newRow("main window clicked") << true << 1 << true;
        QTest::newRow("child clicked") << true << 2 << false;
        QTest::newRow("child that takes the keyboard") << false << 0 << false;
    }
    void keysGoWhereTheUserLastClicked() {
        QFETCH(bool, opensWithoutKeyboard);
        QFETCH(int, clicked);
        QFETCH(bool, toMain);
        m_child->setAttribute(Qt::WA_ShowWithoutActivating, opensWithoutKeyboard);
        m_child->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_child));
        QCOMPARE(m_child->windowHandle()->transientParent(), m_main->windowHandle());
        if (clicked == 2) QTest::mouseClick(m_inChild, Qt::LeftButton);
        if (clicked == 1) QTest::mouseClick(m_inMain, Qt::LeftButton);

        QTest::keyClick(m_inChild, Qt::Key_Home);
        QCOMPARE(m_inMain->presses, toMain ? 1 : 0);
        QCOMPARE(m_inChild->presses, toMain ? 0 : 1);
    }

    // A click into the child and then into the main window: the main window
    // has the keys again.
    void aClickIntoTheMainWindowTakesTheKeysBack() {
        m_child->setAttribute(Qt::WA_ShowWithoutActivating);
        m_child->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_child));
        QTest::mouseClick(m_inChild, Qt::LeftButton);
        QTest::keyClick(m_inChild, Qt::Key_Down);
        QTest::mouseClick(m_main.get(), Qt::LeftButton);
        QTest::keyClick(m_inChild, Qt::Key_Down);
        QCOMPARE(m_inChild->presses, 1);
        QCOMPARE(m_inMain->presses, 1);
    }

private:
    std::unique_ptr<KeyboardOwner> m_owner;
    std::unique_ptr<KeyCounter> m_main;
    KeyCounter* m_inMain = nullptr;
    KeyCounter* m_child = nullptr;
    KeyCounter* m_inChild = nullptr;
};

QTEST_MAIN(KeyboardOwnerTest)
#include "keyboard_owner_test.moc"
