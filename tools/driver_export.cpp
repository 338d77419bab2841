/*
 * Gathers the export options of the trace driver's command line into one request and writes it
 * from the run's log. Take gets the options one by one, Check judges the combination after the
 * last, so that they may come in any order, and Write follows once the run has ended. An empty
 * m_kind means that no export was asked for. Option names are kept as views into the caller's
 * text, which has to outlive the object.
 */
#include "driver_export.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>

#include <charconv>
#include <map>

#include "trace/trace.h"

namespace {

// Each option that goes with a kind, and the kinds it goes with.
const std::map<std::string_view, std::set<std::string_view>> kWith = {
    {"--at", {"--png", "--pdf"}},
    {"--from", {"--gif"}},
    {"--to", {"--gif"}},
    {"--delay", {"--gif"}},
    {"--scale", {"--gif"}},
    {"--every", {"--pdf"}},
};

bool IsKind(std::string_view option) { return option == "--png" || option == "--gif" || option == "--pdf"; }

// Takes the whole text or nothing: "12x" stops before the end, and an empty text or a number too
// large for int gives an error.
std::optional<int> Number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Numbers separated by commas.
std::optional<std::vector<int>> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        // The last number has no comma after it, so the text's end stands in: "3,7" gives 3 up to
        // index 1, then 7 up to the end. "3," leaves an empty last piece, which Number refuses, so
        // a returned list holds at least one number.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto number = Number(text.substr(start, comma - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == text.size()) return numbers;
        start = comma + 1;
    }
}

// Pages spread evenly over the run by default.
constexpr int kDefaultPages = 10;

}  // namespace

bool IsExportOption(std::string_view option) { return IsKind(option) || kWith.contains(option); }

std::optional<Text> DriverExport::Take(std::string_view option, std::string_view value) {
    if (IsKind(option)) {
        if (Wanted()) return Text::Tr("nur eine von --png, --gif und --pdf, gegeben");
        m_kind = option;
        m_request.kind = option == "--png" ? ExportKind::Picture
                         : option == "--gif" ? ExportKind::Animation
                                             : ExportKind::Handout;
        m_request.fileName = std::string(value);
        return std::nullopt;
    }
    // Only names from kWith may get here: Check looks them up with at(), which throws for an
    // unknown one. An option given twice keeps its last value.
    m_given.insert(option);
    if (option == "--at") {
        const auto steps = Numbers(value);
        if (!steps) return Text::Tr("braucht Zahlen mit Kommas dazwischen, gegeben");
        m_request.steps = *steps;
        m_request.at = steps->front();
        return std::nullopt;
    }
    const auto number = Number(value);
    if (!number) return Text::Tr("braucht eine Zahl, gegeben");
    // Paired with names by position, so both arrays and the loop's bound change together.
    int* const fields[] = {&m_request.from, &m_request.to, &m_request.delay, &m_request.scale, &m_every};
    const std::string_view names[] = {"--from", "--to", "--delay", "--scale", "--every"};
    for (int i = 0; i < 5; ++i)
        if (option == names[i]) *fields[i] = *number;
    return std::nullopt;
}

std::optional<Text> DriverExport::Check() const {
    for (const std::string_view option : m_given)
        if (!kWith.at(option).contains(m_kind))
            return Text(std::string(option)) + (option == "--at" ? Text::Tr(" gilt nur mit --png oder --pdf")
                                                                  : Text::Tr(" gilt nur mit %1").Arg(std::string(
                                                                        *kWith.at(option).begin())));
    if (m_kind == "--png" && !m_given.contains("--at")) return Text::Tr("--png braucht --at N");
    if (m_kind == "--png" && m_request.steps.size() > 1) return Text::Tr("--png nimmt mit --at eine Zahl");
    if (m_kind == "--pdf" && m_given.contains("--at") && m_given.contains("--every"))
        return Text::Tr("--pdf nimmt --every oder --at, nicht beide");
    // Write takes an m_every of 0 as not given, so a typed 0 has to be refused here.
    if (m_kind == "--pdf" && m_given.contains("--every") && m_every < 1)
        return Text::Tr("--every nimmt eine Zahl ab 1, nicht %1").Arg(m_every);
    if (m_kind == "--gif") return TimingRefusal(m_request);
    return std::nullopt;
}

// The offscreen platform paints without a display; the palette's window
// colour is the window's background. The toolkit's notes would mix with the
// trace lines on standard error; a failure is said in the driver's words.
ExportResult DriverExport::Write(char* program) {
    // Read when the application is constructed, so it has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // QGuiApplication refers to argc and argv as long as it lives, so both are declared before it.
    int argc = 1;
    char* argv[] = {program, nullptr};
    QGuiApplication application(argc, argv);
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    m_request.background = {std::uint8_t(window.red()), std::uint8_t(window.green()), std::uint8_t(window.blue())};
    m_request.mazeFile = QDir::current().absoluteFilePath("laby.txt").toStdString();
    if (m_kind == "--pdf" && !m_given.contains("--at")) {
        // Dropped steps count too: a run of 237 steps gives 237 / 10, every 23rd step, and a run
        // of 7 gives 0, raised to 1.
        const int steps = int(g_runLog.Count() + g_runLog.Dropped());
        m_request.steps = EveryNthStep(g_runLog, m_every ? m_every : std::max(1, steps / kDefaultPages));
    }
    if (const auto refusal = Refusal(m_request, g_runLog)) {
        // Lets the driver tell a bad argument from a failed write in its exit status.
        m_refused = true;
        return {ExportOutcome::Failed, *refusal};
    }
    return WriteExport(m_request, g_runLog, [](int, int) { return true; });
}
