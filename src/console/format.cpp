// Formatted numbers: runs of '#' (with at most one '.') are number fields.
#include <cmath>
#include <cstdio>
#include <string>

#include "console/console.h"

namespace {
// The value rounded to the given decimals, halves away from zero, as text.
std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    const double scaled = std::round(value * std::pow(10.0, decimals));
    if (!std::isfinite(scaled)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", decimals, value);
        return buf;
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(scaled));
    std::string digits = buf;
    if (decimals > 0) {
        if (int(digits.size()) < decimals + 1) digits.insert(0, size_t(decimals + 1) - digits.size(), '0');
        digits.insert(digits.size() - size_t(decimals), ".");
    }
    // Negative zero, and anything that rounds to zero, prints without a sign.
    if (scaled < 0) digits.insert(0, "-");
    return digits;
}

bool startsField(std::string_view f, size_t i) {
    return f[i] == '#' || (f[i] == '.' && i + 1 < f.size() && f[i + 1] == '#');
}
}  // namespace

std::string formatUsing(std::string_view format, std::initializer_list<double> values) {
    std::string out;
    auto value = values.begin();
    size_t i = 0;
    while (i < format.size()) {
        if (!startsField(format, i)) {
            out += format[i++];
            continue;
        }
        if (value == values.end()) break;  // no value left for this field
        int width = 0, decimals = -1;
        while (i < format.size()) {
            if (format[i] == '#') {
                ++width;
                if (decimals >= 0) ++decimals;
            } else if (format[i] == '.' && decimals < 0 && i + 1 < format.size() && format[i + 1] == '#') {
                ++width;
                decimals = 0;
            } else {
                break;
            }
            ++i;
        }
        std::string number = fixed(*value++, decimals < 0 ? 0 : decimals);
        // A field without room for the units digit drops a leading zero: ".50".
        if (int(number.size()) > width && number.rfind("0.", 0) == 0) number.erase(0, 1);
        if (int(number.size()) > width && number.rfind("-0.", 0) == 0) number.erase(1, 1);
        if (int(number.size()) > width) out += "%" + number;
        else out += std::string(size_t(width) - number.size(), ' ') + number;
    }
    return out;
}
