#pragma once
// The user's settings, kept between starts of the program: whole numbers by
// section and entry, in the desktop's place for settings
// ($XDG_CONFIG_HOME/labyrinth/labyrinth.conf, ~/.config where it is not set).
// A settings file that is not a regular file - a named pipe, a device, a link
// to one - is left alone: nothing is read from it, and nothing written.

#include <string>

int GetProfileInt(const char* section, const char* entry, int defaultValue);
// Written at once, so that a process that ends abruptly keeps it too; a value
// the file holds already leaves the file untouched.
void WriteProfileInt(const char* section, const char* entry, int value);

// A text entry; defaultValue where there is none.
std::string GetProfileString(const char* section, const char* entry, const std::string& defaultValue);
void WriteProfileString(const char* section, const char* entry, const std::string& value);
