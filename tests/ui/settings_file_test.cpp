// The settings file as users keep it: written by hand with comments, linked
// from elsewhere, or something that is no file at all (a named pipe, a
// device). The program starts on what it can read, never waits on it, and
// never puts a file of its own in the place of what it did not write.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "control/worker_thread.h"
#include "window_probe.h"

namespace {

QByteArray Path(const QString& path) { return QFile::encodeName(path); }

// What a path is, without following a link, and what it leads to.
struct PathState {
    mode_t type = 0;
    QString linkTarget;
    mode_t targetType = 0;
    dev_t targetDevice = 0;
    bool operator==(const PathState&) const = default;
};

PathState StateOf(const QString& path) {
    PathState state;
    struct stat status{};
    if (lstat(Path(path).constData(), &status) == 0) state.type = status.st_mode & S_IFMT;
    state.linkTarget = QFileInfo(path).symLinkTarget();
    if (stat(Path(path).constData(), &status) == 0) {
        state.targetType = status.st_mode & S_IFMT;
        state.targetDevice = status.st_rdev;
    }
    return state;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

// Should the program open the pipe to read it and wait for a writer, a
// writer comes after a while and goes at once, so that the test ends and
// can tell it waited.
class PipeWriterLater {
public:
    explicit PipeWriterLater(const QString& pipe) : m_pipe(Path(pipe)), m_thread([this] { Run(); }) {}
    ~PipeWriterLater() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    bool Came() const { return m_came; }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; })) return;
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            // Without a reader waiting this fails and nothing happens.
            const int fd = open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) continue;
            m_came = true;
            close(fd);
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_came{false};
    std::thread m_thread;
};

enum class Kind { Pipe, LinkToPipe, LinkToDevice, LinkToNothing };

// A device that reads as empty and swallows what is written, as /dev/null
// does, of the test's own where it may make one.
bool MakeNullDevice(const QString& path) {
    if (mknod(Path(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
    // Only a root could replace /dev/null, and a root may make a device.
    return geteuid() != 0 && symlink("/dev/null", Path(path).constData()) == 0;
}

// The settings path made what the kind says; false where the test cannot.
bool Make(Kind kind, const QString& settings) {
    const QString folder = QFileInfo(settings).absolutePath();
    const QString elsewhere = folder + "/elsewhere";
    switch (kind) {
    case Kind::Pipe: return mkfifo(Path(settings).constData(), 0600) == 0;
    case Kind::LinkToPipe:
        return mkfifo(Path(elsewhere).constData(), 0600) == 0 && QFile::link(elsewhere, settings);
    case Kind::LinkToDevice: return MakeNullDevice(elsewhere) && QFile::link(elsewhere, settings);
    case Kind::LinkToNothing: return QFile::link(elsewhere, settings);
    }
    return false;
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() { QVERIFY(QDir().mkpath(QFileInfo(PrivateSettings::FilePath()).absolutePath())); }
    void cleanup() {
        WorkerThread::JoinAll();
        QFile::remove(PrivateSettings::FilePath());
        QFile::remove(QFileInfo(PrivateSettings::FilePath()).absolutePath() + "/elsewhere");
    }

    // The window opens at once with the defaults, and a breakpoint, the
    // zoom and the call view change nothing there.
    void settingsThatAreNoRegularFileAreLeftAlone_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("a named pipe") << int(Kind::Pipe);
        QTest::newRow("a link to a named pipe") << int(Kind::LinkToPipe);
        QTest::newRow("a link to a device") << int(Kind::LinkToDevice);
        QTest::newRow("a link to nothing") << int(Kind::LinkToNothing);
    }
    void settingsThatAreNoRegularFileAreLeftAlone() {
        QFETCH(int, kind);
        const QString settings = PrivateSettings::FilePath();
        if (!Make(Kind(kind), settings)) QSKIP("no device or pipe can be made here");
        const PathState before = StateOf(settings);
        {
            const PipeWriterLater writer(before.targetType == S_IFIFO ? settings : QString());
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            QTreeWidget* listing = Listing(dialog);
            listing->setCurrentItem(listing->topLevelItem(57));
            QTest::keyClick(listing, Qt::Key_F9);
            QVERIFY(listing->topLevelItem(57)->background(0).style() != Qt::NoBrush);
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);
            QVERIFY2(!writer.Came(), "the program waited for a writer of the pipe");
            QVERIFY(dialog.GetSafeHwnd()->isVisible());
            QVERIFY(!dialog.GetSafeHwnd()->isFullScreen());
        }
        QVERIFY(StateOf(settings) == before);
        QVERIFY(!QFileInfo::exists(settings + ".lock"));
    }

    // Presenter mode, the call view, the zoom and a breakpoint read at the
    // start leave the file byte for byte as its owner wrote it, comments and
    // a byte that is no UTF-8 included; a change is written into the file a
    // link leads to, and the link stays.
    void fileIsWrittenOnlyWhenAValueChanges() {
        const QString settings = PrivateSettings::FilePath();
        const QString elsewhere = QFileInfo(settings).absolutePath() + "/elsewhere";
        const QByteArray written = "; for the projector in room 2.14, caf\xe9\n"
                                   "[Window]\nPresenterMode=1\n"
                                   "[CallView]\nOpen=1\n"
                                   "# bigger rows\n[Listing]\nZoom=150\nBreakpoints=58\n";
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written) == written.size());
        file.close();
        QVERIFY(QFile::link(elsewhere, settings));
        {
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            QVERIFY(dialog.GetSafeHwnd()->isFullScreen());
            QVERIFY(CallViewShown());
            QVERIFY(Listing(dialog)->topLevelItem(57)->background(0).style() != Qt::NoBrush);
        }
        QCOMPARE(Contents(settings), written);
        {
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);
            QVERIFY(!CallViewShown());
        }
        QCOMPARE(QFileInfo(settings).symLinkTarget(), elsewhere);
        QCOMPARE(PrivateSettings::Open().value("CallView/Open").toInt(), 0);
        QCOMPARE(PrivateSettings::Open().value("Window/PresenterMode").toInt(), 1);
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
