// What counts as a typed number: an optional sign, digits with at most one
// point, an optional exponent, spaces around it.
#include "console/number.h"

#include "console/decimal.h"

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<float> parseNumber(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    const std::string_view t = text.substr(begin, end - begin);

    size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t mantissa = i;
    // The digits lie from 10^(magnitude - 1) up to 10^magnitude: enough to tell
    // a number too large for a float from one too small for it.
    long magnitude = 0, fractionIndex = 0;
    bool nonzero = false;
    size_t digits = 0;
    for (bool afterPoint = false; i < t.size(); ++i) {
        if (t[i] == '.' && !afterPoint) {
            afterPoint = true;
        } else if (isDigit(t[i])) {
            ++digits;
            if (!afterPoint) {
                if (nonzero || t[i] != '0') {
                    nonzero = true;
                    ++magnitude;
                }
            } else {
                if (!nonzero && t[i] != '0') {
                    nonzero = true;
                    magnitude = -fractionIndex;
                }
                ++fractionIndex;
            }
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool down = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t first = i;
        for (; i < t.size() && isDigit(t[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
        if (i == first) return std::nullopt;
        if (down) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    // Read as a float directly: rounding through a double first could land on
    // the neighbouring float.
    float value = 0;
    const FloatRead r = readFloat(t.substr(mantissa), value);
    if (r == FloatRead::outOfRange) {
        // Too large is no number; too small is zero.
        if (magnitude + exponent > 0) return std::nullopt;
        value = 0;
    } else if (r != FloatRead::ok) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
