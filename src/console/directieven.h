#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The directives of a printf format, as the translation tool and the
// program both read them: two formats take the same arguments when their
// lists are equal.
#include <string>
#include <string_view>
#include <vector>

// "%s", "%-8.3f", "%ld" in order; "%%" prints a '%' and is left out; a '%'
// that begins no directive is "%?".
std::vector<std::string> printfdirectieven(std::string_view format);
