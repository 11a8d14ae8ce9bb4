#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// UTF-8, as typed text comes from the keyboard, a paste or a script: one
// character at a time, and back.
#include <string>
#include <string_view>

// The character that starts at text[i], and i moved past it. A byte that
// starts no valid character (a stray continuation byte, a cut sequence, an
// overlong or surrogate form) is a character of its own, U+FFFD.
char32_t nextUtf8(std::string_view text, size_t& i);

// The characters of text, decoded as nextUtf8 does.
std::u32string fromUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t c);
std::string toUtf8(std::u32string_view text);

// Whether the key text is one whole character beyond ASCII in UTF-8, as the
// backends give a character typed as text.
bool isUtf8Character(std::string_view key);
