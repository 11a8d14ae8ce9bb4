// Build-time tool: turns the translations po/LANG.po into the tables the
// programs and the pages look their texts up in.
//   pogen OUT.cpp OUT.js LANG.po...
// Each PO file is one language, named by the file (en.po is "en"); its
// msgid is the Dutch text as the program prints it, its msgstr the text in
// that language. The C++ table holds the texts in code page 437, sorted by
// the Dutch text; the JavaScript table holds them as the page shows them.
// Fuzzy and untranslated entries are left out, as msgfmt leaves them out:
// the program shows the Dutch text there.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace {
struct Entry {
    std::string id, str;  // UTF-8, as in the file
};

struct Language {
    std::string code;
    std::vector<Entry> entries;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

// The string of a line like  msgid "text"  or  "more text" : the part
// between the quotes, its escapes undone.
std::string quoted(const std::string& line, size_t from, const std::string& where) {
    const size_t open = line.find('"', from);
    const size_t close = line.find_last_of('"');
    if (open == std::string::npos || close == open) fail(where, "a quoted string is expected");
    std::string out;
    for (size_t i = open + 1; i < close; ++i) {
        char c = line[i];
        if (c != '\\') {
            if (c == '"') fail(where, "a quote inside a string must be written \\\"");
            out += c;
            continue;
        }
        if (++i >= close) fail(where, "the string ends in a lone backslash");
        c = line[i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '\\': case '"': case '\'': case '?': out += c; break;
        default:
            if (c >= '0' && c <= '7') {
                int v = 0, n = 0;
                for (; n < 3 && i < close && line[i] >= '0' && line[i] <= '7'; ++n, ++i) v = v * 8 + (line[i] - '0');
                --i;
                out += char(v);
            } else {
                fail(where, std::string("unknown escape \\") + c);
            }
        }
    }
    return out;
}

Language readPo(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    Language lang;
    const size_t slash = path.find_last_of('/');
    lang.code = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (lang.code.size() < 4 || lang.code.substr(lang.code.size() - 3) != ".po") fail(path, "is not named LANG.po");
    lang.code.resize(lang.code.size() - 3);

    std::string line;
    int number = 0;
    // The entry being read: which string the continuation lines add to.
    std::string id, str, *current = nullptr;
    bool haveId = false, haveStr = false, fuzzy = false;
    int entryLine = 0;
    auto finish = [&] {
        if (haveId && !haveStr) fail(path + ":" + std::to_string(entryLine), "msgid without msgstr");
        // The header (empty msgid), fuzzy and untranslated entries are not texts.
        if (haveId && !id.empty() && !str.empty() && !fuzzy) lang.entries.push_back({id, str});
        id.clear();
        str.clear();
        current = nullptr;
        haveId = haveStr = fuzzy = false;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        if (line[start] == '#') {
            if (line.compare(start, 2, "#,") == 0) {
                if (haveStr) finish();
                if (line.find("fuzzy", start) != std::string::npos) fuzzy = true;
            }
            continue;
        }
        if (line.compare(start, 6, "msgid ") == 0) {
            if (haveId) finish();
            id = quoted(line, start + 5, where);
            current = &id;
            haveId = true;
            entryLine = number;
        } else if (line.compare(start, 7, "msgstr ") == 0) {
            if (!haveId || haveStr) fail(where, "msgstr without its msgid");
            str = quoted(line, start + 6, where);
            current = &str;
            haveStr = true;
        } else if (line[start] == '"') {
            if (!current) fail(where, "a string outside an entry");
            *current += quoted(line, start, where);
        } else if (line.compare(start, 7, "msgctxt") == 0 || line.compare(start, 12, "msgid_plural") == 0 ||
                   line.compare(start, 7, "msgstr[") == 0) {
            fail(where, "contexts and plural forms are not used by fourview");
        } else {
            fail(where, "not a PO line");
        }
    }
    finish();
    return lang;
}

// UTF-8 to Unicode characters; nothing when the bytes are no UTF-8.
std::optional<std::u32string> decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = (unsigned char)s[i];
        size_t n;
        char32_t c;
        if (b < 0x80) n = 0, c = b;
        else if ((b >> 5) == 6) n = 1, c = b & 0x1F;
        else if ((b >> 4) == 14) n = 2, c = b & 0x0F;
        else if ((b >> 3) == 30) n = 3, c = b & 0x07;
        else return std::nullopt;
        if (i + n >= s.size() + (n == 0)) return std::nullopt;
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char t = (unsigned char)s[i + k];
            if ((t >> 6) != 2) return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        out += c;
        i += n + 1;
    }
    return out;
}

