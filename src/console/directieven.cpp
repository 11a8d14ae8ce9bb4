/*
 * Walks the format left to right and copies each directive out verbatim, so flags, width and
 * length count when two lists are compared.
 */
#include "console/directieven.h"

#include <cstring>

std::vector<std::string> printfdirectieven(std::string_view format) {
    std::vector<std::string> uit;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        // flags, width, precision, length, conversion
        size_t k = i + 1;
        // strchr also finds the terminating zero of its set, so an embedded NUL must be refused
        // separately.
        auto verder = [&](const char* tekens) {
            while (k < format.size() && std::strchr(tekens, format[k]) && format[k] != '\0') ++k;
        };
        verder("-+ #0'");
        verder("0123456789*$");
        if (k < format.size() && format[k] == '.') {
            ++k;
            verder("0123456789*$");
        }
        verder("hlLqjzt");
        if (k < format.size() && format[k] != '\0' && std::strchr("diouxXeEfFgGaAcspn", format[k])) {
            uit.emplace_back(format.substr(i, k + 1 - i));
            i = k;
        } else {
            // i stays on the '%', so the scan resumes right behind it: "%-5%d" gives "%?", then
            // "%d".
            uit.emplace_back("%?");
        }
    }
    return uit;
}
