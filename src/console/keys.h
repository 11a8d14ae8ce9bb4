#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Keys are PC key texts: one character, or character 0 followed by the scan
// character for an extended key. The empty text means "no key".
#include <string>

using Key = std::string;

inline const Key keyEnter = "\r";
inline const Key keyEscape = "\x1b";
inline const Key keyBackspace = "\b";
inline const Key keyTab = "\t";
inline const Key keyUp = std::string("\0H", 2);
inline const Key keyDown = std::string("\0P", 2);
inline const Key keyLeft = std::string("\0K", 2);
inline const Key keyRight = std::string("\0M", 2);
inline const Key keyHome = std::string("\0G", 2);
inline const Key keyEnd = std::string("\0O", 2);
inline const Key keyPageUp = std::string("\0I", 2);
inline const Key keyPageDown = std::string("\0Q", 2);
inline const Key keyInsert = std::string("\0R", 2);
inline const Key keyDelete = std::string("\0S", 2);
// F1..F10 are character 0 followed by ';' .. 'D'.
inline Key keyF(int n) { return std::string(1, '\0') + char(';' + n - 1); }