// The text in the PC character set; nothing when a character has no code.
std::optional<std::string> toCp437(const std::u32string& text) {
    static const std::map<char32_t, int> codeOf = [] {
        std::map<char32_t, int> m;
        for (int c = 255; c >= 0; --c) m[cp437ToUnicode[c]] = c;  // the lowest code wins
        return m;
    }();
    std::string out;
    for (char32_t u : text) {
        if (u < 0x20) {  // a line end or tab stays what it is
            out += char(u);
            continue;
        }
        const auto it = codeOf.find(u);
        if (it == codeOf.end()) return std::nullopt;
        out += char(it->second);
    }
    return out;
}

std::string cString(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') out += std::string("\\") + char(c);
        else if (c == '\n') out += "\\n";
        else if (c >= 0x20 && c < 0x7F && c != '?') out += char(c);  // '?' would make trigraphs
        else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

std::string jsString(const std::u32string& text) {
    std::string out = "\"";
    for (char32_t c : text) {
        if (c == '"' || c == '\\') out += std::string("\\") + char(c);
        else if (c >= 0x20 && c < 0x7F && c != '<') out += char(c);  // no "</script" in an inlined page
        else if (c < 0x10000) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", unsigned(c));
            out += u;
        } else {
            const unsigned v = unsigned(c) - 0x10000;
            char u[16];
            std::snprintf(u, sizeof u, "\\u%04x\\u%04x", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
            out += u;
        }
    }
    return out + "\"";
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pogen OUT.cpp OUT.js LANG.po...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (int a = 3; a < argc; ++a) languages.push_back(readPo(argv[a]));
    std::sort(languages.begin(), languages.end(), [](const Language& x, const Language& y) { return x.code < y.code; });

    std::ostringstream cpp, js;
    cpp << "// Generated by pogen from po/*.po. Do not edit.\n#include \"console/taaltabel.h\"\n\n";
    js << "// Generated by pogen from po/*.po. Do not edit.\nvar fourviewTalen = {\n";
    std::vector<std::string> tables;
    for (const Language& lang : languages) {
        if (lang.code == "nl") fail(lang.code + ".po", "Dutch is the program's own language and needs no PO file");
        // In the program: the texts of the PC character set, by Dutch text.
        std::map<std::string, std::string> program;
        js << "  " << jsString(decode(lang.code).value_or(U"")) << ": {\n";
        for (const Entry& e : lang.entries) {
            const auto id = decode(e.id), str = decode(e.str);
            if (!id || !str) fail(lang.code + ".po", "is not UTF-8: " + e.id);
            js << "    " << jsString(*id) << ": " << jsString(*str) << ",\n";
            // A text of the page may hold characters the screen has not.
            const auto id437 = toCp437(*id), str437 = toCp437(*str);
            if (!id437 || !str437) continue;
            if (!program.emplace(*id437, *str437).second) fail(lang.code + ".po", "the text is there twice: " + e.id);
        }
        js << "  },\n";
        std::string name = "paren_";
        for (char c : lang.code) name += std::isalnum((unsigned char)c) ? c : '_';
        cpp << "static const Vertaling " << name << "[] = {\n";
        for (const auto& [id, str] : program) cpp << "    {" << cString(id) << ", " << cString(str) << "},\n";
        if (program.empty()) cpp << "    {\"\", \"\"},\n";
        cpp << "};\n\n";
        tables.push_back("    {" + cString(lang.code) + ", " + name + ", " + std::to_string(program.size()) + "},\n");
    }
    js << "};\n";
    cpp << "const Taaltabel taaltabellen[] = {\n";
    for (const std::string& t : tables) cpp << t;
    if (tables.empty()) cpp << "    {\"\", nullptr, 0},\n";
    cpp << "};\nconst int aantaltaaltabellen = " << tables.size() << ";\n";
    if (!writeFile(argv[1], cpp.str())) fail(argv[1], "cannot be written");
    if (!writeFile(argv[2], js.str())) fail(argv[2], "cannot be written");
    return 0;
}
