#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The language of the texts the program shows. Dutch, the program's own, is
// written in the code where each text is printed; every other language is a
// table made from po/LANG.po when the program is built, in which vertaal
// looks the Dutch text up. Dutch until zettaal chooses another.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view nederlands = "nl";
constexpr std::string_view engels = "en";

// The languages there are: "nl" first, then one for each PO file.
std::vector<std::string> talen();
// The same as one text, the codes joined by scheiding: "nl|en|fr", "nl, en, fr".
std::string talenlijst(std::string_view scheiding);
bool kenttaal(std::string_view code);
// Chooses a language; false, and the language unchanged, for one there is not.
bool zettaal(std::string_view code);
// Chooses languages in order of preference, as gettext follows LANGUAGE:
// each text from the first of them that has it, else the Dutch text. False,
// and the languages unchanged, for an empty list or one with a language
// there is not.
bool zettalen(const std::vector<std::string>& codes);
// The chosen language: the first of the chosen ones.
std::string taal();

// The text in the chosen language: the Dutch text itself in Dutch, or where
// the language has no translation of it. A text made from a pattern with
// one "%s" (a title with the typed function, a prompt with a computed
// default) is found by its pattern: the part in place of "%s" is kept.
std::string vertaal(std::string_view nl);
// The same, filled out with spaces to at least breedte characters: a text
// that has to blank a longer one before it.
std::string vertaal(std::string_view nl, size_t breedte);
// A text that is a field of its own width on the screen (a message printed
// over another, or printed again in colour 0 to blank it): the translation
// filled out to the Dutch text's width, so that in every language it covers
// the cells the Dutch text covers.
std::string vertaalveld(std::string_view nl);
// A text with a number, in the form the number asks for: the PO file's
// Plural-Forms chooses among its forms; Dutch (and a language without the
// text) says een for 1 and meer for any other number. The number itself is
// left to the caller ("%d" stays).
std::string vertaalmeervoud(std::string_view een, std::string_view meer, unsigned long n);
// A printf format for the terminal: the translation of nl when its
// directives are those of nl, in order, else nl itself, so that no
// translation reaches a format function unchecked; in UTF-8, as a terminal
// shows it.
std::string vertaalformaat(std::string_view nl);
// A line for the terminal made from a pattern with "%s" for each part: the
// translation of nl (nl itself where its directives differ), the parts put
// in by hand in order, never read as a format; in UTF-8. The parts are
// UTF-8 already (a path, a key word, a system's reason).
std::string vertaalmet(std::string_view nl, std::initializer_list<std::string_view> delen);
// A text of the program's code page (437) as a terminal shows it: UTF-8.
std::string alsutf8(std::string_view cp437);
// "unknown language 'xx' (nl, en, fr)", in the chosen language: the message
// for an option that names a language there is not.
std::string onbekendetaal(std::string_view code);

// A line under a title, such as a row of '*': the Dutch line, longer or
// shorter by what the title as printed (titel) gained or lost on the Dutch
// title, trailing spaces not counted.
std::string onderstreping(std::string_view nlregel, std::string_view nltitel, std::string_view titel);
// The texts looked up as a field of a width (vertaal with a width,
// vertaalveld) or noted as one (noteerbreedte) and the widest of it: what a translator's note on the text
// says, and the tests hold the PO files' notes to it.
std::map<std::string, size_t> veldbreedtes();
// Records that nl stands in a field of breedte characters without filling it
// out: a text that has to fit its field (the room before the next text) and
// that a translator is told the width of, as vertaal with a width records it.
void noteerbreedte(std::string_view nl, size_t breedte);
// The Dutch texts looked up without a translation in the chosen language
// (the first of the chosen ones) since the language was last chosen.
const std::set<std::string>& onvertaald();

// The languages the locale asks for, in gettext's order: LANGUAGE's
// languages that there are, unless the locale (the first set of LC_ALL,
// LC_MESSAGES and LANG) is C or POSIX, which is Dutch; else the locale's
// own language: Dutch for Dutch and Flemish, English for any other without
// a table of its own.
std::vector<std::string> talenvanlocale(std::string_view language, std::string_view lcall,
                                        std::string_view lcmessages, std::string_view lang);
// The languages of a list such as LANGUAGE's, "fr:en_GB:nl": those there
// are, each once, in order.
std::vector<std::string> talenvanlijst(std::string_view lijst);
// The first of them.
std::string taalvanlocale(std::string_view language, std::string_view lcall, std::string_view lcmessages,
                          std::string_view lang);
// The same from this process's environment.
std::vector<std::string> talenvanomgeving();
