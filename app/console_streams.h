#pragma once
// The console of the demonstrated program, bound to the C standard streams.

// The console is the terminal the program was started from when standard
// input and output are terminals; otherwise a console window of the
// program's own, shown before this returns. Closing that window closes every
// window, and so ends the program as closing the main window does.
// Standard output, input and error then go to the console, unbuffered.
void OpenConsoleStreams();
