// Build-time tool: turns the translations po/LANG.po into the tables the
// programs and the pages look their texts up in.
//   pogen OUT.cpp OUT.js LANG.po...
//   pogen --check [--pot OUT.pot] [--page FILE]... LANG.po...
// Each PO file is one language, named by the file (en.po is "en"); its
// msgid is the Dutch text as the program prints it, its msgstr the text in
// that language. The C++ table holds the texts in code page 437, sorted by
// the Dutch text; the JavaScript table holds them as the page shows them.
// Fuzzy and untranslated entries are left out, as msgfmt leaves them out:
// the program shows the Dutch text there.
// A translation is refused, with FILE:LINE and the text, where it would go
// wrong on the screen or in a format: printf directives other than its
// Dutch text's, or a character the screen's code page lacks (typographic
// quotes and dashes become their code-page forms). Only the page's own
// texts (their references all in src/console/backend/web/, or a Dutch text
// the screen could not show) may hold any character. A text with a number
// (msgid_plural) has the forms the file's Plural-Forms counts. The page's
// table holds the texts that name a file of the page, or no file at all:
// the program in the page has its own table. Texts that name only files
// in cmake/ (the package's, read by cmake/potekst.cmake) are in neither.
// --check reports, for each language, every text another PO file or the
// page has and this one lacks or leaves untranslated, in UTF-8 with its
// references, and the count; --pot writes every text with its comments and
// an empty msgstr, the start of a new language. The page's texts are read
// from its files (what vertaal, meervoud and N_ are given, the page's title
// and aria-label attributes and texts). A text that a PO file has no entry
// for fails the check (status 1); an untranslated or fuzzy one is counted.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/directieven.h"
#include "console/taaltabel.h"
#include "console/utf8.h"

