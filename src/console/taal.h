#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The language of the texts the program shows. Dutch, the program's own, is
// written in the code where each text is printed; every other language is a
// table made from po/LANG.po when the program is built, in which vertaal
// looks the Dutch text up. Dutch until zettaal chooses another.
#include <set>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view nederlands = "nl";
constexpr std::string_view engels = "en";

// The languages there are: "nl" first, then one for each PO file.
std::vector<std::string> talen();
bool kenttaal(std::string_view code);
// Chooses a language; false, and the language unchanged, for one there is not.
bool zettaal(std::string_view code);
std::string taal();

// The text in the chosen language: the Dutch text itself in Dutch, or where
// the language has no translation of it. A text made from a pattern with
// one "%s" (a title with the typed function, a prompt with a computed
// default) is found by its pattern: the part in place of "%s" is kept.
std::string vertaal(std::string_view nl);
// The same, filled out with spaces to at least breedte characters: a text
// that has to blank a longer one before it.
std::string vertaal(std::string_view nl, size_t breedte);
// A line under a title, such as a row of '*': the Dutch line, longer or
// shorter by what the title as printed (titel) gained or lost on the Dutch
// title, trailing spaces not counted.
std::string onderstreping(std::string_view nlregel, std::string_view nltitel, std::string_view titel);
// The Dutch texts looked up without a translation since the language was
// last chosen.
const std::set<std::string>& onvertaald();

// The language the locale asks for, in gettext's order: the first of
// LANGUAGE's languages that there is, unless the locale (the first set of
// LC_ALL, LC_MESSAGES and LANG) is C or POSIX, which is Dutch; else the
// locale's own language: Dutch for Dutch and Flemish, English for any
// other without a table of its own.
std::string taalvanlocale(std::string_view language, std::string_view lcall, std::string_view lcmessages,
                          std::string_view lang);
// The same from this process's environment.
std::string taalvanomgeving();
