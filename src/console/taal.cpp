/*
 * Finds translations of the program's Dutch texts at run time by searching compiled-in tables that
 * are sorted by the Dutch text. zettalen turns language codes into the list gekozen; vertaal and
 * vertaalmeervoud walk that list until a table answers, and otherwise return the Dutch they were
 * given. The functions for the terminal build on vertaal and add a check of the directives and the
 * step to UTF-8. Along the way, missed texts and field widths are collected for translators. The
 * locale functions only work out codes and choose nothing: their result still has to go to
 * zettalen.
 */
#include "console/taal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

#include "console/cp437.h"
#include "console/directieven.h"
#include "console/taaltabel.h"
#include "console/utf8.h"

namespace {
// Points into the static taaltabellen, so entries stay valid and can be compared by address.
std::vector<const Taaltabel*> gekozen;  // in order of preference; none: Dutch
std::set<std::string> ontbrekend;
std::mutex ontbrekendslot;  // the window's pictures are saved, and said, on a thread of their own
std::map<std::string, size_t> breedtes;  // guarded by ontbrekendslot too

void ontbreekt(std::string_view nl) {
    const std::lock_guard<std::mutex> slot(ontbrekendslot);
    ontbrekend.emplace(nl);
}

// Null for "nl" as well, since Dutch has no table; kenttaal and zettalen both count on that.
const Taaltabel* tabelvan(std::string_view code) {
    for (int i = 0; i < aantaltaaltabellen; ++i)
        if (taaltabellen[i].code == code) return &taaltabellen[i];
    return nullptr;
}

// The language of a locale name or a LANGUAGE entry: "nl_BE.UTF-8@euro" is "nl".
std::string_view taaldeel(std::string_view naam) {
    return naam.substr(0, std::min(naam.find_first_of("_.@"), naam.size()));
}

// Cutting the name first makes "C.UTF-8" count as C too.
bool isc(std::string_view locale) {
    const std::string_view t = taaldeel(locale);
    return t == "C" || t == "POSIX";
}
}  // namespace

std::vector<std::string> talen() {
    std::vector<std::string> t{std::string(nederlands)};
    for (int i = 0; i < aantaltaaltabellen; ++i) t.emplace_back(taaltabellen[i].code);
    return t;
}

std::string talenlijst(std::string_view scheiding) {
    std::string t;
    for (const std::string& code : talen()) t += (t.empty() ? "" : std::string(scheiding)) + code;
    return t;
}

bool kenttaal(std::string_view code) { return code == nederlands || tabelvan(code); }

bool zettalen(const std::vector<std::string>& codes) {
    if (codes.empty()) return false;
    // Every code is checked before gekozen is touched, so a refused list leaves the old choice
    // whole.
    for (const std::string& c : codes)
        if (!kenttaal(c)) return false;
    gekozen.clear();
    // Dutch ends the search: a language after it is never asked.
    for (const std::string& c : codes) {
        const Taaltabel* t = tabelvan(c);
        // A known code without a table is Dutch: {"en", "nl", "fr"} keeps only en, and {"nl",
        // "en"} leaves gekozen empty.
        if (!t) break;
        if (std::find(gekozen.begin(), gekozen.end(), t) == gekozen.end()) gekozen.push_back(t);
    }
    ontbrekend.clear();
    return true;
}

bool zettaal(std::string_view code) { return zettalen({std::string(code)}); }

std::string taal() { return gekozen.empty() ? std::string(nederlands) : std::string(gekozen.front()->code); }

