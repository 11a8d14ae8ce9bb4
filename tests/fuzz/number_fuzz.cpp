// Bytes to the number reader. It must agree with the C library's strtof on
// what it reads, accept exactly the numbers of the typed syntax that a float
// can hold, and what it accepts must read back the same when printed. The
// decimal code of our own, which builds whose library lacks floating-point
// <charconv> use, must read and print as the library does.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include "console/decimal.h"
#include "console/number.h"
#include "fuzz.h"

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

// The typed syntax, written out on its own: spaces, a sign, digits with at
// most one point (at least one digit), an exponent with at least one digit.
bool typedSyntax(std::string_view t) {
    size_t b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    t = t.substr(b, e - b);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t first = i;
        while (i < t.size() && digit(t[i])) ++i;
        if (i == first) return false;
    }
    return i == t.size();
}

bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string printed(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

// A float read by both, from the digits of a typed number (no sign, no spaces).
void sameRead(std::string_view digits) {
    float ours = 0, library = 0;
    const FloatRead a = decimal_fallback::readFloat(digits, ours), b = readFloat(digits, library);
    FUZZ_CHECK(a == b, "\"" + shown(digits) + "\": our reading says " + std::to_string(int(a)) + ", the library's " +
                           std::to_string(int(b)));
    FUZZ_CHECK(a != FloatRead::ok || sameFloat(ours, library),
               "\"" + shown(digits) + "\": our reading gives " + printed(ours) + ", the library's " + printed(library));
}

void samePrinted(float v) {
    FUZZ_CHECK(decimal_fallback::shortestScientific(v) == shortestScientific(v),
               printed(v) + ": ours prints " + decimal_fallback::shortestScientific(v) + ", the library " +
                   shortestScientific(v));
    const double d = v;
    FUZZ_CHECK(decimal_fallback::shortestScientific(d) == shortestScientific(d),
               printed(v) + " as a double: ours prints " + decimal_fallback::shortestScientific(d) + ", the library " +
                   shortestScientific(d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Any four bytes are a float to print.
    if (size >= 4) {
        float bits;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) samePrinted(bits);
    }
    const std::optional<float> value = parseNumber(text);
    const bool syntax = typedSyntax(text);
    if (!syntax) {
        FUZZ_CHECK(!value, "\"" + shown(text) + "\" is no number, yet reads as " + printed(*value));
        return 0;
    }
    // strtof reads the same syntax (and more); text with a NUL in it is no number
    // to either, and the syntax check has already said so.
    const size_t first = text.find_first_not_of(" +-"), last = text.find_last_not_of(' ');
    sameRead(std::string_view(text).substr(first, last + 1 - first));
    errno = 0;
    const float reference = std::strtof(text.c_str(), nullptr);
    const bool tooLarge = errno == ERANGE && std::isinf(reference);
    if (tooLarge) {
        FUZZ_CHECK(!value, "\"" + shown(text) + "\" is beyond a float, yet reads as " + printed(*value));
        return 0;
    }
    FUZZ_CHECK(value, "\"" + shown(text) + "\" is a number (" + printed(reference) + "), yet is refused");
    FUZZ_CHECK(std::isfinite(*value), "\"" + shown(text) + "\" reads as " + printed(*value));
    FUZZ_CHECK(sameFloat(*value, reference),
               "\"" + shown(text) + "\" reads as " + printed(*value) + ", strtof says " + printed(reference));
    const std::optional<float> again = parseNumber(printed(*value));
    FUZZ_CHECK(again && sameFloat(*again, *value),
               "\"" + shown(text) + "\" reads as " + printed(*value) + ", which does not read back");
    return 0;
}