namespace {
struct Entry {
    std::string id, str;  // UTF-8, as in the file
    std::string plural;             // msgid_plural, for a text with a number
    std::vector<std::string> forms;  // its msgstr[i]
    int line = 0;
    int strLine = 0;  // of msgstr (msgstr[0]): what a refused translation names
    std::string notes;  // the comment lines before msgid, as written
    bool translated = false, fuzzy = false;
    bool checkFormat = true;  // not marked no-c-format
    bool pageOnly = false;    // every reference in the page's own files
    bool forPage = true;      // a reference in them, or none: the page's table holds it
    bool packageOnly = false; // every reference in cmake/ (the package's texts): in no table
};

struct Language {
    std::string code, path;
    std::vector<Entry> entries;
    int nplurals = 0;
    std::string pluralRule;  // the C expression of Plural-Forms, in n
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

// The header's Plural-Forms: "nplurals=2; plural=(n != 1);". The rule is
// kept as C and JavaScript take it alike: n, numbers, comparisons, logic,
// %, ?: and parentheses.
void readPluralForms(Language& lang, const std::string& header, const std::string& where) {
    const size_t at = header.find("Plural-Forms:");
    if (at == std::string::npos) return;
    const std::string line = header.substr(at, header.find('\n', at) - at);
    const size_t np = line.find("nplurals="), pl = line.find("plural=", line.find(';'));
    if (np == std::string::npos || pl == std::string::npos) fail(where, "Plural-Forms needs nplurals=N; plural=EXPRESSION;");
    lang.nplurals = std::atoi(line.c_str() + np + 9);
    if (lang.nplurals < 1 || lang.nplurals > meestevormen)
        fail(where, "nplurals must be 1 to " + std::to_string(meestevormen));
    std::string rule = line.substr(pl + 7);
    while (!rule.empty() && (rule.back() == ';' || rule.back() == ' ')) rule.pop_back();
    if (rule.empty() || rule.find_first_not_of("n0123456789 ()?:<>=!&|%") != std::string::npos)
        fail(where, "the plural rule \"" + rule + "\" is not a C expression of n fourview takes");
    lang.pluralRule = rule;
}

Language readPo(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    Language lang;
    lang.path = path;
    const size_t slash = path.find_last_of('/');
    lang.code = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (lang.code.size() < 4 || lang.code.substr(lang.code.size() - 3) != ".po") fail(path, "is not named LANG.po");
    lang.code.resize(lang.code.size() - 3);

    std::string line;
    int number = 0;
    // The entry being read: which string the continuation lines add to.
    Entry e;
    std::string* current = nullptr;
    bool haveId = false, haveStr = false, fuzzy = false, anyReference = false, otherReference = false,
         pageReference = false, programReference = false;
    auto finish = [&] {
        if (haveId && !haveStr) fail(path + ":" + std::to_string(e.line), "msgid without msgstr");
        if (haveId && e.id.empty()) readPluralForms(lang, e.str, path + ":" + std::to_string(e.line));
        const bool translated = e.plural.empty() ? !e.str.empty()
                                                 : !e.forms.empty() && std::all_of(e.forms.begin(), e.forms.end(),
                                                                                   [](const std::string& f) { return !f.empty(); });
        e.pageOnly = anyReference && !otherReference;
        e.forPage = !anyReference || pageReference;
        e.packageOnly = anyReference && !programReference;
        e.translated = translated;
        e.fuzzy = fuzzy;
        // The header (empty msgid) is not a text; fuzzy and untranslated
        // entries are kept for the check, not for the tables.
        if (haveId && !e.id.empty()) lang.entries.push_back(e);
        e = Entry{};
        current = nullptr;
        haveId = haveStr = fuzzy = anyReference = otherReference = pageReference = programReference = false;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        if (line[start] == '#') {
            if (haveStr) finish();
            if (line.compare(start, 2, "#.") == 0 || line.compare(start, 2, "#:") == 0 || line.compare(start, 2, "#,") == 0)
                e.notes += line.substr(start) + "\n";
            if (line.compare(start, 2, "#,") == 0) {
                if (line.find("fuzzy", start) != std::string::npos) fuzzy = true;
                if (line.find("no-c-format", start) != std::string::npos) e.checkFormat = false;
            } else if (line.compare(start, 2, "#:") == 0) {
                std::istringstream refs(line.substr(start + 2));
                for (std::string r; refs >> r;) {
                    anyReference = true;
                    if (r.rfind("src/console/backend/web/", 0) != 0) otherReference = true;
                    else pageReference = true;
                    if (r.rfind("cmake/", 0) != 0) programReference = true;
                }
            }
            continue;
        }
        if (line.compare(start, 6, "msgid ") == 0) {
            if (haveId) finish();
            e.id = quoted(line, start + 5, where);
            current = &e.id;
            haveId = true;
            e.line = number;
        } else if (line.compare(start, 13, "msgid_plural ") == 0) {
            if (!haveId || haveStr) fail(where, "msgid_plural without its msgid");
            e.plural = quoted(line, start + 12, where);
            current = &e.plural;
        } else if (line.compare(start, 7, "msgstr ") == 0) {
            if (!haveId || haveStr) fail(where, "msgstr without its msgid");
            if (!e.plural.empty()) fail(where, "a text with msgid_plural has msgstr[0], msgstr[1] ...");
            e.str = quoted(line, start + 6, where);
            e.strLine = number;
            current = &e.str;
            haveStr = true;
        } else if (line.compare(start, 7, "msgstr[") == 0) {
            if (!haveId || e.plural.empty()) fail(where, "msgstr[N] without msgid_plural");
            const int n = std::atoi(line.c_str() + start + 7);
            if (n != int(e.forms.size())) fail(where, "msgstr[" + std::to_string(e.forms.size()) + "] is expected");
            if (e.forms.empty()) e.strLine = number;
            e.forms.push_back(quoted(line, line.find(']', start) + 1, where));
            current = &e.forms.back();
            haveStr = true;
        } else if (line[start] == '"') {
            if (!current) fail(where, "a string outside an entry");
            *current += quoted(line, start, where);
        } else if (line.compare(start, 7, "msgctxt") == 0) {
            fail(where, "contexts are not used by fourview");
        } else {
            fail(where, "not a PO line");
        }
    }
    finish();
    return lang;
}

// UTF-8 to Unicode characters; nothing when the bytes are no UTF-8 (a
// replacement character only where the text itself has one).
std::optional<std::u32string> decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        const char32_t c = nextUtf8(s, i);
        if (c == U'\uFFFD' && s.compare(at, 3, "\xEF\xBF\xBD") != 0) return std::nullopt;
        out += c;
    }
    return out;
}

