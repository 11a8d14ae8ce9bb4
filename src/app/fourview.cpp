// fourview: the program in a window, with keyboard and speaker.
//   fourview [--help | --version]
#include <cstdio>
#include <cstring>
#include <exception>

#include "console/backend/sdl/sdlbackend.h"
#include "shell/hoofdlus.h"
#include "shell/variant.h"

#ifndef FOURVIEW_VERSION
#define FOURVIEW_VERSION "0.1.0"
#endif

namespace {
const char* programName() { return variant ? "fourview2" : "fourview"; }

void help() {
    std::printf(
        "usage: %s [--help | --version]\n"
        "\n"
        "Draws complex functions Y = F(X) as networks on a surface in four dimensions,\n"
        "turning in one of thirteen rotations. Everything is chosen with the keyboard:\n"
        "  Up, Down             move through a menu\n"
        "  Enter, Left, Right   choose; Left and Right change a preference\n"
        "  Escape               cut a rotation series short\n"
        "  + and -              length of an oblique axis in the axes editor\n"
        "  Alt+Enter, F11       full screen on and off\n"
        "  F12                  save the screen as a PNG in the pictures folder\n"
        "  Shift+F12            start or stop recording the window as a GIF there\n"
        "Closing the window or Ctrl+C ends the program.\n",
        programName());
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
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [--help | --version]   (it takes no other arguments)\n", programName());
        return 2;
    }

    try {
        SdlBackend window(programName());
        setBackend(&window);
        try {
            programma();
        } catch (const ProgramEnd& end) {
            setBackend(nullptr);
            return end.status;
        }
        setBackend(nullptr);
        return 0;
    } catch (const SdlStartError& e) {
        std::fprintf(stderr, "%s: %s\n", programName(), e.what());
        return 1;
    } catch (const std::exception& e) {
        setBackend(nullptr);
        std::fprintf(stderr, "%s: %s\n", programName(), e.what());
        return 1;
    }
}