namespace {
// The translation of a text made from a pattern "before%safter" of the
// table: the longest pattern that fits, its translation with the same part.
std::optional<std::string> volgenspatroon(const Taaltabel& tabel, std::string_view nl) {
    const Vertaling* beste = nullptr;
    size_t voor = 0, na = 0;
    for (int i = 0; i < tabel.aantal; ++i) {
        const std::string_view p = tabel.paren[i].nl;
        const size_t s = p.find("%s");
        // One captured part can fill only one place, so a pattern with another percent sign after
        // its "%s" is passed over.
        if (s == std::string_view::npos || p.find('%', s + 2) != std::string_view::npos) continue;
        const std::string_view a = p.substr(0, s), b = p.substr(s + 2);
        // A bare "%s" would match every text. The length test keeps the two ends from overlapping
        // in nl and the subtraction below from wrapping.
        if (a.size() + b.size() == 0 || a.size() + b.size() > nl.size()) continue;
        if (nl.substr(0, a.size()) != a || nl.substr(nl.size() - b.size()) != b) continue;
        // Longest means most fixed characters; on a tie the earlier pair stays. For "fout in
        // regel", "fout in %s" (8) beats "fout %s" (5), and the part kept is "regel".
        if (beste && a.size() + b.size() <= voor + na) continue;
        beste = &tabel.paren[i];
        voor = a.size();
        na = b.size();
    }
    if (!beste) return std::nullopt;
    const std::string_view deel = nl.substr(voor, nl.size() - voor - na);
    std::string t = beste->tekst;
    const size_t s = t.find("%s");
    if (s != std::string::npos) t.replace(s, 2, deel);
    return t;
}

std::optional<std::string> uittabel(const Taaltabel& tabel, std::string_view nl) {
    const Vertaling* begin = tabel.paren;
    const Vertaling* end = begin + tabel.aantal;
    // Compares the characters, not the pointers, as unsigned bytes; the table must be sorted in
    // that same order or the search misses texts. Only a text without an exact match pays for the
    // linear search through the patterns.
    const Vertaling* v =
        std::lower_bound(begin, end, nl, [](const Vertaling& a, std::string_view b) { return a.nl < b; });
    if (v != end && v->nl == nl) return std::string(v->tekst);
    return volgenspatroon(tabel, nl);
}
}  // namespace

std::string vertaal(std::string_view nl) {
    if (gekozen.empty() || nl.empty()) return std::string(nl);
    for (size_t i = 0; i < gekozen.size(); ++i) {
        if (std::optional<std::string> t = uittabel(*gekozen[i], nl)) return *t;
        // Only a miss in the first language is noted, even when a later one has the text.
        if (i == 0) ontbreekt(nl);
    }
    return std::string(nl);
}

void noteerbreedte(std::string_view nl, size_t breedte) {
    const std::lock_guard<std::mutex> slot(ontbrekendslot);
    size_t& b = breedtes[std::string(nl)];
    b = std::max(b, breedte);
}

std::string vertaal(std::string_view nl, size_t breedte) {
    noteerbreedte(nl, breedte);
    std::string t = vertaal(nl);
    // Bytes are characters here, as the texts are in code page 437. A longer translation is never
    // cut.
    if (t.size() < breedte) t.append(breedte - t.size(), ' ');
    return t;
}

std::string vertaalveld(std::string_view nl) { return vertaal(nl, nl.size()); }

std::string vertaalmeervoud(std::string_view een, std::string_view meer, unsigned long n) {
    for (size_t i = 0; i < gekozen.size(); ++i) {
        const Taaltabel& t = *gekozen[i];
        const Meervoud* begin = t.meervouden;
        const Meervoud* end = begin + t.aantalmeervouden;
        const Meervoud* m =
            std::lower_bound(begin, end, een, [](const Meervoud& a, std::string_view b) { return a.nl < b; });
        // The table is searched by een alone; meer serves only the Dutch fallback. An entry
        // without forms is passed over, which also keeps the upper bound of the clamp from falling
        // below 0.
        if (m != end && m->nl == een && m->aantal > 0) {
            const int v = std::clamp(t.vorm(n), 0, m->aantal - 1);
            return m->vormen[v];
        }
        if (i == 0) ontbreekt(een);
    }
    return std::string(n == 1 ? een : meer);
}

std::string alsutf8(std::string_view cp437) {
    std::string uit;
    // Unsigned, so that bytes from 0x80 up index the table at 128 to 255 and not below its start.
    for (unsigned char c : cp437) {
        // Control codes bypass the table, so a newline stays a newline.
        appendUtf8(uit, c < 0x20 || c == 0x7F ? char32_t(c) : cp437ToUnicode[c]);
    }
    return uit;
}

std::string vertaalformaat(std::string_view nl) {
    const std::string t = vertaal(nl);
    return alsutf8(printfdirectieven(t) == printfdirectieven(nl) ? std::string_view(t) : nl);
}

