/*
 * Settles first which console to use, then unbuffers the streams; the hooks around console reads
 * are set only for the program's own window.
 */
#include "app/console_streams.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "demo/run.h"
#include "platform/console_window.h"

void OpenConsoleStreams() {
    // One redirected stream is enough to open it.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        OpenConsoleWindow();
        g_pfnBeforeConsoleRead = &ConsoleWindowReadBegins;
        g_pfnAfterConsoleRead = &ConsoleWindowReadEnds;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::ios::sync_with_stdio(true);
    std::fflush(stdin);
}
