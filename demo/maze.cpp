#include "demo/maze.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "demo/trace_points.h"

Cell labyrinth[kGridRows][kGridColumns];
std::atomic<int> g_nRows{0};
std::atomic<int> g_nColumns{0};

namespace {

const char kMazeFile[] = "laby.txt";

char CellText(int z, int s) { return labyrinth[z][s].load(std::memory_order_relaxed); }

void Store(int z, int s, char c) { labyrinth[z][s] = c; }

void Report(const char* reason) { std::printf("%s: %s\n", kMazeFile, reason); }

// Only a regular file ends for sure: a pipe, a device or a socket may keep
// the run waiting or reading for ever.
const char* NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "Is a directory";
    if (S_ISFIFO(mode)) return "Is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device";
    if (S_ISSOCK(mode)) return "Is a socket";
    return S_ISREG(mode) ? nullptr : "Is not a regular file";
}

// Opened without blocking, or a pipe with no writer would hold the open for
// ever; null, and reported, for anything but a regular file.
FILE* OpenMazeFile() {
    const int fd = open(kMazeFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket, or a device without its driver, cannot be opened at all:
        // named for what it is rather than by the error of the opening.
        const int error = errno;
        struct stat status{};
        const char* refusal = stat(kMazeFile, &status) == 0 ? NotARegularFile(status.st_mode) : nullptr;
        Report(refusal ? refusal : std::strerror(error));
        return nullptr;
    }
    struct stat status{};
    const char* refusal = fstat(fd, &status) != 0 ? std::strerror(errno) : NotARegularFile(status.st_mode);
    FILE* file = nullptr;
    if (!refusal && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) file = fdopen(fd, "r");
    if (!file) {
        Report(refusal ? refusal : std::strerror(errno));
        close(fd);
    }
    return file;
}

// The maze file as a text-mode stream delivers it, up to kMazeFileLimit
// bytes: past them it ends as if at the end of the file.
class MazeStream {
public:
    explicit MazeStream(FILE* file) : m_file(file) {}

    // One byte; CR LF reads as one newline.
    int ReadTextByte() {
        const int c = ReadByte();
        if (c != '\r') return c;
        const int next = ReadByte();
        if (next == '\n') return '\n';
        if (next != EOF) Unread(next);
        return c;
    }

    void SkipRestOfLine() {
        int c;
        do c = ReadTextByte();
        while (c != '\n' && !Ended());
    }

    // After a read: nothing more to read from the file, or nothing more taken.
    bool Ended() const { return std::feof(m_file) || std::ferror(m_file) || m_overLimit; }
    bool OverLimit() const { return m_overLimit; }

private:
    int ReadByte() {
        if (m_overLimit) return EOF;
        const int c = std::fgetc(m_file);
        // A byte past the limit ends the reading; the end of the file just there does not.
        if (c != EOF && ++m_taken > kMazeFileLimit) m_overLimit = true;
        return m_overLimit ? EOF : c;
    }

    void Unread(int c) {
        std::ungetc(c, m_file);
        --m_taken;
    }

    FILE* m_file;
    long m_taken = 0;
    bool m_overLimit = false;
};

// What the printer prints of the maze text: every byte as it is, but a
// blank for a dead end, and '?' for whatever a terminal could take for a
// control - the C0 controls but the newline and the tab, DEL, and the C1
// controls, in UTF-8 or as bytes 0x80 to 0x9F that continue no UTF-8 character.
class PrintedText {
public:
    char Printed(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 || byte > 0xbf) {
            m_continuations = byte >= 0xc2 && byte <= 0xf4 ? (byte < 0xe0 ? 1 : byte < 0xf0 ? 2 : 3) : 0;
            m_afterC2 = byte == 0xc2;
            if (c == '-') return ' ';
            return (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f ? '?' : c;
        }
        const bool continues = m_continuations > 0;
        const bool c1 = continues ? m_afterC2 && byte <= 0x9f : byte <= 0x9f;
        m_continuations = continues ? m_continuations - 1 : 0;
        m_afterC2 = false;
        return c1 ? '?' : c;
    }

private:
    int m_continuations = 0;  // bytes still to come of the UTF-8 character begun
    bool m_afterC2 = false;   // that character lies in U+0080 to U+00BF
};

}  // namespace

char CellAt(int z, int s) { return InGrid(z, s) ? CellText(z, s) : 0; }

void ClearGrid() {
    for (auto& row : labyrinth)
        for (Cell& cell : row) cell.store(0, std::memory_order_relaxed);
}

void lesen() {
    Trace(kLesenBeginsRow, kNoPictureChange, 0);
    int longest = 0;
    int zeile = 0;
    int spalte = 0;
    bool cut = false;
    if (FILE* pf = OpenMazeFile()) {
        MazeStream in(pf);
        for (;;) {
            int c = in.ReadTextByte();
            if (in.Ended()) break;
            // The last cell of the grid is kept for the terminating zero, the
            // last cell of every other row for its newline.
            if (zeile == kGridRows - 1 && (c == '\n' || spalte == kGridColumns - 1)) {
                cut = true;
                break;
            }
            if (spalte == kGridColumns - 1 && c != '\n') {
                cut = true;
                in.SkipRestOfLine();
                if (in.Ended()) break;
                c = '\n';
            }
            Store(zeile, spalte, static_cast<char>(c));
            ++spalte;
            if (spalte > longest) longest = spalte;
            if (c == '\n') {
                ++zeile;
                spalte = 0;
            }
        }
        if (in.OverLimit()) cut = true;
        if (std::ferror(pf)) Report(std::strerror(errno));
        std::fclose(pf);
    }
    Store(zeile, spalte, 0);
    g_nRows = zeile;
    g_nColumns = longest - 1;
    if (cut) Report("Labyrinth zu gross, abgeschnitten");
    Trace(kLesenEndsRow, kNoPictureChange, 0);
}

void ausgabe() {
    Trace(kAusgabeBeginsRow, kNoPictureChange, 0);
    int zeile = 0;
    int spalte = 0;
    PrintedText text;
    for (char c; (c = CellText(zeile, spalte)) != 0;) {
        std::printf("%c", text.Printed(c));
        ++spalte;
        if (c == '\n' || spalte == kGridColumns) {
            ++zeile;
            spalte = 0;
        }
        if (zeile == kGridRows) break;
    }
    Trace(kAusgabeEndsRow, kNoPictureChange, 0);
}
