#pragma once
// Identifiers of the dialogs, controls, strings, icon and commands.

// Dialogs, strings, icon.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_LABYRINTH_DIALOG = 102;
constexpr int IDD_HELP = 103;
constexpr int IDS_PRESENTER_MODE = 104;
constexpr int IDS_CALLVIEW = 105;
constexpr int IDS_LANGUAGE = 106;
constexpr int IDS_LANGUAGE_SYSTEM = 107;
constexpr int IDS_EXPORT = 112;
constexpr int IDR_MAINFRAME = 128;

// The window commands of every system menu.
constexpr int IDS_RESTORE = 200;
constexpr int IDS_MOVE = 201;
constexpr int IDS_SIZE = 202;
constexpr int IDS_MINIMIZE = 203;
constexpr int IDS_MAXIMIZE = 204;
constexpr int IDS_CLOSE = 205;

// The buttons of the small standard dialogs (asking for a number).

// Controls of the main window.
constexpr int IDC_SOURCE_LIST = 1000;
constexpr int IDC_START = 1001;
constexpr int IDC_STEP = 1002;
constexpr int IDC_WATCH_FRAME = 1003;
constexpr int IDC_MAZE_FRAME = 1012;
constexpr int IDC_LABEL_START_Z = 1015;
constexpr int IDC_LABEL_START_S = 1016;
constexpr int IDC_LABEL_ZIEL_Z = 1017;
constexpr int IDC_LABEL_ZIEL_S = 1018;
constexpr int IDC_SPEED = 1019;
constexpr int IDC_EDIT_START_Z = 1022;
constexpr int IDC_EDIT_START_S = 1023;
constexpr int IDC_EDIT_ZIEL_Z = 1024;
constexpr int IDC_EDIT_ZIEL_S = 1025;
// The window's own: the bar over the run.
constexpr int IDC_POSITION_BAR = 1030;

// Controls of the help window.
constexpr int IDC_HELP_KEYS = 1030;
constexpr int IDC_HELP_ACTIONS = 1031;
constexpr int IDC_HELP_PROMPTS = 1032;

// The entries of the main window's system menu. System commands keep their low four
// bits free, so compare with those bits cleared.
constexpr unsigned IDM_ABOUTBOX = 0x0010;
constexpr unsigned IDM_PRESENTER_MODE = 0x0020;
// The system-menu entry that shows and hides the call view.
constexpr unsigned IDM_CALLVIEW = 0x0030;
// The entry that exports the run.
constexpr unsigned IDM_EXPORT = 0x0070;

// Commands of the keys that zoom the listing.
constexpr int ID_ZOOM_IN = 32771;
constexpr int ID_ZOOM_OUT = 32772;
constexpr int ID_ZOOM_RESET = 32773;

// Commands of the keys for the help, presenter mode and its pause.
constexpr int ID_HELP = 32774;
constexpr int ID_PRESENTER_MODE = 32775;
