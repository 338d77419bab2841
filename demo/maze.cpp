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
        Report(std::strerror(errno));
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

}  // namespace

char CellAt(int z, int s) { return InGrid(z, s) ? CellText(z, s) : 0; }

void lesen() {
    Trace(6, kNoPictureChange, 0);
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
    Trace(31, kNoPictureChange, 0);
}

void ausgabe() {
    Trace(33, kNoPictureChange, 0);
    int zeile = 0;
    int spalte = 0;
    for (char c; (c = CellText(zeile, spalte)) != 0;) {
        std::printf("%c", c == '-' ? ' ' : c);
        ++spalte;
        if (c == '\n' || spalte == kGridColumns) {
            ++zeile;
            spalte = 0;
        }
        if (zeile == kGridRows) break;
    }
    Trace(50, kNoPictureChange, 0);
}
