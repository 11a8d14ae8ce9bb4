// Room app/: the top, the mains of the programs; it may use every room.
// fourview-replay: the program headless, keys from a script, pictures to files.
//   fourview-replay [--clock SECONDS] [--taal nl|en] SCRIPT OUTDIR
//   fourview-replay --help | --version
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
    std::fprintf(stderr, "usage: %s [--clock SECONDS] [--taal nl|en] SCRIPT OUTDIR   (or --help, --version)\n", programName());
    return 2;
}

void help() {
    std::printf(
        "usage: %s [--clock SECONDS] [--taal nl|en] SCRIPT OUTDIR\n"
        "       %s --help | --version\n"
        "\n"
        "Runs the program headless: reads keys from SCRIPT (a file, or - for standard\n"
        "input) and writes pictures of the screen into OUTDIR, which is made if missing.\n"
        "--clock starts the virtual clock at SECONDS since midnight (36000, 10:00).\n"
        "--taal (or --lang) shows the texts in English (en) in place of Dutch (nl).\n"
        "Script words are separated by white space; # starts a comment:\n"
        "  enter esc bksp tab space     those keys\n"
        "  up down left right home end pgup pgdn ins del f1..f10\n"
        "                               the extended keys\n"
        "  any other single character   that character\n"
        "  \"text\"                       each character of text, one key each\n"
        "  KEY@S                        KEY, S seconds after the previous key, even\n"
        "                               while the program draws\n"
        "  gap S                        S seconds between keys from here on (0.25)\n"
        "  wait S                       the next key S seconds later\n"
        "  shot NAME                    NAME.png, NAME.txt and NAME.col when the program\n"
        "                               next waits for a key\n"
        "  movie NAME                   every picture shown from here on into NAME.gif\n"
        "S is 0 to 86400 seconds. At the end the shot final is taken; tunes.log lists\n"
        "the tunes played. Exit status: 0 when the script ran out or the program ended,\n"
        "2 for a script error (SCRIPT:LINE: what is wrong), 1 for anything else.\n",
        programName(), programName());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        help();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", programName(), FOURVIEW_VERSION);
        return 0;
    }
    double clockStart = 36000.0;
    int a = 1;
    // Dutch whatever the locale, so that a script gives the same pictures on
    // every machine; --taal (or --lang) chooses another language.
    zettaal(nederlands);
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
        } else if (arg == "--taal" || arg == "--lang") {
            if (a + 1 >= argc) return usage();
            if (!zettaal(argv[a + 1])) {
                std::fprintf(stderr, "%s: %s %s: there is no such language\n", programName(), argv[a], argv[a + 1]);
                return 2;
            }
            a += 2;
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
