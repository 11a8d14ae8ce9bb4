#pragma once
// Shared by the fuzz targets: each one is an LLVMFuzzerTestOneInput that
// checks properties and stops the process with a message when one fails, so
// that libFuzzer keeps the input and the corpus run in the tests names it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Stops the process with a message: a property of the input does not hold.
[[noreturn]] inline void fuzzFailure(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, what)              \
    do {                                         \
        if (!(condition)) fuzzFailure(what);     \
    } while (0)

// Bytes as a C++ string for messages: printable ASCII as it is, the rest as \xNN.
inline std::string shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}