std::string vertaalmet(std::string_view nl, std::initializer_list<std::string_view> delen) {
    const std::string f = vertaalformaat(nl);
    // The pattern filled in by hand: a part is the user's, never a format.
    std::string uit;
    auto deel = delen.begin();
    for (size_t i = 0; i < f.size(); ++i) {
        // Parts go into uit, not f, so a "%s" inside a part is not filled in again. Once the parts
        // run out, a further "%s" is copied as it stands.
        if (f.compare(i, 2, "%s") == 0 && deel != delen.end()) {
            uit += *deel++;
            ++i;
        } else {
            uit += f[i];
        }
    }
    return uit;
}

std::string onbekendetaal(std::string_view code) {
    return vertaalmet("onbekende taal '%s' (%s)", {code, talenlijst(", ")});
}

std::string onderstreping(std::string_view nlregel, std::string_view nltitel, std::string_view titel) {
    // For a blank text npos + 1 wraps to 0, which is the length wanted. Signed, because the
    // difference below can be negative.
    auto lengte = [](std::string_view t) { return long(std::min(t.find_last_not_of(' ') + 1, t.size())); };
    const long verschil = lengte(titel) - lengte(nltitel);
    std::string regel(nlregel.substr(0, size_t(lengte(nlregel))));
    if (regel.empty()) return regel;
    const long begin = long(std::min(regel.find_first_not_of(' '), regel.size()));
    // At least one mark stays after the indent. With "  ****" under a title that grows from 4 to 5
    // characters, 6 + 1 gives "  *****".
    const long nieuw = std::max(begin + 1, long(regel.size()) + verschil);
    regel.resize(size_t(nieuw), regel.back());
    return regel;
}

const std::set<std::string>& onvertaald() { return ontbrekend; }

std::map<std::string, size_t> veldbreedtes() {
    const std::lock_guard<std::mutex> slot(ontbrekendslot);
    // A copy made under the lock, so the caller can walk it while another thread notes widths.
    return breedtes;
}

std::vector<std::string> talenvanlijst(std::string_view lijst) {
    std::vector<std::string> uit;
    while (!lijst.empty()) {
        const size_t dubbelepunt = std::min(lijst.find(':'), lijst.size());
        const std::string t(taaldeel(lijst.substr(0, dubbelepunt)));
        if (!t.empty() && kenttaal(t) && std::find(uit.begin(), uit.end(), t) == uit.end()) uit.push_back(t);
        // The last entry has no colon after it; the min keeps the cut within the list.
        lijst.remove_prefix(std::min(dubbelepunt + 1, lijst.size()));
    }
    return uit;
}

std::vector<std::string> talenvanlocale(std::string_view language, std::string_view lcall,
                                        std::string_view lcmessages, std::string_view lang) {
    // An empty variable counts as one that is not set.
    std::string_view locale = !lcall.empty() ? lcall : !lcmessages.empty() ? lcmessages : lang;
    if (locale.empty() || isc(locale)) return {std::string(nederlands)};
    // LANGUAGE is a list of preferences; those there are count, in order.
    if (std::vector<std::string> uit = talenvanlijst(language); !uit.empty()) return uit;
    const std::string_view t = taaldeel(locale);
    if (t == nederlands || t == "vls") return {std::string(nederlands)};  // vls: West Flemish
    if (kenttaal(t)) return {std::string(t)};
    // Each return here holds at least one language, which taalvanlocale needs for its front().
    return {std::string(kenttaal(engels) ? engels : nederlands)};
}

std::string taalvanlocale(std::string_view language, std::string_view lcall, std::string_view lcmessages,
                          std::string_view lang) {
    return talenvanlocale(language, lcall, lcmessages, lang).front();
}

std::vector<std::string> talenvanomgeving() {
    auto var = [](const char* naam) {
        const char* w = std::getenv(naam);
        // A string_view cannot be made from a null pointer, so an unset variable becomes an empty
        // text.
        return std::string_view(w ? w : "");
    };
    return talenvanlocale(var("LANGUAGE"), var("LC_ALL"), var("LC_MESSAGES"), var("LANG"));
}
