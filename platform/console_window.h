#pragma once
// The program's own console when it was not started from a terminal: a text
// window on a pseudo-terminal. What the program writes to the slave side shows
// in the window as it comes; keys typed into the window go to the master side,
// where the kernel's line discipline echoes and edits them as in a terminal.

#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QString>
#include <QStringDecoder>

#include <optional>
#include <string_view>

#include "platform/rect.h"

class ConsoleWindow : public QPlainTextEdit {
    Q_OBJECT

public:
    // Opens the pseudo-terminal; aborts the program if there is none to open,
    // since the demonstration cannot talk to anyone without it.
    ConsoleWindow();
    ~ConsoleWindow() override;

    // The slave side, for whoever wants to talk to the window.
    int SlaveDescriptor() const { return m_slave; }
    // Makes the slave side standard output, input and error, in that order.
    void BindStandardDescriptors();
    // Shown, raised and with the keyboard focus, for input the program waits for.
    void ComeForward();
    // The line and Enter, exactly as if typed into the window.
    void TypeLine(const QByteArray& line);
    // One key as if typed into the window: the text it types (UTF-8), "\b"
    // for Backspace or "\r" for Enter.
    void Type(std::string_view typed);

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadMaster();
    void Show(const QString& text);
    void PutCharacter(QChar c);
    void RewriteLastLine();
    void SendToMaster(const QByteArray& bytes);

    int m_master = -1;
    int m_slave = -1;
    QSocketNotifier* m_notifier = nullptr;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_line;  // the line the cursor is on, always the last one
    qsizetype m_column = 0;
};

// Opens the program's console window, makes it standard output, input and
// error and shows it, beside or below the main window and without taking the
// keyboard focus from it. It stays for the whole process: a run may talk through
// it until the very end. Closing it closes every window, and so ends the
// program as closing the main window does.
void OpenConsoleWindow();

// The program's reads of its console, as they begin and end, from the
// thread that reads: while one lasts, TypeIntoConsoleWindow types. The
// beginning also brings the console window forward.
void ConsoleWindowReadBegins();
void ConsoleWindowReadEnds();

// Whether the program's console is a window of its own, and whether the
// program waits reading from it.
bool HasConsoleWindow();
// The console window's outer rectangle, frame included; none without one.
std::optional<Rect> ConsoleWindowFrame();
bool ConsoleWindowAwaitsInput();

// Types line and Enter into the console window as if typed there, on the
// interface thread, while the program waits reading from it, once for that
// read; otherwise, and without a console window, types nothing and returns
// false.
bool TypeIntoConsoleWindow(std::string_view line);

// One key typed in another window of the program, as Type types it, while
// the program waits reading from the console window; otherwise, and without
// a console window, types nothing and returns false. Interface thread only.
bool ForwardKeyToConsoleWindow(std::string_view typed);
