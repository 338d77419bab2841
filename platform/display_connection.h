#pragma once
// The toolkit's connection to the display, from the program's side: what the
// toolkit says reaches the standard error the program was started with (its
// own console window takes over standard error, where no one would read it),
// a display that cannot be opened is said in one line and ends the program
// with status 1, and a display lost later ends it at once, whatever its run
// is doing, instead of leaving it waiting for a run that waits for the window.

class DisplayConnection {
public:
    // Made before the toolkit's application object, with the toolkit's
    // command line: until Opened, what the toolkit says is held back.
    DisplayConnection(int argc, char* argv[]);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The toolkit is up: what it held back is said, and from now until this
    // is destroyed, the toolkit ending the process ends it at once, status 1.
    void Opened();
};
