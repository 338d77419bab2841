#pragma once
// Fixtures shared by the test suites: a scratch folder holding laby.txt as
// the current directory, and the console streams fed from and captured to files.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "maze_texts.h"

// Makes a fresh folder the current directory for its lifetime.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void WriteMaze(std::string_view bytes) const;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

// Points standard input at the given text and standard output at a file for
// its lifetime; Output() returns what was printed so far.
class ConsoleCapture {
public:
    explicit ConsoleCapture(std::string_view input = {});
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string Output() const;
    // More console input, as if typed after what was there was read.
    void AppendInput(std::string_view input) const;

private:
    std::filesystem::path m_folder;
    int m_savedInput;
    int m_savedOutput;
};

// What action prints with the console fed from input. Assertions belong
// after it: a test's own messages would otherwise go into the capture.
std::string CaptureConsole(std::string_view input, const std::function<void()>& action);

// A file's whole text; a read that fails ends it.
std::string ReadWhole(const std::filesystem::path& path);

// The grid text from cell (0, 0) up to its terminating zero.
std::string GridText();
// Fills the whole grid with one byte, as if left by an earlier read.
void FillGrid(char byte);
