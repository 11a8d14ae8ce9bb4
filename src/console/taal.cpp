#include "console/taal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/taaltabel.h"

namespace {
const Taaltabel* gekozen = nullptr;  // nullptr: Dutch
std::set<std::string> ontbrekend;

const Taaltabel* tabelvan(std::string_view code) {
    for (int i = 0; i < aantaltaaltabellen; ++i)
        if (taaltabellen[i].code == code) return &taaltabellen[i];
    return nullptr;
}

// The language of a locale name or a LANGUAGE entry: "nl_BE.UTF-8@euro" is "nl".
std::string_view taaldeel(std::string_view naam) {
    return naam.substr(0, std::min(naam.find_first_of("_.@"), naam.size()));
}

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

bool kenttaal(std::string_view code) { return code == nederlands || tabelvan(code); }

bool zettaal(std::string_view code) {
    if (!kenttaal(code)) return false;
    gekozen = tabelvan(code);
    ontbrekend.clear();
    return true;
}

std::string taal() { return gekozen ? gekozen->code : std::string(nederlands); }

namespace {
// The translation of a text made from a pattern "before%safter" of the
// table: the longest pattern that fits, its translation with the same part.
std::optional<std::string> volgenspatroon(std::string_view nl) {
    const Vertaling* beste = nullptr;
    size_t voor = 0, na = 0;
    for (int i = 0; i < gekozen->aantal; ++i) {
        const std::string_view p = gekozen->paren[i].nl;
        const size_t s = p.find("%s");
        if (s == std::string_view::npos || p.find('%', s + 2) != std::string_view::npos) continue;
        const std::string_view a = p.substr(0, s), b = p.substr(s + 2);
        if (a.size() + b.size() == 0 || a.size() + b.size() > nl.size()) continue;
        if (nl.substr(0, a.size()) != a || nl.substr(nl.size() - b.size()) != b) continue;
        if (beste && a.size() + b.size() <= voor + na) continue;
        beste = &gekozen->paren[i];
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
}  // namespace

std::string vertaal(std::string_view nl) {
    if (!gekozen || nl.empty()) return std::string(nl);
    const Vertaling* begin = gekozen->paren;
    const Vertaling* end = begin + gekozen->aantal;
    const Vertaling* v =
        std::lower_bound(begin, end, nl, [](const Vertaling& a, std::string_view b) { return a.nl < b; });
    if (v != end && v->nl == nl) return v->tekst;
    if (std::optional<std::string> t = volgenspatroon(nl)) return *t;
    ontbrekend.emplace(nl);
    return std::string(nl);
}

std::string vertaal(std::string_view nl, size_t breedte) {
    std::string t = vertaal(nl);
    if (t.size() < breedte) t.append(breedte - t.size(), ' ');
    return t;
}

std::string onderstreping(std::string_view nlregel, std::string_view nltitel, std::string_view titel) {
    auto lengte = [](std::string_view t) { return long(std::min(t.find_last_not_of(' ') + 1, t.size())); };
    const long verschil = lengte(titel) - lengte(nltitel);
    std::string regel(nlregel.substr(0, size_t(lengte(nlregel))));
    if (regel.empty()) return regel;
    const long begin = long(std::min(regel.find_first_not_of(' '), regel.size()));
    const long nieuw = std::max(begin + 1, long(regel.size()) + verschil);
    regel.resize(size_t(nieuw), regel.back());
    return regel;
}

const std::set<std::string>& onvertaald() { return ontbrekend; }

std::string taalvanlocale(std::string_view language, std::string_view lcall, std::string_view lcmessages,
                          std::string_view lang) {
    std::string_view locale = !lcall.empty() ? lcall : !lcmessages.empty() ? lcmessages : lang;
    if (locale.empty() || isc(locale)) return std::string(nederlands);
    // LANGUAGE is a list of preferences, "fr:en_GB:nl"; the first there is wins.
    while (!language.empty()) {
        const size_t dubbelepunt = std::min(language.find(':'), language.size());
        const std::string_view t = taaldeel(language.substr(0, dubbelepunt));
        if (!t.empty() && kenttaal(t)) return std::string(t);
        language.remove_prefix(std::min(dubbelepunt + 1, language.size()));
    }
    const std::string_view t = taaldeel(locale);
    if (t == nederlands || t == "vls") return std::string(nederlands);  // vls: West Flemish
    if (kenttaal(t)) return std::string(t);
    return std::string(engels);
}

std::string taalvanomgeving() {
    auto var = [](const char* naam) {
        const char* w = std::getenv(naam);
        return std::string_view(w ? w : "");
    };
    return taalvanlocale(var("LANGUAGE"), var("LC_ALL"), var("LC_MESSAGES"), var("LANG"));
}
