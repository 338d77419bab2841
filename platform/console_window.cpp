#include "platform/console_window.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/interface_call.h"
#include "platform/keyboard_owner.h"
#include "platform/typed_text.h"
#include "platform/window_frame.h"
#include "platform/shown_text.h"

namespace {

constexpr int kHistoryLines = 5000;
constexpr qsizetype kTabWidth = 8;

// The window sends UTF-8: the line discipline must erase a character's bytes
// together, or a Backspace leaves part of one in the line the program reads.
void EraseWholeCharacters(int terminal) {
    termios settings{};
    if (tcgetattr(terminal, &settings) != 0) return;
    settings.c_iflag |= IUTF8;
    tcsetattr(terminal, TCSANOW, &settings);
}

std::atomic<ConsoleWindow*> g_pConsole{nullptr};
// The worker's calls onto the interface thread for the window, open while it
// is. Never destroyed: at the end of the program, after the toolkit has gone,
// nothing may be left to close.
InterfaceCall& ConsoleCalls() {
    static InterfaceCall* const calls = new InterfaceCall;
    return *calls;
}
// Between the beginning and the end of a read, until something is typed for it.
std::atomic<bool> g_bReadAwaitsInput{false};

// Beside the main window, which stands at 10, 10 and is 700 x 500 outside,
// where the screen leaves room there for some 50 columns; else below it.
// Neither hides the other, and the console stays on the screen.
QRect BesideTheMainWindow(const QRect& screen) {
    constexpr QRect kMainWindow(10, 10, 700, 500);
    constexpr int kGap = 10;
    constexpr QSize kSize(640, 400);
    constexpr int kNarrowest = 400;
    const int left = kMainWindow.right() + 1 + kGap;
    const int roomBeside = screen.right() + 1 - kGap - left;
    if (roomBeside >= kNarrowest)
        return QRect(left, kMainWindow.top(), std::min(kSize.width(), roomBeside),
                     std::min(kSize.height(), screen.bottom() + 1 - kGap - kMainWindow.top()));
    const int top = kMainWindow.bottom() + 1 + kGap;
    const int roomAcross = screen.right() + 1 - kGap - kMainWindow.left();
    return QRect(kMainWindow.left(), top, std::min(kMainWindow.width(), roomAcross),
                 std::min(kSize.height(), screen.bottom() + 1 - kGap - top));
}

// Where the compositor places every window itself, it still stacks a window
// above its transient parent: the console opens as the main window's, once
// that is open, so that it never opens hidden under it.
class OpenWithTheMainWindow : public QObject {
public:
    explicit OpenWithTheMainWindow(ConsoleWindow* console) : QObject(console), m_console(console) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched == m_console || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
        qApp->removeEventFilter(this);
        // Its own window is made when the show is through.
        QTimer::singleShot(0, m_console, [console = m_console, main = QPointer<QWidget>(window)] {
            console->createWinId();
            if (main) console->windowHandle()->setTransientParent(main->windowHandle());
            console->show();
        });
        deleteLater();
        return false;
    }

private:
    ConsoleWindow* m_console;
};

}  // namespace

ConsoleWindow::ConsoleWindow() {
    if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "%s", Text::Tr("labyrinth: kann keine Konsole öffnen (%1)\n").Arg(std::strerror(errno)).Translated().c_str());
        std::abort();
    }
    EraseWholeCharacters(m_slave);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ConsoleWindow::ReadMaster);

    ShowText(this, Text::Tr("Labyrinth - Konsole"));
    ShowText(this, Text::Tr("Was das Programm ausgibt; hier werden Start und Ziel eingetippt"),
             TextPart::AccessibleDescription);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setMaximumBlockCount(kHistoryLines);
    setUndoRedoEnabled(false);
    SetOuterGeometry(this, BesideTheMainWindow(QApplication::primaryScreen()->availableGeometry()));
    // It comes forward when the program reads from it, and only then.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

ConsoleWindow::~ConsoleWindow() {
    ConsoleCalls().Close();
    delete m_notifier;
    ::close(m_master);
    ::close(m_slave);
}

void ConsoleWindow::BindStandardDescriptors() {
    dup2(m_slave, STDOUT_FILENO);
    dup2(m_slave, STDIN_FILENO);
    dup2(m_slave, STDERR_FILENO);
}

