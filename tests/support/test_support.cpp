/*
 * Gives tests a private current directory, console streams backed by files, and access to the maze
 * grid as text. Both classes take over process-wide state in their constructors and put it back in
 * their destructors, so their lifetimes must nest. Console capture works on descriptors 0 and 1
 * beneath the C streams, which is why the streams are flushed and their state cleared around each
 * switch.
 */
#include "test_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "demo/maze.h"

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "labyrinth-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and the finished name is then returned from it.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

int Redirect(int fd, const std::filesystem::path& path, int flags) {
    const int saved = dup(fd);
    const int file = open(path.c_str(), flags, 0600);
    dup2(file, fd);
    // The target descriptor now refers to the same open file, so this extra one can go.
    close(file);
    return saved;
}

void Restore(int fd, int saved) {
    dup2(saved, fd);
    close(saved);
}

}  // namespace

ScratchFolder::ScratchFolder()
    : m_path(MakeTemporaryFolder()), m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_path);
}

ScratchFolder::~ScratchFolder() {
    // Leaves the folder before deleting it, so the process is not left in a directory that is
    // gone.
    std::filesystem::current_path(m_previous);
    std::filesystem::remove_all(m_path);
}

void ScratchFolder::WriteMaze(std::string_view bytes) const { WriteFile(m_path / "laby.txt", bytes); }

ConsoleCapture::ConsoleCapture(std::string_view input) : m_folder(MakeTemporaryFolder()) {
    WriteFile(m_folder / "input", input);
    // Text still buffered belongs to the old output and must leave before descriptor 1 changes.
    std::fflush(stdout);
    m_savedInput = Redirect(0, m_folder / "input", O_RDONLY);
    m_savedOutput = Redirect(1, m_folder / "output", O_WRONLY | O_CREAT | O_TRUNC);
    std::clearerr(stdin);
    // Without a buffer, stdin reads no further ahead than asked, and text appended to the file
    // later can still be reached.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

ConsoleCapture::~ConsoleCapture() {
    // Must come before descriptor 1 is restored, or leftover captured text would reach the real
    // output.
    std::fflush(stdout);
    Restore(0, m_savedInput);
    Restore(1, m_savedOutput);
    std::clearerr(stdin);
    std::filesystem::remove_all(m_folder);
}

std::string ConsoleCapture::Output() const {
    std::fflush(stdout);
    std::ifstream file(m_folder / "output", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ConsoleCapture::AppendInput(std::string_view input) const {
    std::ofstream(m_folder / "input", std::ios::binary | std::ios::app)
        .write(input.data(), std::streamsize(input.size()));
}

std::string CaptureConsole(std::string_view input, const std::function<void()>& action) {
    ConsoleCapture console(input);
    action();
    return console.Output();
}

std::string GridText() {
    std::string text;
    // A newline is kept in the text and moves on to the next row: cells "ab\n" in row 0 and "c", 0
    // in row 1 give "ab\nc".
    for (int z = 0, s = 0; z < kGridRows && labyrinth[z][s] != 0;) {
        const char c = labyrinth[z][s];
        text += c;
        if (c == '\n') {
            ++z;
            s = 0;
        } else {
            ++s;
        }
    }
    return text;
}

void FillGrid(char byte) {
    for (auto& row : labyrinth)
        for (Cell& cell : row) cell = byte;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
