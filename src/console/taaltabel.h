#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The translations compiled into the program from po/LANG.po at build time:
// one table per language, its pairs sorted by the Dutch text (code page 437).
struct Vertaling {
    const char* nl;
    const char* tekst;
};

struct Taaltabel {
    const char* code;  // "en" for po/en.po
    const Vertaling* paren;
    int aantal;
};

extern const Taaltabel taaltabellen[];
extern const int aantaltaaltabellen;
