#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The screen as a 640x480 RGB PNG, with its palette as shown.
#include <string>

#include "console/screen.h"

// Writes the screen to path, whole or not at all (see nieuwbestand.h); with
// exclusive, only where path does not exist yet. Throws SchrijfFout with the
// reason; libpng says nothing on stderr itself.
void writePng(const std::string& path, const Screen& s, bool exclusive = false);
