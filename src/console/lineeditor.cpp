#include "console/lineeditor.h"

#include <algorithm>
#include <array>

#include "console/console.h"
#include "console/cp437.h"
#include "console/utf8.h"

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
        // Kept in the record as two lines, and taken away as the pixels put back.
        if (screen.record.on)
            for (int y = 0; y < 2; ++y)
                screen.record.line({float(x0), float(y0 + y)}, {float(x0 + cellWidth - 1), float(y0 + y)},
                                   uint8_t(screen.color ? screen.color : 7));
    }
    void hide() {
        if (!shown_) return;
        shown_ = false;
        const int x0 = (column_ - 1) * cellWidth, y0 = (row_ - 1) * cellHeight + cellHeight - 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                screen.pixel(x0 + x, y0 + y) = saved_[size_t(y * cellWidth + x)];
                if (screen.record.on)
                    screen.record.point({float(x0 + x), float(y0 + y)}, saved_[size_t(y * cellWidth + x)]);
            }
    }

private:
    bool shown_ = false;
    int row_ = 1, column_ = 1;
    std::array<uint8_t, 2 * cellWidth> saved_{};
};

// A key as a character of the line, or 0 when it types none.
char32_t typed(const Key& k, bool unicode) {
    if (k.size() == 1 && k[0] >= 32 && k[0] < 127) return char32_t(k[0]);
    if (unicode && isUtf8Character(k)) {
        size_t i = 0;
        const char32_t c = nextUtf8(k, i);
        return c >= 0xA0 ? c : 0;  // not the C1 controls
    }
    return 0;
}

class Editor {
public:
    explicit Editor(const LineEditing& how) : how_(how), line_(how.start) {
        row_ = cursorRow();
        first_ = cursorColumn();
        width_ = size_t(textColumns + 1 - first_);
        cursor_ = std::min(how.cursor, line_.size());
        if (!line_.empty()) {
            follow();
            draw(offset_, false);
        }
    }

    EditedLine run() {
        Cursor cursor;
        for (;;) {
            place(cursor_);
            cursor.show();
            const Key k = readKey();
            cursor.hide();
            if (k == keyEnter) return done(false);
            if (how_.escape && k == keyEscape) return done(true);
            if (k == keyBackspace) {
                if (cursor_ > 0) erase(cursor_ - 1);
                continue;
            }
            if (how_.moves) {
                if (k == keyLeft && cursor_ > 0) move(cursor_ - 1);
                else if (k == keyRight && cursor_ < line_.size()) move(cursor_ + 1);
                else if (k == keyHome) move(0);
                else if (k == keyEnd) move(line_.size());
                else if (k == keyDelete && cursor_ < line_.size()) erase(cursor_);
                if (k.size() == 2 && k[0] == '\0') continue;
            }
            const char32_t c = typed(k, how_.unicode);
            // While the row has room for it, or anywhere where the line scrolls.
            if (c && (how_.scroll || line_.size() < width_)) insert(c);
        }
    }

private:
    const LineEditing& how_;
    std::u32string line_;
    int row_ = 1, first_ = 1;
    size_t width_ = 80;
    size_t cursor_ = 0, offset_ = 0;  // in characters: the cursor, the first shown

    // The screen's cursor on the cell of character i (column 81 past the row).
    void place(size_t i) {
        screen.row = row_;
        screen.column = first_ + int(i - offset_);
    }
    // The part shown follows the cursor; false when it stays.
    bool follow() {
        const size_t before = offset_;
        if (cursor_ < offset_) offset_ = cursor_;
        // At the line's end the cursor may stand just past the row's end, as
        // it does after a line that fills the row; elsewhere it stays on it.
        const size_t ruimte = cursor_ == line_.size() ? width_ : width_ - 1;
        if (cursor_ > offset_ + ruimte) offset_ = cursor_ - ruimte;
        if (!how_.scroll) offset_ = 0;
        return offset_ != before;
    }
    // The characters from i to the end of what the row shows; and, where
    // the line got shorter, the cell after them blanked (the whole rest of
    // the row after a move of the part shown).
    void draw(size_t i, bool shorter, bool whole = false) {
        const size_t end = std::min(line_.size(), offset_ + width_);
        place(std::max(i, offset_));
        for (size_t j = std::max(i, offset_); j < end; ++j) print(std::string(1, cp437Glyph(line_[j])));
        if (whole) {
            for (size_t j = end; j < offset_ + width_; ++j) print(" ");
        } else if (shorter && end < offset_ + width_) {
            print(" ");
        }
    }
    void changed() {
        if (!how_.changed) return;
        const int colour = screen.color;
        how_.changed(line_);
        setColor(colour);
    }
    void move(size_t to) {
        cursor_ = to;
        if (follow()) draw(offset_, false, true);
    }
    void insert(char32_t c) {
        line_.insert(cursor_, 1, c);
        const size_t at = cursor_++;
        if (follow()) draw(offset_, false, true);
        else draw(at, false);
        changed();
    }
    void erase(size_t at) {
        line_.erase(at, 1);
        cursor_ = std::min(cursor_, at);  // Backspace moves it back, Delete leaves it
        if (follow()) draw(offset_, true, true);
        else draw(at, true);
        changed();
    }
    EditedLine done(bool escaped) {
        place(std::min(line_.size(), offset_ + width_));
        return {line_, escaped};
    }
};
}  // namespace

EditedLine editLine(const LineEditing& how) {
    // A prompt that filled its row leaves the entry to the next one, where the
    // next printed character would go.
    if (cursorColumn() > textColumns) printLine();
    return Editor(how).run();
}