// The code-page form of a typographic character the code page lacks:
// quotes, dashes and the thin and narrow spaces.
char32_t plainForm(char32_t u) {
    switch (u) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return U'\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return U'"';
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return U'-';
    case 0x2009: case 0x200A: case 0x202F: return U' ';
    default: return u;
    }
}

// The text in the PC character set; where a character has no code, that
// character.
struct Cp437 {
    std::string text;
    std::optional<char32_t> missing;
};

Cp437 toCp437(const std::u32string& text) {
    static const std::map<char32_t, int> codeOf = [] {
        std::map<char32_t, int> m;
        for (int c = 255; c >= 0; --c) m[cp437ToUnicode[c]] = c;  // the lowest code wins
        return m;
    }();
    Cp437 out;
    for (char32_t u : text) {
        if (u < 0x20) {  // a line end or tab stays what it is
            out.text += char(u);
            continue;
        }
        const auto it = codeOf.find(plainForm(u));
        if (it == codeOf.end()) {
            out.missing = u;
            return out;
        }
        out.text += char(it->second);
    }
    return out;
}

std::string joined(const std::vector<std::string>& directives) {
    std::string out;
    for (const std::string& d : directives) out += (out.empty() ? "" : " ") + d;
    return out.empty() ? "none" : out;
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

// A text of the page as its files give it, and where.
struct PageText {
    std::string text, plural, where;
};

// The string literal of JavaScript at s[i] ('...' or "..."), its escapes
// undone, in UTF-8; i is left after it. Nothing when there is none.
std::optional<std::string> jsLiteral(const std::string& s, size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n')) ++i;
    if (i >= s.size() || (s[i] != '\'' && s[i] != '"')) return std::nullopt;
    const char q = s[i++];
    std::string out;
    while (i < s.size() && s[i] != q) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            if (c == 'u' && i + 4 < s.size()) {
                appendUtf8(out, char32_t(std::strtoul(s.substr(i + 1, 4).c_str(), nullptr, 16)));
                i += 5;
                continue;
            }
            out += c == 'n' ? '\n' : c;
            ++i;
            continue;
        }
        out += s[i++];
    }
    if (i >= s.size()) return std::nullopt;
    ++i;
    return out;
}

std::string htmlText(std::string t) {
    const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [from, to] : entities)
        for (size_t at; (at = t.find(from)) != std::string::npos;) t.replace(at, std::strlen(from), to);
    return t;
}

// Every text the page can show: in its scripts, what vertaal, meervoud and
// N_ are given; in its HTML, the title and aria-label attributes and the
// texts between tags (not the build's @NAME@ ones).
std::vector<PageText> pageTexts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string s = buffer.str();
    auto lineAt = [&](size_t at) { return path + ":" + std::to_string(1 + std::count(s.begin(), s.begin() + long(at), '\n')); };
    std::vector<PageText> out;
    const bool html = path.find(".html") != std::string::npos;
    if (!html) {
        for (const std::string call : {"vertaal(", "meervoud(", "N_("}) {
            for (size_t at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
                if (at > 0 && (std::isalnum((unsigned char)s[at - 1]) || s[at - 1] == '_')) continue;
                size_t i = at + call.size();
                const auto text = jsLiteral(s, i);
                if (!text) continue;  // a variable, or the function's own definition
                PageText t{*text, "", lineAt(at)};
                if (call == "meervoud(") {
                    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
                    if (const auto plural = jsLiteral(s, i)) t.plural = *plural;
                }
                out.push_back(t);
            }
        }
        return out;
    }
    for (const std::string attribute : {"title=\"", "aria-label=\""}) {
        for (size_t at = s.find(attribute); at != std::string::npos; at = s.find(attribute, at + 1)) {
            if (at > 0 && s[at - 1] != ' ') continue;
            const size_t from = at + attribute.size(), to = s.find('"', from);
            if (to != std::string::npos) out.push_back({htmlText(s.substr(from, to - from)), "", lineAt(at)});
        }
    }
    // Texts between tags, outside scripts and styles.
    for (size_t at = s.find('>'); at != std::string::npos; at = s.find('>', at + 1)) {
        const size_t end = s.find('<', at);
        if (end == std::string::npos) break;
        const std::string before = s.substr(s.rfind('<', at) + 1, 6);
        if (before.rfind("script", 0) == 0 || before.rfind("style", 0) == 0) continue;
        std::string t = s.substr(at + 1, end - at - 1);
        const size_t first = t.find_first_not_of(" \n\t"), last = t.find_last_not_of(" \n\t");
        if (first == std::string::npos) continue;
        t = t.substr(first, last - first + 1);
        if (t.find('@') != std::string::npos || std::none_of(t.begin(), t.end(), [](char c) { return std::isalpha((unsigned char)c); }))
            continue;
        out.push_back({htmlText(t), "", lineAt(at)});
    }
    return out;
}

