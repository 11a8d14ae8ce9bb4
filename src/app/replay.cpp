// Room app/: the top, the mains of the programs; it may use every room.
// fourview-replay: the program headless, keys from a script, pictures to files.
//   fourview-replay [--clock SECONDS] [--taal nl|en] [--] SCRIPT OUTDIR
//   fourview-replay [--taal nl|en] --help | --version
// Each option at most once, before SCRIPT, as --name VALUE or --name=VALUE.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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
        "S is decimal seconds, 0 to 86400. Each shot and movie NAME is used once; at\n"
        "the end the shot final is taken; tunes.log lists the tunes played. Words left\n"
        "when the program ends are named on stderr. Options come before SCRIPT, each\n"
        "once, as --clock S or --clock=S. Every file is written whole or not at all.\n"
        "Exit status: 0 when the script ran out or the program ended, 2 for a script\n"
        "error (SCRIPT:LINE: what is wrong), 1 for anything else.\n",
        programName(), programName());
}
}  // namespace

int main(int argc, char** argv) {
    // Dutch whatever the locale, so that a script gives the same pictures on
    // every machine; --taal (or --lang) chooses another language.
    zettaal(nederlands);
    double clockStart = 36000.0;
    bool wantHelp = false, wantVersion = false;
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
        if (!takesValue && name != "--help" && name != "--version") return usage();
        if (equals != std::string::npos) {
            if (!takesValue) return usage();
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (a + 1 >= argc) return usage();
            value = argv[++a];
        }
        if (!given.insert(name).second) {
            std::fprintf(stderr, "%s: %s is given twice\n", programName(), name.c_str());
            return 2;
        }
        if (name == "--help") {
            wantHelp = true;
        } else if (name == "--version") {
            wantVersion = true;
        } else if (name == "--clock") {
            if (!readSeconds(value, clockStart)) {
                std::fprintf(stderr, "%s: --clock needs decimal seconds since midnight, 0 up to 86400\n", programName());
                return 2;
            }
        } else if (!zettaal(value.c_str())) {
            std::fprintf(stderr, "%s: %s %s: there is no such language\n", programName(), arg.substr(0, equals).c_str(),
                         value.c_str());
            return 2;
        }
    }
    if (wantHelp || wantVersion) {
        if ((wantHelp && wantVersion) || !operands.empty()) return usage();
        if (wantHelp) help();
        else std::printf("%s %s\n", programName(), FOURVIEW_VERSION);
        return 0;
    }
    if (operands.size() != 2) return usage();
    const std::string scriptPath = operands[0], outdir = operands[1];

    // All of the script or nothing: a script that cannot be read whole
    // writes nothing.
    std::string text;
    try {
        text = readScriptText(scriptPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", programName(), e.what());
        return 1;
    }

    std::error_code made;
    std::filesystem::create_directories(outdir, made);
    if (!made && !std::filesystem::is_directory(outdir, made)) made = std::make_error_code(std::errc::not_a_directory);
    if (made) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", programName(), outdir.c_str(), made.message().c_str());
        return 1;
    }
    const char* shownPath = scriptPath == "-" ? "-" : scriptPath.c_str();
    try {
        ScriptBackend script(text, outdir, clockStart);
        setBackend(&script);
        try {
            programma();
        } catch (const ScriptExhausted&) {
        } catch (const ProgramEnd&) {
        }
        setBackend(nullptr);
        if (script.unusedLine() > 0)
            std::fprintf(stderr, "%s:%d: the program had ended: this word and those after it were not used\n",
                         shownPath, script.unusedLine());
        return 0;
    } catch (const ScriptError& e) {
        setBackend(nullptr);
        std::fprintf(stderr, "%s:%d: %s\n", shownPath, e.line, e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        setBackend(nullptr);
        std::fprintf(stderr, "%s: %s\n", programName(), e.what());
        return 1;
    }
}
