// A format and values to the formatter. The bytes: one for the number of
// values (0..3), each value tagged by one byte (a float, a double, a small
// decimal, or a special value such as NaN, infinity, -0 or a half), then the
// format. The output must be the format with each field replaced by its value
// in exactly the field's width, or by "%" and the whole value when it does
// not fit even without its leading zero; the number shown is the value
// rounded to the field's decimals, with no sign when it shows as zero; the
// output stops at the first field without a value. The shortest decimal of
// each value, from which fields round, is the same from our own decimal code
// (for builds whose library lacks it) as from the library.
#include <cmath>
#include <cstring>
#include <vector>

#include "console/console.h"
#include "console/decimal.h"
#include "fuzz.h"

namespace {
struct Field {
    size_t begin, end;  // in the format
    int decimals;
};

// The fields of a format, as PRINT USING sees them: runs of '#' with at most
// one '.', a '.' counting only with a '#' after it.
std::vector<Field> fieldsOf(std::string_view f) {
    std::vector<Field> out;
    size_t i = 0;
    while (i < f.size()) {
        const bool starts = f[i] == '#' || (f[i] == '.' && i + 1 < f.size() && f[i + 1] == '#');
        if (!starts) {
            ++i;
            continue;
        }
        Field fl{i, i, 0};
        bool point = false;
        while (i < f.size()) {
            if (f[i] == '#') {
                fl.decimals += point;
            } else if (f[i] == '.' && !point && i + 1 < f.size() && f[i + 1] == '#') {
                point = true;
            } else {
                break;
            }
            ++i;
        }
        fl.end = i;
        out.push_back(fl);
    }
    return out;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// A number as a field shows it: an optional '-', digits, and exactly
// `decimals` digits after a point when there are any; or nan, inf, -inf.
// Digits before the point may be absent only when there are decimals.
bool numberText(std::string_view t, int decimals, bool& nonFinite) {
    nonFinite = t == "nan" || t == "inf" || t == "-inf";
    if (nonFinite) return true;
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const size_t intStart = i;
    while (i < t.size() && digit(t[i])) ++i;
    const size_t intDigits = i - intStart;
    if (decimals == 0) return intDigits > 0 && i == t.size();
    if (i >= t.size() || t[i] != '.') return false;
    ++i;
    const size_t fracStart = i;
    while (i < t.size() && digit(t[i])) ++i;
    return i == t.size() && i - fracStart == size_t(decimals);
}

// Is `t` the value rounded to `decimals`? Rounding goes from the value's
// shortest decimal (as a float where it is one), so allow for that too: half
// a float's step, relative, or absolute among the subnormal floats.
std::string valueProblem(std::string_view t, double v, int decimals) {
    bool nonFinite = false;
    if (!numberText(t, decimals, nonFinite)) return "\"" + shown(t) + "\" is no number with " + std::to_string(decimals) + " decimals";
    if (nonFinite) {
        const std::string expect = std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
        return std::isfinite(v) || t != expect ? "\"" + shown(t) + "\" for a value that is not finite" : "";
    }
    if (!std::isfinite(v)) return "\"" + shown(t) + "\" for a value that is not finite";
    const double shownValue = std::strtod(std::string(t).c_str(), nullptr);
    const double step = std::pow(10.0, -decimals);
    const double slack = 0.5 * step * (1 + 1e-9) + std::fabs(v) * 1.2e-7 + 1.5e-45;
    if (!(std::fabs(shownValue - v) <= slack)) return "\"" + shown(t) + "\" is not the value rounded";
    if (t[0] == '-' && shownValue == 0) return "\"" + shown(t) + "\" shows a sign on zero";
    return "";
}

struct Matcher {
    std::string_view format, out;
    std::vector<Field> fields;
    std::vector<double> values;
    std::string problem;

    // Does out[o..] match format[f..] with field k next?
    bool match(size_t f, size_t o, size_t k) {
        for (;;) {
            const size_t next = k < fields.size() ? fields[k].begin : format.size();
            // Literal text up to the next field.
            for (; f < next; ++f, ++o)
                if (o >= out.size() || out[o] != format[f]) return fail("the text around the fields differs at " + std::to_string(o));
            if (k >= fields.size() || k >= values.size()) {
                if (o != out.size()) return fail("text after the last field with a value");
                return true;
            }
            const Field& fl = fields[k];
            const size_t width = fl.end - fl.begin;
            if (o < out.size() && out[o] == '%') {
                // Every split of the rest that leaves a number for this field.
                for (size_t e = out.size(); e > o + 1; --e) {
                    const std::string_view t = out.substr(o + 1, e - o - 1);
                    bool nonFinite = false;
                    if (!numberText(t, fl.decimals, nonFinite)) continue;
                    if (!valueProblem(t, values[k], fl.decimals).empty()) continue;
                    size_t fits = t.size();
                    if (t.starts_with("0.") || t.starts_with("-0.")) --fits;
                    if (fits <= width) return fail("\"%" + shown(t) + "\" would fit its " + std::to_string(width) + " places");
                    if (match(fl.end, e, k + 1)) return true;
                }
                return fail("field " + std::to_string(k) + ": no number after %");
            }
            if (o + width > out.size()) return fail("field " + std::to_string(k) + " is cut short");
            const std::string_view cell = out.substr(o, width);
            const size_t first = cell.find_first_not_of(' ');
            if (first == std::string_view::npos) return fail("field " + std::to_string(k) + " is blank");
            const std::string_view t = cell.substr(first);
            const std::string p = valueProblem(t, values[k], fl.decimals);
            if (!p.empty()) return fail("field " + std::to_string(k) + ": " + p);
            // A leading zero is given up only to fit: ".50" and "-.50" fill their field.
            if ((t.starts_with(".") || t.starts_with("-.")) && first != 0)
                return fail("field " + std::to_string(k) + ": \"" + shown(t) + "\" lost a zero it had room for");
            f = fl.end;
            o += width;
            ++k;
        }
    }
    bool fail(const std::string& why) {
        if (problem.empty()) problem = why;
        return false;
    }
};

template <class T>
T take(const uint8_t*& p, const uint8_t* end) {
    T v{};
    if (size_t(end - p) >= sizeof v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    }
    return v;
}

double valueOf(const uint8_t*& p, const uint8_t* end) {
    if (p >= end) return 0;
    const uint8_t tag = *p++;
    static const double specials[] = {NAN, INFINITY, -INFINITY, -0.0, 0.5, -0.5, 2.675, 9.995, 0.05, 999.5, 1e10, -1e-10};
    switch (tag % 4) {
        case 0: return double(take<float>(p, end));
        case 1: return take<double>(p, end);
        case 2: return double(take<int16_t>(p, end)) / std::pow(10.0, tag / 4 % 6);
        default: return specials[tag / 4 % std::size(specials)];
    }
}

std::string formatted(std::string_view format, const std::vector<double>& v) {
    switch (v.size()) {
        case 0: return formatUsing(format, {});
        case 1: return formatUsing(format, {v[0]});
        case 2: return formatUsing(format, {v[0], v[1]});
        default: return formatUsing(format, {v[0], v[1], v[2]});
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const uint8_t* p = data + 1;
    const uint8_t* end = data + size;
    std::vector<double> values;
    for (int i = 0; i < data[0] % 4; ++i) values.push_back(valueOf(p, end));
    const std::string_view format(reinterpret_cast<const char*>(p), size_t(end - p));

    for (double v : values)
        if (std::isfinite(v))
            FUZZ_CHECK(decimal_fallback::shortestScientific(v) == shortestScientific(v),
                       std::to_string(v) + ": ours prints " + decimal_fallback::shortestScientific(v) +
                           ", the library " + shortestScientific(v));
    const std::string out = formatted(format, values);
    Matcher m{format, out, fieldsOf(format), values, {}};
    if (!m.match(0, 0, 0)) {
        std::string vs;
        for (double v : values) vs += " " + std::to_string(v);
        fuzzFailure("format \"" + shown(format) + "\" with" + vs + " gives \"" + shown(out) + "\": " + m.problem);
    }
    return 0;
}
