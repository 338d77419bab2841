/*
 * Checks an export request against the run's log and then writes it to a file that takes its place
 * on disk only when committed. WriteExport calls Refusal first, so the writers below it turn step
 * numbers into log indexes without checking them again. Step numbers count from 1 over the whole
 * run, including entries the log has dropped; StepsOf says which are still held, and the refusals
 * build on it. Write hands the open file to the writer for the request's kind, whose outcome
 * decides between commit and cancel.
 */
#include "export/export_request.h"

#include <QSaveFile>

#include <algorithm>

#include "export/gif_writer.h"
#include "export/handout.h"
#include "export/maze_image.h"

namespace {

// With 20 entries dropped, step 21 is index 0. A step before the first one held would wrap round
// as unsigned, so pass only steps that Refusal has accepted.
std::size_t IndexOf(const RunLog& log, int step) { return std::size_t(step - 1) - log.Dropped(); }

std::optional<Text> StepRefusal(const RunLog& log, int step) {
    const StepRange steps = StepsOf(log);
    if (steps.Holds(step)) return std::nullopt;
    return Text::Tr("Schritt %1 gibt es nicht: der Lauf hat die Schritte %2 bis %3.")
        .Arg(step)
        .Arg(steps.first)
        .Arg(steps.last);
}

// A 0 is replaced by the run's end on that side just as WriteAnimation does it, so the two must
// change together. Both ends are checked before their order, so a reversed range is reported only
// for steps that exist.
std::optional<Text> AnimationRefusal(const ExportRequest& request, const RunLog& log) {
    if (auto refusal = TimingRefusal(request)) return refusal;
    const StepRange steps = StepsOf(log);
    const int from = request.from ? request.from : steps.first;
    const int to = request.to ? request.to : steps.last;
    if (auto refusal = StepRefusal(log, from)) return refusal;
    if (auto refusal = StepRefusal(log, to)) return refusal;
    if (from > to) return Text::Tr("Von Schritt %1 bis Schritt %2 ist kein Schritt.").Arg(from).Arg(to);
    return std::nullopt;
}

std::optional<Text> HandoutRefusal(const ExportRequest& request, const RunLog& log) {
    if (request.steps.empty()) return Text::Tr("Für das Handout ist kein Schritt gewählt.");
    // The first step not held decides the message. Order and repeats are not checked: a step named
    // twice gets two pages.
    for (const int step : request.steps)
        if (auto refusal = StepRefusal(log, step)) return refusal;
    return std::nullopt;
}

// Every colour the painter can put into the picture on that background,
// which shows alone before a maze is read.
std::vector<QRgb> PictureColours(Color background) {
    const MazeContrast& contrast = MazeContrastOn(background, false);
    const Color colours[] = {background,
                             contrast.background ? contrast.background->GetColor() : background,
                             contrast.wall.GetColor(),
                             contrast.deadEnd.GetColor(),
                             contrast.start.GetColor(),
                             contrast.goal.GetColor(),
                             contrast.position.GetColor(),
                             contrast.pen};
    std::vector<QRgb> palette;
    for (const Color& colour : colours) {
        // qRgb sets the alpha byte to 255, the form in which GifWriter looks its colours up.
        const QRgb rgb = qRgb(colour.r, colour.g, colour.b);
        // Contrast colours may coincide with each other or with the background; each is kept once.
        if (std::find(palette.begin(), palette.end(), rgb) == palette.end()) palette.push_back(rgb);
    }
    return palette;
}

ExportOutcome WritePicture(QIODevice& file, const ExportRequest& request, const RunLog& log) {
    // The picture is written at scale 1; request.scale counts for the animation only.
    const QImage image = MazeImage(log.At(IndexOf(log, request.at)), request.area, 1, request.background);
    return image.save(&file, "PNG") ? ExportOutcome::Written : ExportOutcome::Failed;
}

// GIF counts its delays in hundredths of a second.
ExportOutcome WriteAnimation(QIODevice& file, const ExportRequest& request, const RunLog& log,
                             const ExportProgress& progress) {
    const StepRange steps = StepsOf(log);
    const int from = request.from ? request.from : steps.first;
    const int to = request.to ? request.to : steps.last;
    const int scale = request.scale;
    // The size given here must equal that of the frames MazeImage returns below, area times scale.
    GifWriter gif(file, request.area * scale, PictureColours(request.background));
    for (int step = from; step <= to; ++step) {
        // Asked before each frame, so steps 5 to 7 report 0, 1 and 2 of 3.
        if (!progress(step - from, to - from + 1)) return ExportOutcome::Cancelled;
        const QImage frame = MazeImage(log.At(IndexOf(log, step)), request.area, scale, request.background);
        // Rounds milliseconds to the nearest hundredth: 14 gives 1, 15 gives 2. The shortest delay
        // allowed, 10, still gives 1.
        if (!gif.Add(frame, (request.delay + 5) / 10))
            return ExportOutcome::Failed;
    }
    return gif.Finish() ? ExportOutcome::Written : ExportOutcome::Failed;
}

ExportOutcome Write(QIODevice& file, const ExportRequest& request, const RunLog& log, const ExportProgress& progress) {
    switch (request.kind) {
    case ExportKind::Picture:
        return WritePicture(file, request, log);
    case ExportKind::Animation:
        return WriteAnimation(file, request, log, progress);
    case ExportKind::Handout:
        return WriteHandout(file, request, log, progress);
    }
    return ExportOutcome::Failed;
}

Text WriteFailure(const ExportRequest& request, const QSaveFile& file) {
    return Text::Tr("%1 konnte nicht geschrieben werden: %2")
        .Arg(request.fileName)
        .Arg(file.errorString().toStdString());
}

}  // namespace

