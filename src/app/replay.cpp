// Room app/: the top, the mains of the programs; it may use every room.
// fourview-replay: the program headless, keys from a script, pictures to files.
//   fourview-replay [--clock SECONDS] [--taal LANGUAGE] [--svg] [--] SCRIPT OUTDIR
//   fourview-replay [--taal LANGUAGE] --help | --version
// Each option at most once, before SCRIPT, as --name VALUE or --name=VALUE.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "console/backend/picture/nieuwbestand.h"
#include "console/backend/picture/svg.h"
#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "console/uitvoer.h"
#include "shell/hoofdlus.h"
#include "state/variant.h"

namespace {
const char* programName() { return variant ? "fourview2-replay" : "fourview-replay"; }

#ifndef FOURVIEW_VERSION
#define FOURVIEW_VERSION "0.1.0"
#endif

int usage() {
    std::fprintf(stderr, "%s",
                 vertaalmet("gebruik: %s [--clock SECONDEN] [--taal %s] [--svg] [--] SCRIPT UITMAP   (of --help, --version)\n",
                            {programName(), talenlijst("|")})
                     .c_str());
    return 2;
}

// In the language --taal chooses: Dutch without it, as the screens.
void help() {
    std::printf(
        vertaalformaat(
            "gebruik: %s [--clock SECONDEN] [--taal %s] [--svg] [--] SCRIPT UITMAP\n"
            "         %s [--taal %s] --help | --version\n"
            "\n"
            "Draait het programma zonder venster: leest toetsen uit SCRIPT (een bestand, of -\n"
            "voor de standaardinvoer) en schrijft beelden van het scherm in UITMAP, die wordt\n"
            "gemaakt als ze er niet is.\n"
            "--clock zet de klok bij het begin op SECONDEN na middernacht (36000, 10:00).\n"
            "--taal (of --lang) kiest de taal van de teksten (%s);\n"
            "zonder is het Nederlands.\n"
            "Scriptwoorden staan tussen witruimte; # begint commentaar:\n"
            "  enter esc bksp tab space     die toetsen\n"
            "  up down left right home end pgup pgdn ins del f1..f10\n"
            "                               de uitgebreide toetsen\n"
            "  elk ander enkel teken        dat teken\n"
            "  \"tekst\"                      elk teken van tekst, een toets elk\n"
            "  TOETS@S                      TOETS, S seconden na de vorige toets, ook\n"
            "                               terwijl het programma tekent\n"
            "  gap S                        S seconden tussen toetsen vanaf hier (0.25)\n"
            "  wait S                       de volgende toets S seconden later\n"
            "  shot NAAM                    NAAM.png, NAAM.txt en NAAM.col wanneer het\n"
            "                               programma weer op een toets wacht\n"
            "  movie NAAM                   elk getoond beeld vanaf hier in NAAM.gif\n"
            "S is decimale seconden, 0 tot 86400. Elke NAAM van shot en movie geldt een keer;\n"
            "aan het eind wordt het beeld final genomen; tunes.log noemt de gespeelde\n"
            "melodie\x89n. Woorden die over zijn als het programma eindigt, worden op stderr\n"
            "genoemd. Opties staan voor SCRIPT, elk een keer, als --clock S of --clock=S.\n"
            "Elk bestand wordt heel geschreven of helemaal niet.\n"
            "Afsluitstatus: 0 als het script op is of het programma eindigde, 2 bij een fout\n"
            "in het script (SCRIPT:REGEL: wat er mis is), 1 bij al het andere.\n")
            .c_str(),
        programName(), talenlijst("|").c_str(), programName(), talenlijst("|").c_str(), talenlijst(", ").c_str());
    std::printf("%s", vertaalformaat("Met --svg schrijft elke shot ook NAAM.svg: het scherm als vectortekening.\n").c_str());
}
}  // namespace

