// Text entry: a line typed as text, edited where it stands.
#include "console/backend/backend.h"
#include "console/console.h"
#include "console/lineeditor.h"
#include "console/utf8.h"

namespace {
// The backend takes typed characters as text while the entry lasts, also
// when the entry is left by an exception (the program ends).
struct AsText {
    AsText() { backend().textEntry(true); }
    ~AsText() { backend().textEntry(false); }
};
}  // namespace

EnteredText editText(const TextEntry& entry) {
    LineEditing how;
    how.unicode = true;
    how.moves = true;
    how.scroll = true;
    how.escape = entry.escapeLeaves;
    how.start = fromUtf8(entry.text);
    how.cursor = entry.cursor;
    if (entry.changed) how.changed = [&](const std::u32string& line) { entry.changed(toUtf8(line), line.size()); };
    AsText asText;
    const EditedLine edited = editLine(how);
    return {toUtf8(edited.line), edited.escaped};
}
