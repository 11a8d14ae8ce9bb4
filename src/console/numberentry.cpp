// Number entry: a prompt, an edited line, and "Redo from start" until the
// line is a number in range.
#include <string>

#include "console/console.h"
#include "console/lineeditor.h"
#include "console/number.h"
#include "console/taal.h"
#include "console/utf8.h"

// Each entry here prints its prompt, waits in editLine, calls printLine and hands the line on as
// UTF-8; only the number is checked and asked for again.
float readNumber(std::string_view prompt, float lowest, float highest) {
    for (;;) {
        print(prompt);
        const std::string line = toUtf8(editLine({}).line);
        printLine();
        // Enter alone, or only spaces, gives 0 before the range test: with lowest 1 the caller can
        // still get 0.
        if (line.find_first_not_of(' ') == std::string::npos) return 0;
        const std::optional<float> value = parseNumber(line);
        if (value && *value >= lowest && *value <= highest) return *value;
        printLine(vertaal("Redo from start"));
    }
}

std::string readText(std::string_view prompt) {
    print(prompt);
    std::string line = toUtf8(editLine({}).line);
    printLine();
    return line;
}

std::optional<std::string> readTextOrEscape(std::string_view prompt) {
    print(prompt);
    LineEditing how;
    how.escape = true;
    const EditedLine edited = editLine(how);
    printLine();
    // Escape gives nullopt, dropping what was typed; Enter on an empty line gives an empty string.
    if (edited.escaped) return std::nullopt;
    return toUtf8(edited.line);
}
