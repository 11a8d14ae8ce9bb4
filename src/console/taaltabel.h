#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The translations compiled into the program from po/LANG.po at build time:
// one table per language, its pairs sorted by the Dutch text (code page 437).
// Every translation of a printf format has the Dutch text's directives:
// the build refuses any other.
struct Vertaling {
    const char* nl;
    const char* tekst;
};

// A text with a number: its forms in the order of the PO file's msgstr[i].
constexpr int meestevormen = 6;
struct Meervoud {
    const char* nl;  // the Dutch text for one (msgid), by which it is found
    const char* vormen[meestevormen];
    int aantal;
};

struct Taaltabel {
    const char* code;  // "en" for po/en.po
    const Vertaling* paren;
    int aantal;
    const Meervoud* meervouden;  // sorted by the Dutch text
    int aantalmeervouden;
    int (*vorm)(unsigned long n);  // Plural-Forms: which form a number takes
};

extern const Taaltabel taaltabellen[];
extern const int aantaltaaltabellen;
