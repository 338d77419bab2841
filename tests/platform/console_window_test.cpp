// The console window on its pseudo-terminal: what the program writes shows as
// a terminal would show it, and what is typed reaches the program the way the
// line discipline delivers it.

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>


#include "platform/console_window.h"

namespace {

// A failing QCOMPARE returns from this helper only; the calling test is marked as failed but runs
// on.
void WriteAll(int fd, const QByteArray& bytes) {
    QCOMPARE(write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
}

// One read() of the slave side, as the program's scanf would get it; fails
// the test if nothing arrives within the deadline.
QByteArray ReadOnce(int fd) {
    // Waiting with a deadline of five seconds turns missing input into a failed comparison, where
    // a bare read() would block the test for good.
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 5000) != 1) return "<nothing to read>";
    char buffer[256];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    return count < 0 ? QByteArray("<read failed>") : QByteArray(buffer, count);
}

// Types keys into the window: '\r' is Enter, '\b' Backspace, '\x04' Ctrl-D,
// anything else the key of that character.
void Type(QWidget& window, const QString& keys) {
    // The last branch passes the character as the event's text as well, because a key code alone
    // does not say what was typed. For ü the code comes from the capital Ü, as Qt names its keys
    // after capitals.
    for (const QChar c : keys) {
        if (c == u'\r')
            QTest::keyClick(&window, Qt::Key_Return);
        else if (c == u'\b')
            QTest::keyClick(&window, Qt::Key_Backspace);
        else if (c == u'\x04')
            QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        else
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// st_rdev names the device a descriptor leads to, so two descriptors open on the same terminal
// give equal values even though their numbers differ.
dev_t DeviceOf(int fd) {
    struct stat status{};
    fstat(fd, &status);
    return status.st_rdev;
}

}  // namespace

class ConsoleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsOutputAsATerminalWould_data();
    void showsOutputAsATerminalWould();
    void decodesCharactersSplitAcrossReads();
    void deliversTypedLinesToTheProgram_data();
    void deliversTypedLinesToTheProgram();
    void controlDEndsTheInput();
    void bindsTheStandardDescriptorsToItsTerminal();
    void usesAFixedPitchFont();
    void reportsItsClosing();
};

void ConsoleWindowTest::showsOutputAsATerminalWould_data() {
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lines") << QByteArray("Hallo\nWelt\n") << "Hallo\nWelt\n";
    QTest::newRow("maze") << QByteArray("#####\n#   #\n## ##\n") << "#####\n#   #\n## ##\n";
    QTest::newRow("prompt stays on its line") << QByteArray("\nStart (Zeile Spalte): ")
                                              << "\nStart (Zeile Spalte): ";
    // This is how a terminal echoes an erase: step back, overwrite with a blank, step back again.
    // The 5 then lands in the column where the 4 stood.
    QTest::newRow("backspace erases") << QByteArray("3 4\b \b5") << "3 5";
    // The cursor is already in the first column of the second line, so both backspaces do nothing
    // and the a above stays.
    QTest::newRow("backspace stops at line start") << QByteArray("a\n\b\bb") << "a\nb";
    // The return only moves the cursor to the first column; X and Y replace a and b, and the rest
    // of the line stays.
    QTest::newRow("carriage return overwrites") << QByteArray("abcdef\rXY") << "XYcdef";
    // Tab stops lie eight columns apart: the a fills column 0, the tab leads to column 8, and
    // seven blanks lie between.
    QTest::newRow("tab to next stop") << QByteArray("a\tb") << "a       b";
    QTest::newRow("bell ignored") << QByteArray("a\ab") << "ab";
}

void ConsoleWindowTest::showsOutputAsATerminalWould() {
    QFETCH(QByteArray, output);
    QFETCH(QString, shown);
    ConsoleWindow window;
    WriteAll(window.SlaveDescriptor(), output);
    // The text arrives through the terminal and the event loop, so the comparison is repeated
    // until it holds or times out.
    QTRY_COMPARE(window.toPlainText(), shown);
}

void ConsoleWindowTest::decodesCharactersSplitAcrossReads() {
    ConsoleWindow window;
    // The byte c3 opens a two-byte UTF-8 character. It must be held back, neither shown as a
    // replacement character nor dropped, until bc completes the ü.
    WriteAll(window.SlaveDescriptor(), "a\xc3");
    // Waiting for the a here makes sure that the window has read the first part before the second
    // is written; otherwise both could arrive in one read and test nothing.
    QTRY_COMPARE(window.toPlainText(), QString("a"));
    WriteAll(window.SlaveDescriptor(), "\xbc");
    QTRY_COMPARE(window.toPlainText(), QString::fromUtf8("a\xc3\xbc"));
}

