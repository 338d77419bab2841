// Exports of a run as the window made it: every frame of the animation is
// the look back's picture of its trace point, the PNG is what the window
// shows, the handout has its pages and texts as text and vectors, and a
// cancelled or failed export leaves no file behind; Ctrl+E hands the export
// the step shown, and only when there is a run that holds still.

#include <QDir>
#include <QProcess>
#include <QPalette>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gif_lib.h>

#include <memory>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "export/export_dialog.h"
#include "export/maze_image.h"
#include "run_probe.h"
#include "trace/source_listing.h"
#include "window_probe.h"

namespace {

using Gif = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;

Gif OpenGif(const QString& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (gif && DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        gif = nullptr;
    }
    return Gif(gif, [](GifFileType* file) { DGifCloseFile(file, nullptr); });
}

// Each frame as it shows: drawn over what the frames before it left.
std::vector<QImage> ShownFrames(const GifFileType& gif) {
    std::vector<QImage> frames;
    QImage canvas(gif.SWidth, gif.SHeight, QImage::Format_RGB32);
    const ColorMapObject& map = *gif.SColorMap;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        const GifImageDesc& place = image.ImageDesc;
        for (int y = 0; y < place.Height; ++y)
            for (int x = 0; x < place.Width; ++x) {
                const GifColorType colour = map.Colors[image.RasterBits[y * place.Width + x]];
                canvas.setPixel(place.Left + x, place.Top + y, qRgb(colour.Red, colour.Green, colour.Blue));
            }
        frames.push_back(canvas.copy());
    }
    return frames;
}

bool LoopsForEver(const GifFileType& gif) {
    const SavedImage& first = gif.SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        const ExtensionBlock& next = first.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
            return next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0;
    }
    return false;
}

// The window's picture of every trace point of the run, gone through again
// in the look back from the first.
std::vector<QImage> LookBackPictures(const CLabyrinthDlg& dialog) {
    std::vector<QImage> pictures;
    QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home);
    for (std::size_t i = 0; i < dialog.History().Count(); ++i) {
        pictures.push_back(ShownNow(dialog).maze.convertToFormat(QImage::Format_RGB32));
        Forward(dialog);
    }
    return pictures;
}

