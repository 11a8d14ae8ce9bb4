#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The edited line under the number and the text entry: its echo on the row
// from the column where it starts, its cursor, and the keys that edit it.
#include <functional>
#include <string>

struct LineEditing {
    bool unicode = false;  // characters beyond ASCII are taken (as UTF-8 keys)
    bool moves = false;    // Left, Right, Home, End and Delete work inside the line
    bool escape = false;   // Escape ends the entry
    // The line may be longer than its row: the row shows the part around the
    // cursor. Without it the line ends where the row does.
    bool scroll = false;
    std::u32string start;             // the line to begin with
    size_t cursor = std::u32string::npos;  // where the cursor begins, in characters; npos: the end
    // After each change of the line; the screen's cursor and colour are the
    // entry's again afterwards.
    std::function<void(const std::u32string&)> changed;
};

struct EditedLine {
    std::u32string line;
    bool escaped = false;  // ended by Escape
};

// Edits a line from the cursor's place until Enter (or Escape, where it ends
// the entry). The screen's cursor is left after the line's last shown
// character.
EditedLine editLine(const LineEditing& how);
