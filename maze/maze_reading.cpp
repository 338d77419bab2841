#include "maze/maze_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The lines of the file in text mode: CR LF is one line end, and a CR that
// ends the bytes is never stored (the stream has ended when it is seen).
struct Lines {
    std::vector<std::string> complete;
    std::string last;  // after the last newline
};

Lines SplitLines(std::string_view bytes) {
    Lines lines;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n')) continue;
        if (c != '\n') {
            lines.last += c;
            continue;
        }
        lines.complete.push_back(std::move(lines.last));
        lines.last.clear();
    }
    return lines;
}

// Why a file that is not a regular one is refused: it may never end.
const char* Refusal(mode_t mode) {
    if (S_ISDIR(mode)) return "Is a directory";
    if (S_ISFIFO(mode)) return "Is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device";
    if (S_ISSOCK(mode)) return "Is a socket";
    return S_ISREG(mode) ? nullptr : "Is not a regular file";
}

MazeReading Refused(const char* why) { return {Maze(), why, true}; }

}  // namespace

MazeReading ReadMaze(std::string_view bytes) {
    bool cut = bytes.size() > kMazeReadLimit;
    Lines lines = SplitLines(bytes.substr(0, kMazeReadLimit));
    std::vector<std::string> rows = std::move(lines.complete);
    // The grid's last row has room for a line without its newline only.
    if (rows.size() > std::size_t(Maze::kMaxSize)) {
        cut = true;
        rows.resize(std::size_t(Maze::kMaxSize));
    } else if (rows.size() == std::size_t(Maze::kMaxSize)) {
        cut = cut || lines.last.size() > std::size_t(Maze::kMaxSize);
    } else if (!lines.last.empty()) {
        rows.push_back(std::move(lines.last));
    }
    std::size_t columns = 0;
    for (std::string& row : rows) {
        if (row.size() > std::size_t(Maze::kMaxSize)) {
            cut = true;
            row.resize(std::size_t(Maze::kMaxSize));
        }
        columns = std::max(columns, row.size());
    }
    MazeReading reading{Maze(int(rows.size()), int(columns)), cut ? kMazeCutMessage : "", false};
    for (std::size_t z = 0; z < rows.size(); ++z)
        for (std::size_t s = 0; s < rows[z].size(); ++s) reading.maze.Set(int(z), int(s), rows[z][s]);
    return reading;
}

MazeReading ReadMazeFile(const std::string& path, std::string* bytes) {
    if (bytes) bytes->clear();
    struct stat status{};
    if (stat(path.c_str(), &status) == 0 && Refusal(status.st_mode)) return Refused(Refusal(status.st_mode));
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Refused(std::strerror(errno));
    // Replaced by something else since the look at it.
    if (fstat(fd, &status) != 0 || Refusal(status.st_mode)) {
        const char* why = Refusal(status.st_mode);
        close(fd);
        return Refused(why ? why : std::strerror(errno));
    }
    std::string read(kMazeReadLimit + 1, '\0');
    std::size_t taken = 0;
    while (taken < read.size()) {
        const ssize_t n = ::read(fd, read.data() + taken, read.size() - taken);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        taken += std::size_t(n);
    }
    close(fd);
    read.resize(taken);
    MazeReading reading = ReadMaze(read);
    if (bytes) *bytes = std::move(read);
    return reading;
}
