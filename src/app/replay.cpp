// Room app/: the top, the mains of the programs; it may use every room.
// fourview-replay: the program headless, keys from a script, pictures to files.
//   fourview-replay [--clock SECONDS] [--taal LANGUAGE] SCRIPT OUTDIR
//   fourview-replay [--taal LANGUAGE] --help | --version
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "console/backend/script/script.h"
#include "console/taal.h"
#include "shell/hoofdlus.h"
#include "state/variant.h"

namespace {
const char* programName() { return variant ? "fourview2-replay" : "fourview-replay"; }

#ifndef FOURVIEW_VERSION
#define FOURVIEW_VERSION "0.1.0"
#endif

int usage() {
    std::fprintf(stderr, "usage: %s [--clock SECONDS] [--taal %s] SCRIPT OUTDIR   (or --help, --version)\n", programName(),
                 talenlijst("|").c_str());
    return 2;
}

// In the language --taal chooses: Dutch without it, as the screens.
void help() {
    std::printf(
        vertaalformaat(
            "gebruik: %s [--clock SECONDEN] [--taal %s] SCRIPT UITMAP\n"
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
            "S is 0 tot 86400 seconden. Aan het eind wordt het beeld final genomen; tunes.log\n"
            "noemt de gespeelde melodie\x89n. Afsluitstatus: 0 als het script op is of het\n"
            "programma eindigde, 2 bij een fout in het script (SCRIPT:REGEL: wat er mis is),\n"
            "1 bij al het andere.\n")
            .c_str(),
        programName(), talenlijst("|").c_str(), programName(), talenlijst("|").c_str(), talenlijst(", ").c_str());
}

// --taal CODE, --taal=CODE and the same with --lang: the code, and how many
// arguments it took (0: not a language option; 1 without its code).
int taaloptie(int argc, char** argv, int a, std::string& code) {
    const std::string arg = argv[a];
    if (arg == "--taal" || arg == "--lang") {
        if (a + 1 >= argc) return 1;
        code = argv[a + 1];
        return 2;
    }
    if (arg.rfind("--taal=", 0) == 0 || arg.rfind("--lang=", 0) == 0) {
        code = arg.substr(7);
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Dutch whatever the locale, so that a script gives the same pictures on
    // every machine; --taal (or --lang) chooses another language, for the
    // help as well.
    zettaal(nederlands);
    if (argc >= 2 && argc <= 4) {
        std::string code;
        const int genomen = taaloptie(argc, argv, 1, code);
        if (genomen > 0 && 1 + genomen == argc - 1 && !code.empty() && !zettaal(code)) {
            std::fprintf(stderr, "%s: %s\n", programName(), onbekendetaal(code).c_str());
            return 2;
        }
        if (1 + genomen == argc - 1 && std::strcmp(argv[argc - 1], "--help") == 0) {
            help();
            return 0;
        }
        if (1 + genomen == argc - 1 && std::strcmp(argv[argc - 1], "--version") == 0) {
            std::printf("%s %s\n", programName(), FOURVIEW_VERSION);
            return 0;
        }
        zettaal(nederlands);
    }
    double clockStart = 36000.0;
    int a = 1;
    while (a < argc) {
        const std::string arg = argv[a];
        if (arg == "--clock") {
            if (a + 1 >= argc) return usage();
            char* end = nullptr;
            clockStart = std::strtod(argv[a + 1], &end);
            if (!end || *end || !(clockStart >= 0) || !(clockStart < 86400.0)) {
                std::fprintf(stderr, "%s: --clock needs seconds since midnight, 0 up to 86400\n", programName());
                return 2;
            }
            a += 2;
        } else if (std::string code; const int genomen = taaloptie(argc, argv, a, code)) {
            if (code.empty()) return usage();
            if (!zettaal(code)) {
                std::fprintf(stderr, "%s: %s\n", programName(), onbekendetaal(code).c_str());
                return 2;
            }
            a += genomen;
        } else {
            break;
        }
    }
    if (argc - a != 2) return usage();
    const std::string scriptPath = argv[a], outdir = argv[a + 1];

    std::stringstream text;
    if (scriptPath == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(scriptPath);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", programName(), scriptPath.c_str());
            return 1;
        }
        text << in.rdbuf();
    }

    std::error_code made;
    std::filesystem::create_directories(outdir, made);
    if (!made && !std::filesystem::is_directory(outdir, made)) made = std::make_error_code(std::errc::not_a_directory);
    if (made) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", programName(), outdir.c_str(), made.message().c_str());
        return 1;
    }
    try {
        std::ofstream(outdir + "/tunes.log", std::ios::trunc);
        ScriptBackend script(text.str(), outdir, clockStart);
        setBackend(&script);
        try {
            programma();
        } catch (const ScriptExhausted&) {
        } catch (const ProgramEnd&) {
        }
        setBackend(nullptr);
        return 0;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", scriptPath == "-" ? "-" : scriptPath.c_str(), e.line, e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", programName(), e.what());
        return 1;
    }
}
