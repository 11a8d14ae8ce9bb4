#include "console/decimal.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace decimal_fallback {
namespace {
template <class T>
bool readsBack(const std::string& text, T v) {
    if constexpr (std::is_same_v<T, float>) return std::strtof(text.c_str(), nullptr) == v;
    else return std::strtod(text.c_str(), nullptr) == v;
}

// "d.ddde+XX" of a digit string and a decimal exponent.
std::string scientific(bool negative, const std::string& digits, int exponent) {
    std::string out = negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    if (std::abs(exponent) < 10) out += '0';
    return out + std::to_string(std::abs(exponent));
}

template <class T>
std::string shortest(T v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const bool negative = std::signbit(v);
    if (v == 0) return negative ? "-0e+00" : "0e+00";
    // A whole number below 2^24 is exact in either width, and every decimal
    // with fewer digits lies at least 1 from it, farther than any neighbour:
    // its own digits are the answer, the trailing zeros left off. (The
    // program prints many such, on every frame.)
    if (std::fabs(v) < 16777216 && v == std::trunc(v)) {
        std::string digits = std::to_string(static_cast<unsigned long>(std::fabs(v)));
        const int exponent = int(digits.size()) - 1;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        return scientific(negative, digits, exponent);
    }
    constexpr int most = std::is_same_v<T, float> ? 9 : 17;  // always enough to read back
    char buf[64];
    std::string closest;
    for (int p = 1; p <= most; ++p) {
        // The p digits closest to v, correctly rounded by the C library.
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, double(v));
        closest = buf;
        if (readsBack(closest, v)) return closest;
        // Where v lies near a power of two the numbers that read back as v
        // reach farther on one side: a neighbour in the last digit may
        // still do, and is then the closest p digits that do.
        const size_t e = closest.find('e');
        std::string digits;
        for (size_t i = negative ? 1 : 0; i < e; ++i)
            if (closest[i] != '.') digits += closest[i];
        const int exponent = std::atoi(closest.c_str() + e + 1);
        for (int step : {1, -1}) {
            std::string d = digits;
            int i = int(d.size()) - 1;
            if (step > 0) {
                while (i >= 0 && d[size_t(i)] == '9') d[size_t(i--)] = '0';
                if (i < 0) continue;  // a carry out is a shorter number, tried before
                ++d[size_t(i)];
            } else {
                while (i >= 0 && d[size_t(i)] == '0') d[size_t(i--)] = '9';
                if (i < 0 || (i == 0 && d[0] == '1' && d.size() > 1)) continue;  // a borrow out likewise
                --d[size_t(i)];
            }
            const std::string text = scientific(negative, d, exponent);
            if (readsBack(text, v)) return text;
        }
    }
    return closest;
}
}  // namespace

std::string shortestScientific(float v) { return shortest(v); }
std::string shortestScientific(double v) { return shortest(v); }

FloatRead readFloat(std::string_view text, float& out) {
    const std::string t(text);
    if (t.empty() || std::isspace(static_cast<unsigned char>(t[0])) || t[0] == '+') return FloatRead::invalid;
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return FloatRead::invalid;
    // Too large, or too small to be anything but zero.
    if (std::isinf(v) || (v == 0 && t.find_first_of("123456789") < t.find_first_of("eE"))) return FloatRead::outOfRange;
    out = v;
    return FloatRead::ok;
}
}  // namespace decimal_fallback

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
namespace {
template <class T>
std::string libraryShortest(T v) {
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string shortestScientific(float v) { return libraryShortest(v); }
std::string shortestScientific(double v) { return libraryShortest(v); }

FloatRead readFloat(std::string_view text, float& out) {
    float v = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) return FloatRead::outOfRange;
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return FloatRead::invalid;
    out = v;
    return FloatRead::ok;
}
#else
std::string shortestScientific(float v) { return decimal_fallback::shortestScientific(v); }
std::string shortestScientific(double v) { return decimal_fallback::shortestScientific(v); }
FloatRead readFloat(std::string_view text, float& out) { return decimal_fallback::readFloat(text, out); }
#endif