int main(int argc, char** argv) {
    // Dutch whatever the locale, so that a script gives the same pictures on
    // every machine; --taal (or --lang) chooses another language, for the
    // help as well.
    zettaal(nederlands);
    double clockStart = 36000.0;
    bool wantHelp = false, wantVersion = false, svg = false;
    std::set<std::string> given;  // each option once: a second one is refused
    std::vector<std::string> operands;
    bool options = true;  // until "--", or until SCRIPT
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (!options || arg == "-" || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        // Options come before SCRIPT: one after it is no OUTDIR.
        if (!operands.empty()) return usage();
        // --name VALUE or --name=VALUE.
        const size_t equals = arg.find('=');
        std::string name = arg.substr(0, equals), value;
        if (name == "--lang") name = "--taal";
        const bool takesValue = name == "--clock" || name == "--taal";
        if (!takesValue && name != "--help" && name != "--version" && name != "--svg") return usage();
        if (equals != std::string::npos) {
            if (!takesValue) return usage();
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (a + 1 >= argc) return usage();
            value = argv[++a];
        }
        if (!given.insert(name).second) {
            std::fprintf(stderr, "%s", vertaalmet("%s: %s staat er twee keer\n", {programName(), name}).c_str());
            return 2;
        }
        if (name == "--help") {
            wantHelp = true;
        } else if (name == "--version") {
            wantVersion = true;
        } else if (name == "--svg") {
            svg = true;
        } else if (name == "--clock") {
            if (!readSeconds(value, clockStart)) {
                std::fprintf(stderr, "%s",
                             vertaalmet("%s: --clock wil decimale seconden na middernacht, 0 tot 86400\n", {programName()}).c_str());
                return 2;
            }
        } else if (value.empty()) {
            return usage();
        } else if (!zettaal(value)) {
            std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), onbekendetaal(value)}).c_str());
            return 2;
        }
    }
    if (wantHelp || wantVersion) {
        if ((wantHelp && wantVersion) || !operands.empty()) return usage();
        if (wantHelp) help();
        else std::printf("%s %s\n", programName(), FOURVIEW_VERSION);
        return uitvoerstatus(programName());
    }
    if (operands.size() != 2) return usage();
    sayThreadsComplaint();
    const std::string scriptPath = operands[0], outdir = operands[1];

    // All of the script or nothing: a script that cannot be read whole
    // writes nothing.
    std::string text;
    try {
        text = readScriptText(scriptPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), e.what()}).c_str());
        return 1;
    }

    std::error_code made;
    std::filesystem::create_directories(outdir, made);
    if (!made && !std::filesystem::is_directory(outdir, made)) made = std::make_error_code(std::errc::not_a_directory);
    if (made) {
        std::fprintf(stderr, "%s",
                     vertaalmet("%s: kan %s niet maken: %s\n", {programName(), outdir, made.message()}).c_str());
        return 1;
    }
    // Temporary files of a run that was killed go; those of this run go on
    // SIGINT and SIGTERM as well.
    ruimOudeTijdelijkeOp(outdir);
    verwijderBijSignaal();
    const char* shownPath = scriptPath == "-" ? "-" : scriptPath.c_str();
    try {
        ScriptBackend script(text, outdir, clockStart);
        if (svg) {
            // Every shot's drawing as a vector picture too: the record is kept.
            script.svgWritten = [](const std::string& path, size_t bytes) {
                if (bytes > largeSvg)
                    std::fprintf(stderr, vertaalformaat("%s: %s is groot (%zu MB): niet elk programma toont het vlot\n").c_str(), programName(), path.c_str(),
                                 (bytes + (size_t(1) << 19)) >> 20);
            };
            recordDrawing(true);
        }
        setBackend(&script);
        try {
            programma();
        } catch (const ScriptExhausted&) {
        } catch (const ProgramEnd&) {
        }
        setBackend(nullptr);
        if (script.unusedLine() > 0)
            std::fprintf(stderr, "%s:%d: %s\n", shownPath, script.unusedLine(),
                         vertaalmet("het programma was ge\x89indigd: dit woord en die erna zijn niet gebruikt", {}).c_str());
        return 0;
    } catch (const ScriptError& e) {
        setBackend(nullptr);
        std::fprintf(stderr, "%s:%d: %s\n", shownPath, e.line, e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        setBackend(nullptr);
        std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {programName(), e.what()}).c_str());
        return 1;
    }
}