// What the program reads and what the window shows can differ. In the row with the empty line, two
// Backspaces blank out b and a, the third finds nothing to erase, and c is written over the first
// blank. The program gets "c", the screen keeps a blank after it.
void ConsoleWindowTest::deliversTypedLinesToTheProgram_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("shown");
    QTest::newRow("corrected coordinates") << "3 4\b5\r" << QByteArray("3 5\n") << "3 5\n";
    // The echo of an erase blanks the character out, as on a terminal.
    QTest::newRow("backspace on empty line") << "ab\b\b\bc\r" << QByteArray("c\n") << "c \n";
    QTest::newRow("text as UTF-8") << QString::fromUtf8("\xc3\xbc\r") << QByteArray("\xc3\xbc\n")
                                   << QString::fromUtf8("\xc3\xbc\n");
    // One Backspace takes both bytes of the character, so the line converts.
    QTest::newRow("two-byte character erased") << QString::fromUtf8("\xc3\xa4\b1 1\r")
                                               << QByteArray("1 1\n") << "1 1\n";
    // Ctrl-D hands over the pending characters without adding a newline and is itself neither
    // delivered nor shown.
    QTest::newRow("control D sends the line so far") << "12\x04" << QByteArray("12") << "12";
}

void ConsoleWindowTest::deliversTypedLinesToTheProgram() {
    QFETCH(QString, keys);
    QFETCH(QByteArray, read);
    QFETCH(QString, shown);
    ConsoleWindow window;
    Type(window, keys);
    QCOMPARE(ReadOnce(window.SlaveDescriptor()), read);
    QTRY_COMPARE(window.toPlainText(), shown);
}

void ConsoleWindowTest::controlDEndsTheInput() {
    ConsoleWindow window;
    // With no characters pending, the same key makes read() return 0, which a program takes as the
    // end of its input.
    Type(window, "\x04");
    // The poll shows that something is there to fetch, so the read below cannot hang; a result of
    // 0 then means end of input and not a missing key.
    pollfd readable{window.SlaveDescriptor(), POLLIN, 0};
    QCOMPARE(poll(&readable, 1, 5000), 1);
    char byte;
    QCOMPARE(::read(window.SlaveDescriptor(), &byte, 1), ssize_t(0));
}

void ConsoleWindowTest::bindsTheStandardDescriptorsToItsTerminal() {
    ConsoleWindow window;
    // The test's own report goes to these descriptors too, so copies are kept and put back before
    // the results are judged.
    const int saved[] = {dup(0), dup(1), dup(2)};
    window.BindStandardDescriptors();
    // Everything that depends on the binding is gathered while it lasts and checked after it is
    // undone. A failing check in between would return at once, leaving the descriptors bound and
    // its message in the window.
    const dev_t bound[] = {DeviceOf(0), DeviceOf(1), DeviceOf(2)};
    const bool terminals = isatty(0) && isatty(1) && isatty(2);
    // WriteAll calls write() directly, so no stdio buffer can hold the text back or change the
    // order of the two outputs.
    WriteAll(STDOUT_FILENO, "out ");
    WriteAll(STDERR_FILENO, "err");
    for (int fd = 0; fd < 3; ++fd) {
        // dup2 closes the bound descriptor and restores the old one in a single step; the copy is
        // then no longer needed.
        dup2(saved[fd], fd);
        close(saved[fd]);
    }
    QVERIFY(terminals);
    for (const dev_t device : bound) QCOMPARE(device, DeviceOf(window.SlaveDescriptor()));
    QTRY_COMPARE(window.toPlainText(), QString("out err"));
}

void ConsoleWindowTest::usesAFixedPitchFont() {
    ConsoleWindow window;
    const QFontMetrics metrics(window.font());
    const int width = metrics.horizontalAdvance(u' ');
    // The set mixes narrow and wide letters with characters of the maze: in a proportional font i
    // and W would differ, and the columns of a maze would not line up.
    for (const QChar c : QString("#^v<>+-iMW0"))
        QCOMPARE(metrics.horizontalAdvance(c), width);
}

void ConsoleWindowTest::reportsItsClosing() {
    ConsoleWindow window;
    // The spy records only signals sent after it is connected, so it has to exist before the
    // window closes.
    QSignalSpy closed(&window, &ConsoleWindow::closed);
    window.show();
    // Waiting until the window is really on the screen makes close() act on a shown window, not on
    // one still being opened.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(ConsoleWindowTest)
#include "console_window_test.moc"