// Needs no log, so size and time can be checked before there is a run.
std::optional<Text> TimingRefusal(const ExportRequest& request) {
    if (request.scale < 1 || request.scale > kLargestScale)
        return Text::Tr("Die Größe muss zwischen 1 und %1 liegen, nicht %2.").Arg(kLargestScale).Arg(request.scale);
    if (request.delay < kShortestDelay || request.delay > kLongestDelay)
        return Text::Tr("Die Zeit je Schritt muss zwischen %1 und %2 ms liegen, nicht %3.")
            .Arg(kShortestDelay)
            .Arg(kLongestDelay)
            .Arg(request.delay);
    return std::nullopt;
}

StepRange StepsOf(const RunLog& log) {
    // With 20 entries dropped and 100 held this gives 21 to 120. An empty log gives a last step
    // one below the first, so Holds is false for every number.
    const int first = int(log.Dropped()) + 1;
    return {first, first + int(log.Count()) - 1};
}

std::vector<int> EveryNthStep(const RunLog& log, int n) {
    std::vector<int> steps;
    const StepRange range = StepsOf(log);
    // With n at 0 the loop below would never advance.
    if (n < 1) return steps;
    // Counts from the run's first step, not from the first one held: for steps 21 to 120 and n =
    // 50 the result is 50 and 100.
    for (int step = n; step <= range.last; step += n)
        if (range.Holds(step)) steps.push_back(step);
    return steps;
}

std::vector<int> StepsOnRows(const RunLog& log, const std::set<int>& rows) {
    std::vector<int> steps;
    // Turns indexes back into step numbers, the reverse of IndexOf. The result ascends, and a row
    // visited several times gives a step for each visit.
    for (std::size_t i = 0; i < log.Count(); ++i)
        if (rows.contains(log.PointAt(i).row)) steps.push_back(int(log.Dropped() + i) + 1);
    return steps;
}

std::optional<Text> Refusal(const ExportRequest& request, const RunLog& log) {
    // Comes first because an empty log has no range of steps that a refusal could name.
    if (log.Count() == 0) return Text::Tr("Es gibt noch keinen Lauf.");
    switch (request.kind) {
    case ExportKind::Picture:
        return StepRefusal(log, request.at);
    case ExportKind::Animation:
        return AnimationRefusal(request, log);
    case ExportKind::Handout:
        return HandoutRefusal(request, log);
    }
    return std::nullopt;
}

ExportResult WriteExport(const ExportRequest& request, const RunLog& log, const ExportProgress& progress) {
    if (auto refusal = Refusal(request, log)) return {ExportOutcome::Failed, *refusal};
    QSaveFile file(QString::fromStdString(request.fileName));
    if (!file.open(QIODevice::WriteOnly)) return {ExportOutcome::Failed, WriteFailure(request, file)};
    const ExportOutcome outcome = Write(file, request, log, progress);
    // A commit that fails falls through to the failure path, with outcome still Written.
    if (outcome == ExportOutcome::Written && file.commit()) return {outcome, {}};
    // Whatever the device said, or what the encoder did not.
    const Text why = outcome == ExportOutcome::Cancelled ? Text() : WriteFailure(request, file);
    file.cancelWriting();
    return {outcome == ExportOutcome::Cancelled ? outcome : ExportOutcome::Failed, why};
}
