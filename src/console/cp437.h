#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The PC character set: which Unicode character each of the 256 codes shows.
extern const char32_t cp437ToUnicode[256];
