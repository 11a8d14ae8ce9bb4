#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The screen as a 640x480 RGB PNG, with its palette as shown.
#include <cstdio>
#include <string>

#include "console/screen.h"

// Writes the screen to path; false on failure.
bool writePng(const std::string& path, const Screen& s);
// Writes the screen to an open file, which stays open; false on failure.
bool writePng(std::FILE* f, const Screen& s);
