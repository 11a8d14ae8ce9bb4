// Number entry: a prompt, an edited line, and "Redo from start" until the
// line is a number in range.
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/number.h"

std::optional<float> parseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const std::string_view t = text.substr(b, e - b);
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    const std::string s(t);
    const double d = std::strtod(s.c_str(), nullptr);
    const float f = float(d);
    if (!std::isfinite(d) || !std::isfinite(f)) return std::nullopt;
    return f;
}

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
        printLine("Redo from start");
    }
}
