// The screen's vector drawing into a file, written as it is made.
#include "console/backend/picture/nieuwbestand.h"
#include "console/backend/picture/svg.h"

size_t writeSvg(const std::string& path, const Screen& s, bool exclusive) {
    NieuwBestand bestand(path, exclusive);
    size_t size = 0;
    svgTo(s, [&](std::string_view piece) {
        bestand.schrijf(piece.data(), piece.size());
        size += piece.size();
    });
    bestand.klaar();
    return size;
}
