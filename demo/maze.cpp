#include "demo/maze.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "trace/trace.h"

Cell labyrinth[kGridRows][kGridColumns];
std::atomic<int> g_nRows{0};
std::atomic<int> g_nColumns{0};

namespace {

const char kMazeFile[] = "laby.txt";

char CellText(int z, int s) { return labyrinth[z][s].load(std::memory_order_relaxed); }

void Store(int z, int s, char c) { labyrinth[z][s] = c; }

// One byte as a text-mode stream delivers it: CR LF reads as one newline.
int ReadTextByte(FILE* file) {
    const int c = std::fgetc(file);
    if (c != '\r') return c;
    const int next = std::fgetc(file);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file);
    return c;
}

void SkipRestOfLine(FILE* file) {
    int c;
    do c = ReadTextByte(file);
    while (c != '\n' && c != EOF);
}

}  // namespace

char CellAt(int z, int s) { return InGrid(z, s) ? CellText(z, s) : 0; }

void lesen() {
    Trace(6, kNoPictureChange, 0);
    int longest = 0;
    int zeile = 0;
    int spalte = 0;
    bool cut = false;
    FILE* pf = std::fopen(kMazeFile, "r");
    if (!pf) {
        std::printf("%s: %s\n", kMazeFile, std::strerror(errno));
    } else {
        for (;;) {
            int c = ReadTextByte(pf);
            if (std::feof(pf) || std::ferror(pf)) break;
            // The last cell of the grid is kept for the terminating zero, the
            // last cell of every other row for its newline.
            if (zeile == kGridRows - 1 && (c == '\n' || spalte == kGridColumns - 1)) {
                cut = true;
                break;
            }
            if (spalte == kGridColumns - 1 && c != '\n') {
                cut = true;
                SkipRestOfLine(pf);
                if (std::feof(pf) || std::ferror(pf)) break;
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
        if (std::ferror(pf)) std::printf("%s: %s\n", kMazeFile, std::strerror(errno));
        std::fclose(pf);
    }
    Store(zeile, spalte, 0);
    g_nRows = zeile;
    g_nColumns = longest - 1;
    if (cut) std::printf("%s: Labyrinth zu gross, abgeschnitten\n", kMazeFile);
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
