// Formatted numbers: the "#" fields of PRINT USING.
#include <charconv>
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/decimal.h"

namespace {
// A finite value as the decimal it prints as: the shortest digits that read
// back as the same number (as a float when it is one, so 2.675f is "2.675"
// and not 2.67499995...). The value is 0.d1d2d3... times 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal decimalOf(double v) {
    const float f = float(v);
    const std::string text = double(f) == v ? shortestScientific(f) : shortestScientific(v);  // "-d.ddde+XX"
    Decimal d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
    d.point = exponent + 1;
    return d;
}

// The value rounded to the given decimals, halves away from zero on the
// decimal digits, as BASIC rounds: "-12.35", "0.80", "3". A value that
// rounds to zero prints without a sign.
std::string fixed(double v, int decimals) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // A whole number below 2^24 (the counts and angles printed on every
    // frame) is its own digits; zero, of either sign, prints without one.
    if (decimals >= 0 && std::fabs(v) < 16777216 && v == std::trunc(v)) {
        std::string out = v < 0 ? "-" : "";
        out += std::to_string(static_cast<unsigned long>(std::fabs(v)));
        if (decimals > 0) out += "." + std::string(size_t(decimals), '0');
        return out;
    }
    const Decimal d = decimalOf(v);
    // round(|v| * 10^decimals) as a digit string.
    const int keep = d.point + decimals;
    std::string n;
    for (int i = 0; i < keep; ++i) n += i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    if (keep >= 0 && keep < int(d.digits.size()) && d.digits[size_t(keep)] >= '5') {
        int i = int(n.size()) - 1;
        while (i >= 0 && n[size_t(i)] == '9') n[size_t(i--)] = '0';
        if (i >= 0) ++n[size_t(i)];
        else n.insert(n.begin(), '1');
    }
    const size_t first = n.find_first_not_of('0');
    n = first == std::string::npos ? std::string() : n.substr(first);
    const bool zero = n.empty();
    if (n.size() < size_t(decimals) + 1) n.insert(0, size_t(decimals) + 1 - n.size(), '0');
    std::string out = d.negative && !zero ? "-" : "";
    out += n.substr(0, n.size() - size_t(decimals));
    if (decimals > 0) out += "." + n.substr(n.size() - size_t(decimals));
    return out;
}

// One field: right-aligned in its width; a leading "0." gives up its zero
// when that makes it fit ("-.50" in "#.##"); a number that still does not fit
// prints whole after a "%".
std::string fitted(double v, int width, int decimals) {
    std::string text = fixed(v, decimals);
    if (int(text.size()) > width) {
        if (text.starts_with("0.")) text.erase(0, 1);
        else if (text.starts_with("-0.")) text.erase(1, 1);
    }
    if (int(text.size()) > width) return "%" + fixed(v, decimals);
    return std::string(size_t(width) - text.size(), ' ') + text;
}
}  // namespace

// Values beyond the last field are not printed; as in BASIC, the output stops
// at the first field that has no value left.
std::string formatUsing(std::string_view format, std::initializer_list<double> values) {
    std::string out;
    auto value = values.begin();
    size_t i = 0;
    while (i < format.size()) {
        // A '.' belongs to a field only with a '#' after it: "rot. ##" keeps its point.
        const bool field = format[i] == '#' || (format[i] == '.' && i + 1 < format.size() && format[i + 1] == '#');
        if (!field) {
            out += format[i++];
            continue;
        }
        if (value == values.end()) break;
        int width = 0, decimals = 0;
        bool point = false;
        while (i < format.size()) {
            if (format[i] == '#') {
                decimals += point;
            } else if (format[i] == '.' && !point && i + 1 < format.size() && format[i + 1] == '#') {
                point = true;
            } else {
                break;
            }
            ++width;
            ++i;
        }
        out += fitted(*value++, width, decimals);
    }
    return out;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
