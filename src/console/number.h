#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Reading a number from typed text.
#include <optional>
#include <string_view>

// An optional sign, digits with at most one point, an optional exponent
// (e or E, optional sign, digits), spaces around it. Empty when the text is
// no number or lies outside the range of a 32-bit float.
std::optional<float> parseNumber(std::string_view text);