void ConsoleWindow::ReadMaster() {
    char buffer[4096];
    ssize_t count;
    while ((count = read(m_master, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0) Show(m_decoder.decode(QByteArrayView(buffer, count)));
    // EIO once every slave descriptor is closed: nothing more will come.
    if (count == 0 || errno != EAGAIN) m_notifier->setEnabled(false);
}

// A terminal's handling of the few control characters a line-mode program and
// the line discipline's echo produce; the cursor never leaves the last line.
void ConsoleWindow::Show(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    for (const QChar c : text) {
        if (c != u'\n') {
            PutCharacter(c);
            continue;
        }
        RewriteLastLine();
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        m_line.clear();
        m_column = 0;
    }
    RewriteLastLine();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, int(m_column));
    setTextCursor(cursor);
    ensureCursorVisible();
    horizontalScrollBar()->setValue(0);
}

void ConsoleWindow::PutCharacter(QChar c) {
    if (c == u'\r') {
        m_column = 0;
    } else if (c == u'\b') {
        if (m_column > 0) --m_column;
    } else if (c == u'\t') {
        const qsizetype stop = (m_column / kTabWidth + 1) * kTabWidth;
        if (m_line.size() < stop) m_line.resize(stop, u' ');
        m_column = stop;
    } else if (c.isPrint()) {
        if (m_column < m_line.size())
            m_line[m_column] = c;
        else
            m_line.append(c);
        ++m_column;
    }
}

void ConsoleWindow::RewriteLastLine() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    if (cursor.selectedText() != m_line) cursor.insertText(m_line);
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const QString text = PrintableText(*event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Type("\r");
    else if (event->key() == Qt::Key_Backspace)
        Type("\b");
    else if (control && event->key() == Qt::Key_D)
        SendToMaster("\x04");
    else if (!control && !text.isEmpty())
        SendToMaster(text.toUtf8());
    else
        QPlainTextEdit::keyPressEvent(event);
}

void ConsoleWindow::TypeLine(const QByteArray& line) { SendToMaster(line + '\r'); }

// The line discipline erases on DEL, as a terminal sends for Backspace.
void ConsoleWindow::Type(std::string_view typed) {
    SendToMaster(typed == "\b" ? QByteArray("\x7f") : QByteArray(typed.data(), qsizetype(typed.size())));
}

void ConsoleWindow::SendToMaster(const QByteArray& bytes) {
    // The line discipline holds a few kilobytes of typed-ahead input; what
    // does not fit is lost, as on a terminal.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t count = write(m_master, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        sent += count;
    }
}

void ConsoleWindow::ComeForward() {
    if (isHidden()) show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// Destroyed by another program rather than closed, it has no native window
// left: it stays, to come back at once if the run waits for input, or else
// when the run next reads.
void ConsoleWindow::closeEvent(QCloseEvent* event) {
    if (windowHandle() && !windowHandle()->handle()) {
        event->ignore();
        if (g_bReadAwaitsInput) ComeForward();
        return;
    }
    QPlainTextEdit::closeEvent(event);
    emit closed();
}

void OpenConsoleWindow() {
    auto* console = new ConsoleWindow;
    QObject::connect(console, &ConsoleWindow::closed, qApp, &QApplication::closeAllWindows,
                     Qt::QueuedConnection);
    console->BindStandardDescriptors();
    if (KeyboardFollowsTheCompositor())
        new OpenWithTheMainWindow(console);
    else
        console->show();
    g_pConsole = console;
    ConsoleCalls().Open();
}

// From the thread that reads, through the bridge the main window's trace
// points take too; a closed window runs nothing.
void ConsoleWindowReadBegins() {
    g_bReadAwaitsInput = true;
    ConsoleCalls().Run([] {
        if (ConsoleWindow* console = g_pConsole) console->ComeForward();
    });
}

void ConsoleWindowReadEnds() { g_bReadAwaitsInput = false; }

bool HasConsoleWindow() { return g_pConsole != nullptr; }

std::optional<Rect> ConsoleWindowFrame() {
    const ConsoleWindow* console = g_pConsole;
    if (!console) return std::nullopt;
    const QRect frame = console->frameGeometry();
    return Rect{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
}

bool ConsoleWindowAwaitsInput() { return HasConsoleWindow() && g_bReadAwaitsInput; }

bool TypeIntoConsoleWindow(std::string_view line) {
    ConsoleWindow* console = g_pConsole;
    if (!console || !g_bReadAwaitsInput.exchange(false)) return false;
    console->TypeLine(QByteArray(line.data(), qsizetype(line.size())));
    return true;
}

bool ForwardKeyToConsoleWindow(std::string_view typed) {
    ConsoleWindow* console = g_pConsole;
    if (!console || !g_bReadAwaitsInput) return false;
    console->Type(typed);
    return true;
}
