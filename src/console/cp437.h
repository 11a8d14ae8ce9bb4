#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The PC character set: which Unicode character each of the 256 codes shows.
#include <string>

extern const char32_t cp437ToUnicode[256];

// A character of the Basic Multilingual Plane (all of the 256) onto out, in UTF-8.
void appendUtf8(std::string& out, char32_t u);
