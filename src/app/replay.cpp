// fourview-replay: the program headless, keys from a script, pictures to files.
//   fourview-replay [--clock SECONDS] [--taal nl|en] SCRIPT OUTDIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "console/backend/script/script.h"
#include "console/taal.h"
#include "shell/hoofdlus.h"
#include "shell/variant.h"

namespace {
const char* programName() { return variant ? "fourview2-replay" : "fourview-replay"; }

int usage() {
    std::fprintf(stderr, "usage: %s [--clock SECONDS] [--taal nl|en] SCRIPT OUTDIR\n", programName());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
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

    try {
        std::filesystem::create_directories(outdir);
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