// A text as a PO file writes it.
std::string poString(const std::string& t) {
    std::string out = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}

// What a translator needs: each language's missing and untranslated texts
// with their references, the count, and the page's texts without an entry.
int check(const std::vector<Language>& languages, const std::vector<std::string>& pages, const std::string& pot) {
    // Every text: the PO files' and the page's, each with its comments from
    // the first file that has it.
    std::vector<std::string> order;
    std::map<std::string, Entry> all;
    for (const Language& lang : languages)
        for (const Entry& e : lang.entries) {
            const auto [it, added] = all.emplace(e.id, e);
            if (added) order.push_back(e.id);
            // The references and notes of the file that has them.
            else if (it->second.notes.find("#:") == std::string::npos) it->second.notes = e.notes;
        }
    int status = 0;
    std::vector<PageText> page;
    for (const std::string& p : pages)
        for (PageText& t : pageTexts(p)) page.push_back(std::move(t));
    for (const PageText& t : page) {
        if (all.count(t.text)) continue;
        Entry e;
        e.id = t.text;
        e.plural = t.plural;
        e.notes = "#: " + t.where.substr(0, t.where.rfind(':')) + "\n";
        all.emplace(t.text, e);
        order.push_back(t.text);
    }
    for (const Language& lang : languages) {
        std::map<std::string, const Entry*> has;
        for (const Entry& e : lang.entries) has[e.id] = &e;
        int missing = 0, untranslated = 0;
        for (const std::string& id : order) {
            const auto it = has.find(id);
            if (it != has.end() && it->second->translated && !it->second->fuzzy) continue;
            std::string refs;
            const std::string& notes = all[id].notes;
            for (size_t at = notes.find("#:"); at != std::string::npos; at = notes.find("#:", at + 1))
                refs += (refs.empty() ? "" : " ") + notes.substr(at + 3, notes.find('\n', at) - at - 3);
            if (refs.empty()) refs = "no reference";
            if (it == has.end()) {
                ++missing;
                std::printf("%s: no entry for msgid %s (%s)\n", lang.path.c_str(), poString(id).c_str(), refs.c_str());
            } else {
                ++untranslated;
                std::printf("%s:%d: %s msgid %s (%s)\n", lang.path.c_str(), it->second->line,
                            it->second->fuzzy ? "fuzzy" : "untranslated", poString(id).c_str(), refs.c_str());
            }
        }
        std::printf("%s: %d of %zu texts translated, %d untranslated or fuzzy, %d without an entry\n", lang.code.c_str(),
                    int(order.size()) - missing - untranslated, order.size(), untranslated, missing);
        if (missing) status = 1;
        // Where the page shows a text this file has no entry for.
        for (const PageText& t : page)
            if (!has.count(t.text))
                std::printf("%s: the page's text %s has no entry in %s\n", t.where.c_str(), poString(t.text).c_str(),
                            lang.path.c_str());
    }
    if (!pot.empty()) {
        std::string out = "# The texts of fourview: copy this file to po/LANG.po, fill in the header\n"
                          "# and translate the msgstr lines (po/README.md).\n"
                          "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\"Language: LANG\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
        for (const std::string& id : order) {
            const Entry& e = all[id];
            out += "\n" + e.notes + "msgid " + poString(id) + "\n";
            if (e.plural.empty()) out += "msgstr \"\"\n";
            else out += "msgid_plural " + poString(e.plural) + "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
        }
        if (!writeFile(pot, out)) fail(pot, "cannot be written");
    }
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--check") {
        std::string pot;
        std::vector<std::string> pages;
        std::vector<Language> languages;
        for (int a = 2; a < argc; ++a) {
            const std::string arg = argv[a];
            if ((arg == "--pot" || arg == "--page") && a + 1 < argc) (arg == "--pot" ? pot : pages.emplace_back()) = argv[++a];
            else languages.push_back(readPo(arg));
        }
        std::sort(languages.begin(), languages.end(), [](const Language& x, const Language& y) { return x.code < y.code; });
        return check(languages, pages, pot);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: pogen OUT.cpp OUT.js LANG.po...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (int a = 3; a < argc; ++a) languages.push_back(readPo(argv[a]));
    std::sort(languages.begin(), languages.end(), [](const Language& x, const Language& y) { return x.code < y.code; });

    // One line of the build for a language that lacks texts the others have.
    {
        std::set<std::string> every;
        for (const Language& lang : languages)
            for (const Entry& e : lang.entries) every.insert(e.id);
        for (const Language& lang : languages) {
            const auto done = std::count_if(lang.entries.begin(), lang.entries.end(),
                                            [](const Entry& e) { return e.translated && !e.fuzzy; });
            if (size_t(done) < every.size())
                std::printf("%s: %zu of %zu texts translated; make po-check lists the others\n", lang.path.c_str(),
                            size_t(done), every.size());
        }
    }
    std::ostringstream cpp, js, jsPlural;
    cpp << "// Generated by pogen from po/*.po. Do not edit.\n#include \"console/taaltabel.h\"\n\n"
        << "// The plural rules are the PO files' own C expressions.\n"
        << "#pragma GCC diagnostic ignored \"-Wparentheses\"\n#pragma GCC diagnostic ignored \"-Wtype-limits\"\n\n";
    js << "// Generated by pogen from po/*.po. Do not edit.\nvar fourviewTalen = {\n";
    jsPlural << "// The texts with a number: the rule of each language and its forms.\nvar fourviewMeervouden = {\n";
    std::vector<std::string> tables;
    for (const Language& lang : languages) {
        if (lang.code == "nl") fail(lang.code + ".po", "Dutch is the program's own language and needs no PO file");
        std::string name;
        for (char c : lang.code) name += std::isalnum((unsigned char)c) ? c : '_';
        const std::string jsCode = jsString(decode(lang.code).value_or(U""));
        // In the program: the texts of the PC character set, by Dutch text.
        std::map<std::string, std::string> program;
        std::map<std::string, std::vector<std::string>> programPlural;
        js << "  " << jsCode << ": {\n";
        const std::string rule = lang.pluralRule.empty() ? "n != 1" : lang.pluralRule;
        jsPlural << "  " << jsCode << ": {\n    vorm: function (n) { return +(" << rule << "); },\n    teksten: {\n";
        for (const Entry& e : lang.entries) {
            if (!e.translated || e.fuzzy) continue;  // the program shows the Dutch text there
            const std::string where = lang.path + ":" + std::to_string(e.strLine);
            const std::string idWhere = lang.path + ":" + std::to_string(e.line);
            const auto id = decode(e.id), str = decode(e.plural.empty() ? e.str : e.forms[0]);
            if (!id || !str) fail(where, "is not UTF-8: " + e.id);
            std::vector<std::string> translations = e.plural.empty() ? std::vector<std::string>{e.str} : e.forms;
            if (!e.plural.empty() && int(e.forms.size()) != std::max(lang.nplurals, 1))
                fail(idWhere, "Plural-Forms counts " + std::to_string(lang.nplurals) + " forms, the text has " +
                                std::to_string(e.forms.size()) + ": \"" + e.id + "\"");
            // A format keeps its Dutch text's arguments, or printf reads what is not there.
            if (e.checkFormat) {
                const auto wanted = printfdirectieven(e.id);
                const auto wantedPlural = e.plural.empty() ? wanted : printfdirectieven(e.plural);
                for (const std::string& t : translations) {
                    const auto got = printfdirectieven(t);
                    if (got != wanted && got != wantedPlural)
                        fail(where, "the translation's printf directives (" + joined(got) + ") are not its Dutch text's (" +
                                        joined(wantedPlural) + "): \"" + e.id + "\"");
                }
            }
            // The screen shows code page 437; a page's own text may hold any character.
            const Cp437 id437 = toCp437(*id);
            const bool screen = !e.pageOnly && !e.packageOnly && !id437.missing;
            std::vector<std::string> screenForms;
            for (const std::string& t : translations) {
                const auto u = decode(t);
                if (!u) fail(where, "is not UTF-8: " + e.id);
                const Cp437 t437 = toCp437(*u);
                if (screen && t437.missing) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", unsigned(*t437.missing));
                    fail(where, "'" + toUtf8(std::u32string(1, *t437.missing)) + "' (" + code + ") is not in the screen's code page 437: \"" +
                                    e.id + "\"");
                }
                screenForms.push_back(t437.text);
            }
            if (e.plural.empty()) {
                if (e.forPage) js << "    " << jsString(*id) << ": " << jsString(*str) << ",\n";
                if (screen && !program.emplace(id437.text, screenForms[0]).second)
                    fail(idWhere, "the text is there twice: " + e.id);
            } else {
                if (e.forPage) {
                    jsPlural << "      " << jsString(*id) << ": [";
                    for (const std::string& t : translations) jsPlural << jsString(*decode(t)) << ", ";
                    jsPlural << "],\n";
                }
                if (screen && !programPlural.emplace(id437.text, screenForms).second)
                    fail(idWhere, "the text is there twice: " + e.id);
            }
        }
        js << "  },\n";
        jsPlural << "    },\n  },\n";

        cpp << "static const Vertaling paren_" << name << "[] = {\n";
        for (const auto& [id, str] : program) cpp << "    {" << cString(id) << ", " << cString(str) << "},\n";
        if (program.empty()) cpp << "    {\"\", \"\"},\n";
        cpp << "};\n\n";
        cpp << "static const Meervoud meervouden_" << name << "[] = {\n";
        for (const auto& [id, forms] : programPlural) {
            cpp << "    {" << cString(id) << ", {";
            for (const std::string& f : forms) cpp << cString(f) << ", ";
            cpp << "}, " << forms.size() << "},\n";
        }
        if (programPlural.empty()) cpp << "    {\"\", {}, 0},\n";
        cpp << "};\n\n";
        cpp << "static int vorm_" << name << "(unsigned long n) { return int(" << rule << "); }\n\n";
        tables.push_back("    {" + cString(lang.code) + ", paren_" + name + ", " + std::to_string(program.size()) +
                         ", meervouden_" + name + ", " + std::to_string(programPlural.size()) + ", vorm_" + name + "},\n");
    }
    js << "};\n";
    jsPlural << "};\n";
    js << jsPlural.str();
    cpp << "const Taaltabel taaltabellen[] = {\n";
    for (const std::string& t : tables) cpp << t;
    if (tables.empty()) cpp << "    {\"\", nullptr, 0, nullptr, 0, nullptr},\n";
    cpp << "};\nconst int aantaltaaltabellen = " << tables.size() << ";\n";
    if (!writeFile(argv[1], cpp.str())) fail(argv[1], "cannot be written");
    if (!writeFile(argv[2], js.str())) fail(argv[2], "cannot be written");
    return 0;
}
