#pragma once
// The PC character set: which Unicode character each of the 256 codes shows.
extern const char32_t cp437ToUnicode[256];
