#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Decimal text of floating-point numbers, independent of the locale: the
// shortest scientific digits that read back as the same number, and reading
// a float. The standard library's <charconv> where it has them for floating
// point; our own where it lacks them (the browser build's library does).
#include <string>
#include <string_view>

// "d.ddde+XX" as std::to_chars(..., std::chars_format::scientific) writes it:
// the fewest digits that read back as v, the closest to v among those.
std::string shortestScientific(float v);
std::string shortestScientific(double v);

enum class FloatRead { ok, outOfRange, invalid };
// A decimal as std::from_chars reads one into a float (the whole text).
FloatRead readFloat(std::string_view text, float& out);

// Our own, used where the library lacks them; public so that a test can hold
// them against the library's.
namespace decimal_fallback {
std::string shortestScientific(float v);
std::string shortestScientific(double v);
FloatRead readFloat(std::string_view text, float& out);
}  // namespace decimal_fallback
