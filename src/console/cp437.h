#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The PC character set: which Unicode character each of the 256 codes shows.
#include <string>
#include <string_view>

extern const char32_t cp437ToUnicode[256];
// The code that shows the character, or -1 where the PC character set has none.
int cp437FromUnicode(char32_t c);
// What a cell shows for a typed character: its own code where the PC
// character set has one, a look-alike for the signs people type for minus
// and times, and '?' for anything else.
char cp437Glyph(char32_t c);
// A typed text (UTF-8) as the screen shows it, one code a character.
std::string cp437Text(std::string_view utf8);
