// Number and text entry: a prompt, an edited line, and for a number
// "Redo from start" until the line is a number in range.
#include <array>
#include <string>

#include "console/console.h"
#include "console/number.h"
#include "console/taal.h"

namespace {
// The entry cursor: an underline in the pixels of the cell, not in the text.
class Cursor {
public:
    void show() {
        row_ = cursorRow();
        column_ = cursorColumn();
        if (column_ > textColumns) return;
        shown_ = true;
        const int x0 = (column_ - 1) * cellWidth, y0 = (row_ - 1) * cellHeight + cellHeight - 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                saved_[size_t(y * cellWidth + x)] = screen.pixel(x0 + x, y0 + y);
                screen.pixel(x0 + x, y0 + y) = uint8_t(screen.color ? screen.color : 7);
            }
    }
    void hide() {
        if (!shown_) return;
        shown_ = false;
        const int x0 = (column_ - 1) * cellWidth, y0 = (row_ - 1) * cellHeight + cellHeight - 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < cellWidth; ++x) screen.pixel(x0 + x, y0 + y) = saved_[size_t(y * cellWidth + x)];
    }

private:
    bool shown_ = false;
    int row_ = 1, column_ = 1;
    std::array<uint8_t, 2 * cellWidth> saved_{};
};

std::string editLine() {
    std::string line;
    Cursor cursor;
    // A prompt that filled its row leaves the entry to the next one, where the
    // next printed character would go.
    if (cursorColumn() > textColumns) printLine();
    for (;;) {
        cursor.show();
        const Key k = readKey();
        cursor.hide();
        if (k == keyEnter) return line;
        if (k == keyBackspace) {
            if (!line.empty()) {
                line.pop_back();
                const int row = cursorRow(), column = cursorColumn();
                locate(row, column - 1);
                print(" ");
                locate(row, column - 1);
            }
            continue;
        }
        // A typed character, while the row has room for it.
        if (k.size() == 1 && k[0] >= 32 && k[0] < 127 && cursorColumn() <= textColumns) {
            print(k);
            line += k;
        }
    }
}
}  // namespace

float readNumber(std::string_view prompt, float lowest, float highest) {
    for (;;) {
        print(prompt);
        const std::string line = editLine();
        printLine();
        if (line.find_first_not_of(' ') == std::string::npos) return 0;
        const std::optional<float> value = parseNumber(line);
        if (value && *value >= lowest && *value <= highest) return *value;
        printLine(vertaal("Redo from start"));
    }
}

std::string readText(std::string_view prompt) {
    print(prompt);
    std::string line = editLine();
    printLine();
    return line;
}
