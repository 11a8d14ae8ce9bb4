/*
 * Converts between UTF-8 bytes and code points. Decoding goes through nextUtf8, which always moves
 * at least one byte on, so loops over bad input end. Encoding goes through appendUtf8, which picks
 * one to four bytes by the size of the value.
 */
#include "console/utf8.h"

char32_t nextUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char b = byte(i);
    ++i;
    if (b < 0x80) return b;
    int more = 0;
    char32_t c = 0, least = 0;
    if (b >= 0xC2 && b <= 0xDF) more = 1, c = b & 0x1F, least = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) more = 2, c = b & 0x0F, least = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) more = 3, c = b & 0x07, least = 0x10000;
    else return U'\uFFFD';
    // A separate index: on failure i stays just past the first byte, and the bytes after it are
    // decoded afresh.
    size_t j = i;
    for (int k = 0; k < more; ++k, ++j) {
        if (j >= text.size() || (byte(j) & 0xC0) != 0x80) return U'\uFFFD';
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(j) & 0x3F);
    }
    // A value below least was written in more bytes than it needs.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return U'\uFFFD';
    i = j;
    return c;
}

std::u32string fromUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) out += nextUtf8(text, i);
    return out;
}

void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

bool isUtf8Character(std::string_view key) {
    if (key.size() < 2 || static_cast<unsigned char>(key[0]) < 0xC2) return false;
    size_t i = 0;
    nextUtf8(key, i);  // past the first byte alone where it starts no character
    return i == key.size();
}
