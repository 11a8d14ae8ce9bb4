// Keys to the number entry at a prompt. The first bytes place the prompt
// (its length, the row and column it starts at) and choose the range; every
// further byte is a key: printable characters, Backspace (8 or 127), Enter
// (10 or 13), and others that the entry ignores.
//
// A small model of the entry line walks along with the keys: characters go
// in while the row has room (up to column 80), Backspace takes the last one
// out. At every wait for a key the screen must show the model's line after
// the prompt with the cursor behind it; a refused line leaves the prompt as
// it was, on a fresh row under "Redo from start" with an empty line; the
// value read is the one the model's line says, and reads back the same when
// printed with enough digits.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "console/backend/backend.h"
#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/number.h"
#include "fuzz.h"

namespace {
struct Range {
    float lowest, highest;
};
constexpr Range ranges[] = {{-FLT_MAX, FLT_MAX}, {1, 360}, {0, 9}, {-1, 1}, {0.5f, 0.5f}, {1, 2000}};

bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string printed(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

std::string rowText(const Screen& s, int row, int from, int to) {
    std::string out;
    for (int c = from; c <= to && c <= textColumns; ++c) {
        const TextCell& cell = s.cell(row, c);
        out += cell.printed ? char(cell.ch) : ' ';
    }
    return out;
}

// Where the entry starts when a prompt of n characters is printed from the
// given column: the column after it, or column 1 of the next row when it
// filled its row.
int entryColumn(int column, int n) {
    int end = column + n;
    while (end > textColumns + 1) end -= textColumns;
    return end == textColumns + 1 ? 1 : end;
}

class Entry : public Backend {
public:
    Entry(std::vector<Key> keys, std::string prompt, Range range, int firstColumn)
        : keys_(std::move(keys)), prompt_(std::move(prompt)), range_(range),
          expectedColumn_(entryColumn(firstColumn, int(prompt_.size()))) {}

    Key waitKey(const Screen& s) override {
        if (fresh_) {
            fresh_ = false;
            row_ = s.row;
            column_ = s.column;
            line_.clear();
            FUZZ_CHECK(column_ == expectedColumn_, where() + "the entry starts at column " + std::to_string(column_) +
                                                       ", not " + std::to_string(expectedColumn_));
            if (refused_ > 0) {
                // The prompt again, from column 1 of its own row, under "Redo from start".
                const int promptRow = column_ == 1 && !prompt_.empty() ? row_ - 1 : row_;
                if (prompt_.size() <= size_t(textColumns) && promptRow >= 2) {
                    FUZZ_CHECK(rowText(s, promptRow, 1, int(prompt_.size())) == prompt_,
                               where() + "the prompt is not shown again");
                    FUZZ_CHECK(rowText(s, promptRow - 1, 1, textColumns).starts_with("Redo from start "),
                               where() + "no \"Redo from start\" above the prompt");
                }
            }
        }
        const int end = column_ + int(line_.size());
        FUZZ_CHECK(s.row == row_ && s.column == end, where() + "the cursor is at " + std::to_string(s.row) + "," +
                                                         std::to_string(s.column) + ", not behind the line");
        FUZZ_CHECK(rowText(s, row_, column_, end - 1) == line_, where() + "the screen shows \"" +
                                                                    shown(rowText(s, row_, column_, end - 1)) + "\"");
        FUZZ_CHECK(end > textColumns || rowText(s, row_, end, textColumns).find_first_not_of(' ') == std::string::npos,
                   where() + "text left behind the line: \"" + shown(rowText(s, row_, end, textColumns)) + "\"");

        if (next_ >= keys_.size()) throw ScriptExhausted{};
        const Key k = keys_[next_++];
        if (k == keyEnter) {
            if (line_.find_first_not_of(' ') == std::string::npos) {
                expected_ = 0.0f;
            } else {
                const std::optional<float> v = parseNumber(line_);
                if (v && *v >= range_.lowest && *v <= range_.highest) {
                    expected_ = *v;
                } else {
                    ++refused_;
                    fresh_ = true;
                    expectedColumn_ = entryColumn(1, int(prompt_.size()));
                }
            }
        } else if (k == keyBackspace) {
            if (!line_.empty()) line_.pop_back();
        } else if (k.size() == 1 && k[0] >= 32 && k[0] < 127 && end <= textColumns) {
            line_ += k;
        }
        return k;
    }

    Key pollKey(const Screen&) override { return {}; }
    void sleep(const Screen&, double) override {}
    void frameEnd(const Screen&) override {}
    void play(const Screen&, std::string_view, const std::vector<Note>&) override {}
    double clock() override { return 36000; }
    [[noreturn]] void endProgram(const Screen&) override { throw ProgramEnd{0}; }

    std::optional<float> expected() const { return expected_; }
    std::string where() const {
        return "prompt of " + std::to_string(prompt_.size()) + ", line \"" + shown(line_) + "\" after " +
               std::to_string(refused_) + " refused: ";
    }

private:
    std::vector<Key> keys_;
    size_t next_ = 0;
    std::string prompt_;
    Range range_;
    int expectedColumn_;
    bool fresh_ = true;
    int row_ = 0, column_ = 0, refused_ = 0;
    std::string line_;
    std::optional<float> expected_;
};

Key keyOf(uint8_t b) {
    if (b == 8 || b == 127) return keyBackspace;
    if (b == 10 || b == 13) return keyEnter;
    if (b >= 32 && b < 127) return Key(1, char(b));
    static const Key others[] = {keyEscape, keyTab, keyUp, keyLeft, keyDelete, keyF(1), Key(1, char(200))};
    return others[b % 7];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int promptLength = data[0] % 100;
    const int row = 1 + data[1] % textRows, column = 1 + data[2] % textColumns;
    const Range range = ranges[data[3] % std::size(ranges)];
    std::string prompt;
    for (int i = 0; i < promptLength; ++i) prompt += "Aantal? "[i % 8];
    std::vector<Key> keys;
    for (size_t i = 4; i < size; ++i) keys.push_back(keyOf(data[i]));

    Entry entry(std::move(keys), prompt, range, column);
    screen = Screen{};
    setBackend(&entry);
    locate(row, column);
    std::optional<float> value;
    try {
        value = readNumber(prompt, range.lowest, range.highest);
    } catch (const ScriptExhausted&) {
    }
    setBackend(nullptr);
    if (!value) return 0;
    FUZZ_CHECK(entry.expected(), entry.where() + "read " + printed(*value) + " before Enter took a line");
    FUZZ_CHECK(sameFloat(*value, *entry.expected()),
               entry.where() + "read " + printed(*value) + ", the line says " + printed(*entry.expected()));
    const std::optional<float> again = parseNumber(printed(*value));
    FUZZ_CHECK(again && sameFloat(*again, *value), entry.where() + printed(*value) + " does not read back");
    return 0;
}
