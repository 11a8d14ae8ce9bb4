// Bytes to the replay script reader. It reads the script, or stops with a
// ScriptError and nothing else; the error names a line of the script that
// holds a word (not only blanks or a comment), or a byte of that line that no
// script may hold, in one line of printable text, and the script cut after
// that line stops there with the same error: what is wrong lies on that line,
// not further on. A script that reads, written again as a page writes its
// link, reads back as the same keys at the same times, also where the page
// took each key a thousand times later; with a page's limit on keys it reads
// the same or stops at the first key too many.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <optional>
#include <vector>

#include "console/backend/script/script.h"
#include "fuzz.h"

namespace {
std::optional<ScriptError> readWords(std::string_view text) {
    try {
        ScriptBackend script(text);
        return std::nullopt;
    } catch (const ScriptError& e) {
        return e;
    } catch (const std::exception& e) {
        fuzzFailure("script \"" + shown(text.substr(0, 300)) + "\": " + e.what());
    } catch (...) {
        fuzzFailure("script \"" + shown(text.substr(0, 300)) + "\": an unknown exception");
    }
}

// The lines of a script, counted from 1; a line end ends its line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// Whether the message names a byte of the line: "... op byte N" (the
// reader's Dutch).
bool namesByteOf(const std::string& message, std::string_view line) {
    constexpr std::string_view opByte = " op byte ";
    const size_t at = message.find(opByte);
    if (at == std::string::npos) return false;
    const long byte = std::strtol(message.c_str() + at + opByte.size(), nullptr, 10);
    return byte >= 1 && size_t(byte) <= line.size();
}

bool holdsWord(std::string_view line) {
    for (char c : line) {
        if (c == '#') return false;
        if (!std::isspace(static_cast<unsigned char>(c))) return true;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ScriptError> error = readWords(text);
    if (!error) {
        const Script script = readScript(text);
        std::vector<ScriptItem> keys;
        for (const ScriptItem& it : script.items)
            if (it.kind == ScriptItem::Kind::key) keys.push_back(it);
        for (const double later : {1.0, 1000.0}) {
            ScriptWriter writer;
            for (ScriptItem& it : keys) {
                it.delay *= later;
                writer.item(it);
            }
            const std::string what = "script \"" + shown(text.substr(0, 300)) + "\" written as \"" +
                                     shown(std::string_view(writer.text()).substr(0, 300)) + "\": ";
            Script back;
            try {
                back = readScript(writer.text());
            } catch (const ScriptError& e) {
                fuzzFailure(what + "refused: " + e.message);
            }
            FUZZ_CHECK(back.items.size() == keys.size(), what + "another number of keys");
            for (size_t i = 0; i < keys.size(); ++i)
                FUZZ_CHECK(back.items[i].key == keys[i].key && back.items[i].timed == keys[i].timed &&
                               back.items[i].delay == keys[i].delay,
                           what + "key " + std::to_string(i + 1) + " differs");
        }
        const std::string what = "script \"" + shown(text.substr(0, 300)) + "\": ";
        constexpr size_t limit = 8;
        try {
            FUZZ_CHECK(readScript(text, limit).keys == script.keys && script.keys <= limit,
                       what + "read with a limit of " + std::to_string(limit) + " keys");
        } catch (const ScriptError& e) {
            FUZZ_CHECK(script.keys > limit && e.message == "meer dan 8 toetsen", what + "refused with a limit: " + e.message);
        }
        return 0;
    }
    const std::vector<std::string_view> lines = linesOf(text);
    const std::string what = "script \"" + shown(text.substr(0, 300)) + "\", line " + std::to_string(error->line) +
                             " \"" + shown(error->message) + "\": ";
    FUZZ_CHECK(error->line >= 1 && size_t(error->line) <= lines.size(),
               what + "the script has " + std::to_string(lines.size()) + " lines");
    const std::string_view line = lines[size_t(error->line) - 1];
    FUZZ_CHECK(holdsWord(line) || namesByteOf(error->message, line), what + "that line holds no word");
    FUZZ_CHECK(!error->message.empty(), what + "no message");
    for (unsigned char c : error->message) FUZZ_CHECK(c >= 32 && c < 127, what + "the message is not plain text");

    size_t cut = 0;
    for (int l = 0; l < error->line; ++l) cut += lines[size_t(l)].size() + 1;
    const std::optional<ScriptError> again = readWords(text.substr(0, std::min(cut, text.size())));
    FUZZ_CHECK(again && again->line == error->line && again->message == error->message,
               what + "the script cut after that line " +
                   (again ? "stops at line " + std::to_string(again->line) + ": " + shown(again->message) : "reads"));
    return 0;
}