ExportRequest RequestFor(const CLabyrinthDlg& dialog, ExportKind kind, const QString& file) {
    ExportRequest request;
    request.kind = kind;
    request.fileName = file.toStdString();
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    request.area = area.size();
    request.background = dialog.GetBackgroundColor();
    request.mazeFile = "laby.txt";
    return request;
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

// Cancels on the call numbered cancelAt, counting from 0.
ExportProgress CancelAt(int cancelAt) {
    return [calls = 0, cancelAt](int, int) mutable { return calls++ != cancelAt; };
}

const ExportProgress kGoOn = [](int, int) { return true; };

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_nRows = 0; }
    void cleanup() { WorkerThread::JoinAll(); }

    // Decoded, every frame at 1 x is the look back's picture of its trace
    // point, on a light desktop and on a dark one, where the maze has a
    // ground of its own; one frame a trace point with its delay; it loops.
    void animationFramesAreTheLookBacksPictures_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QApplication::palette().color(QPalette::Window);
        QTest::newRow("dark") << QColor(30, 30, 30);
    }
    void animationFramesAreTheLookBacksPictures() {
        QFETCH(QColor, window);
        const QPalette kept = QApplication::palette();
        QPalette palette = kept;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(kept); });
        MazeWindow maze(PerfectMaze(7, 9, 4), "5 7\n1 1\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        const std::vector<QImage> pictures = LookBackPictures(dialog);
        QVERIFY(pictures.size() > 40);
        const QString file = QDir::current().filePath("run.gif");
        ExportRequest request = RequestFor(dialog, ExportKind::Animation, file);
        request.scale = 1;
        request.delay = 250;
        QCOMPARE(WriteExport(request, g_runLog, kGoOn).outcome, ExportOutcome::Written);

        const Gif gif = OpenGif(file);
        QVERIFY(gif);
        QCOMPARE(QSize(gif->SWidth, gif->SHeight), pictures[0].size());
        QVERIFY(LoopsForEver(*gif));
        const std::vector<QImage> frames = ShownFrames(*gif);
        QCOMPARE(frames.size(), pictures.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QVERIFY2(frames[i] == pictures[i], qPrintable(QString("frame %1").arg(i)));
            GraphicsControlBlock control;
            QCOMPARE(DGifSavedExtensionToGCB(gif.get(), int(i), &control), GIF_OK);
            QCOMPARE(control.DelayTime, 25);
        }
        // Only what changed: a step that moves one marker is a small frame.
        const GifImageDesc& step = gif->SavedImages[frames.size() / 2].ImageDesc;
        QVERIFY2(step.Width * step.Height < gif->SWidth * gif->SHeight / 4,
                 qPrintable(QString("%1 x %2").arg(step.Width).arg(step.Height)));
    }

    // At a pause in the run, the step shown as PNG is the window's maze area
    // pixel for pixel.
    void pictureIsWhatTheWindowShows() {
        MazeWindow maze(PerfectMaze(7, 7, 3), "1 1\n5 5\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [] { return g_runLog.Count() > 0 && g_runLog.PointAt(g_runLog.Count() - 1).row == kDeadEndRow; }, 500));
        const QImage shown = ShownNow(dialog).maze.convertToFormat(QImage::Format_RGB32);
        ExportRequest request = RequestFor(dialog, ExportKind::Picture, QDir::current().filePath("step.png"));
        request.at = int(g_runLog.Count());
        QCOMPARE(WriteExport(request, g_runLog, kGoOn).outcome, ExportOutcome::Written);
        QCOMPARE(QImage(QString::fromStdString(request.fileName)).convertToFormat(QImage::Format_RGB32), shown);
    }

    // pdftotext finds a page for each step with its number, the watch values
    // and depth, the listing with the traced row marked; the first line names
    // the maze file, start and goal; no page holds a picture of the screen.
    void handoutHasItsPagesAndTexts() {
        MazeWindow maze(kCorridor, "1 3\n1 1\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        const int last = int(g_runLog.Count());
        const QString file = QDir::current().filePath("handout.pdf");
        ExportRequest request = RequestFor(dialog, ExportKind::Handout, file);
        request.steps = {1, 12, last};
        QCOMPARE(WriteExport(request, g_runLog, kGoOn).outcome, ExportOutcome::Written);

        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(text.waitForFinished());
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0].section(u'\n', 0, 0).trimmed(), QString("Labyrinth: laby.txt, Start 1 3, Ziel 1 1"));
        for (int page = 0; page < 3; ++page) {
            const int step = request.steps[std::size_t(page)];
            const LoggedTracePoint point = g_runLog.PointAt(std::size_t(step - 1));
            const QString shown = pages[page];
            QVERIFY2(shown.contains(QString("Schritt %1 von %2").arg(step).arg(last)), qPrintable(shown));
            QStringList marked;
            for (const QString& line : shown.split(u'\n'))
                if (line.trimmed().startsWith(u'>')) marked << line.simplified();
            QCOMPARE(marked, QStringList{QString("> %1 %2").arg(point.row + 1).arg(g_sourceLines[point.row]).simplified()});
            QVERIFY(shown.contains(QString("start_z = %1").arg(point.watch[0])));
            QVERIFY(shown.contains(QString("ziel_s = %1").arg(point.watch[3])));
            QVERIFY(shown.contains(QString("Tiefe = %1").arg(point.depth)));
        }
        QProcess images;
        images.start("pdfimages", {"-list", file});
        QVERIFY(images.waitForFinished());
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().count(u'\n'), 1);  // the heading only
    }

    // Cancelled at any point, or refused, an export leaves the folder as it
    // was: no new file, no half file, an older file of that name unchanged.
    void cancelledOrFailedExportLeavesNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<bool>("older");
        QTest::newRow("animation, at once") << int(ExportKind::Animation) << 0 << false;
        QTest::newRow("animation, half way, over an older file") << int(ExportKind::Animation) << 10 << true;
        QTest::newRow("handout, on its second page") << int(ExportKind::Handout) << 1 << false;
        QTest::newRow("handout, refused for a step the run has not") << int(ExportKind::Handout) << -1 << true;
    }
    void cancelledOrFailedExportLeavesNothing() {
        QFETCH(int, kind);
        QFETCH(int, cancelAt);
        QFETCH(bool, older);
        MazeWindow maze(kCorridor, "1 3\n1 1\n");
        QVERIFY(maze.dialog.Create());
        QVERIFY(RunAtFullSpeed(maze.dialog));
        const QString folder = QDir::current().filePath("out");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/export.gif";
        if (older) {
            QFile before(file);
            QVERIFY(before.open(QIODevice::WriteOnly) && before.write("older") == 5);
        }
        ExportRequest request = RequestFor(maze.dialog, ExportKind(kind), file);
        request.steps = {1, 2, cancelAt < 0 ? int(g_runLog.Count()) + 1 : 3};
        const ExportResult result = WriteExport(request, g_runLog, CancelAt(cancelAt));
        QCOMPARE(result.outcome, cancelAt < 0 ? ExportOutcome::Failed : ExportOutcome::Cancelled);
        QCOMPARE(FilesIn(folder), older ? QStringList{"export.gif"} : QStringList{});
        if (older) {
            QFile after(file);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), QByteArray("older"));
        }
    }

    // The progress dialog's Cancel ends a long export while the window is
    // served; the file is not there.
    void cancelInTheProgressDialogEndsTheExport() {
        MazeWindow maze(PerfectMaze(61, 61, 5), "1 1\n59 59\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        const QString file = QDir::current().filePath("long.gif");
        ExportRequest request = RequestFor(dialog, ExportKind::Animation, file);
        request.scale = 4;
        bool pressed = false;
        QTimer press;
        connect(&press, &QTimer::timeout, [&] {
            for (QProgressDialog* progress : dialog.GetSafeHwnd()->findChildren<QProgressDialog*>())
                if (progress->isVisible() && !pressed) {
                    pressed = true;
                    progress->findChild<QPushButton*>()->click();
                }
        });
        press.start(20);
        QCOMPARE(RunExport(dialog.GetSafeHwnd(), request, g_runLog).outcome, ExportOutcome::Cancelled);
        QVERIFY(pressed);
        QVERIFY(!QFile::exists(file));
    }

    // Ctrl+E hands on the step shown, live at a pause and in the look back,
    // with Start locked meanwhile; before any run it does nothing.
    void ctrlEHandsOnTheStepShown() {
        MazeWindow maze(kCorridor, "1 3\n1 1\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        std::vector<int> steps;
        bool startLocked = true;
        dialog.SetExportHandler([&](const ExportSubject& subject) {
            steps.push_back(subject.shownStep);
            startLocked = startLocked && !Button(dialog, IDC_START)->isEnabled();
        });
        const auto pressCtrlE = [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_E, Qt::ControlModifier); };
        pressCtrlE();
        QVERIFY(steps.empty());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [] { return g_runLog.Count() == 4; }, 10));
        pressCtrlE();
        Back(dialog);
        pressCtrlE();
        QCOMPARE(steps, (std::vector<int>{4, 3}));
        QVERIFY(startLocked);
        FinishRunInWindow(dialog);
        QVERIFY(Button(dialog, IDC_START)->isEnabled());
        pressCtrlE();
        QCOMPARE(steps.back(), int(g_runLog.Count()));
        QVERIFY(Button(dialog, IDC_START)->isEnabled());
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
