// Room app/: the top, the mains of the programs; it may use every room.
// fourview: the program in a window, with keyboard and speaker.
//   fourview [--taal LANGUAGE] [--help | --version]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "console/backend/sdl/sdlbackend.h"
#include "console/console.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "console/uitvoer.h"
#include "shell/hoofdlus.h"
#include "state/variant.h"

#ifndef FOURVIEW_VERSION
// Used only when the build does not define FOURVIEW_VERSION itself. replay.cpp has the same
// fallback, so change both together.
#define FOURVIEW_VERSION "0.1.0"
#endif

namespace {
// The value of variant picks the name, so the help, the version line, the error messages and the
// window all use the same one.
const char* programName() { return variant ? "fourview2" : "fourview"; }

void help() {
    // The translated text is itself the printf format: every translation must keep exactly two %s,
    // first the program name, then the list of languages.
    std::printf(vertaalformaat("gebruik: %s [--taal %s] [--help | --version]\n"
                               "\n"
                               "Tekent complexe functies Y = F(X) als netwerken op een oppervlak in vier\n"
                               "dimensies, draaiend in een van dertien rotaties. Alles met het toetsenbord:\n"
                               "  Omhoog, Omlaag       door een menu gaan\n"
                               "  Enter, Links, Rechts kiezen; Links en Rechts wijzigen een voorkeur\n"
                               "  Escape               een rotatiereeks afbreken\n"
                               "  + en -               lengte van een schuine as in de assen-editor\n"
                               "  Alt+Enter, F11       volledig scherm aan en uit\n"
                               "  F12                  het scherm als PNG bewaren in de map met afbeeldingen\n"
                               "  Shift+F12            het venster daar als GIF opnemen, of de opname stoppen\n"
                               "Het venster sluiten of Ctrl+C stopt het programma.\n"
                               "--taal (of --lang) kiest de taal van de teksten; zonder volgt het programma\n"
                               "de locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).\n")
                    .c_str(),
                programName(), talenlijst("|").c_str());
    std::printf("%s", vertaalformaat("Ctrl+F12 bewaart het scherm als vectortekening (SVG) naast de PNG's van F12.\n").c_str());
    // fputs takes no format, so a percent sign in this text or its translation would print as it
    // stands.
    std::fputs(alsutf8(vertaal("In een rotatiereeks:\n"
                               "  Spatie               pauzeren zodra het beeld af is; Spatie of Enter: verder\n"
                               "  slepen met de muis   pauzeren en met de hand draaien; wiel: een beeld verder\n"
                               "  Tab, 0 tot 6         gepauzeerd: het vlak waarin de hand draait\n"))
                   .c_str(),
               stdout);
}

// Writes to stderr and returns 2, so that main can end with "return usage()" wherever the
// arguments are wrong.
int usage() {
    std::fprintf(stderr, vertaalformaat("gebruik: %s [--taal %s] [--help | --version]   (geen andere argumenten)\n").c_str(),
                 programName(), talenlijst("|").c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // The language: the locale's, unless --taal (or --lang) says otherwise.
    zettalen(talenvanomgeving());
    std::vector<std::string> rest;
    // Language options may stand anywhere and take effect at once; of several, the last wins.
    // Everything else goes to rest and is judged after the loop, so "--help --taal X" prints its
    // help in X as well.
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        std::string code;
        if (arg == "--taal" || arg == "--lang") {
            if (a + 1 >= argc) return usage();
            code = argv[++a];
        } else if (arg.rfind("--taal=", 0) == 0 || arg.rfind("--lang=", 0) == 0) {
            // Both prefixes are seven characters long: "--taal=fr" leaves "fr", and "--taal="
            // leaves an empty code, refused below.
            code = arg.substr(7);
        } else {
            rest.push_back(arg);
            continue;
        }
        if (code.empty()) return usage();
        if (!zettaal(code)) {
            std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), onbekendetaal(code)}).c_str());
            return 2;
        }
    }
    // Accepted only as the sole remaining argument: "--help --version" leaves two in rest and ends
    // in usage().
    if (rest.size() == 1 && rest[0] == "--help") {
        help();
        return uitvoerstatus(programName());
    }
    if (rest.size() == 1 && rest[0] == "--version") {
        std::printf("%s %s\n", programName(), FOURVIEW_VERSION);
        return uitvoerstatus(programName());
    }
    if (!rest.empty()) return usage();
    sayThreadsComplaint();

    try {
        SdlBackend window(programName());
        // The console gets a bare pointer to a local object, so every way out of this block has to
        // clear it.
        setBackend(&window);
        // Ctrl+F12 may ask for the screen as a drawing at any moment.
        recordDrawing(true);
        try {
            // A plain return gives status 0. ProgramEnd does not derive from std::exception, so
            // the handlers further out would not catch it; the inner catch turns it into the exit
            // status while window still exists.
            programma();
        } catch (const ProgramEnd& end) {
            setBackend(nullptr);
            return end.status;
        }
        setBackend(nullptr);
        return 0;
    } catch (const SdlStartError& e) {
        std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), e.what()}).c_str());
        return 1;
    } catch (const std::exception& e) {
        // Unwinding has destroyed window by now, so the pointer goes before anything else is done.
        setBackend(nullptr);
        std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), e.what()}).c_str());
        return 1;
    }
}
