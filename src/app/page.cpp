// Room app/: the top, the mains of the programs; it may use every room.
// fourview in a page: the program over the page backend. When it ends, in
// whatever way, the last screen stays and the page says so; a key or a tap
// then starts it again from its first screen, every start value set anew.
#include <cstdio>
#include <exception>

#include "console/backend/web/webbackend.h"
#include "console/console.h"
#include "console/screen.h"
#include "console/taal.h"
#include "shell/hoofdlus.h"
#include "state/variant.h"

namespace {
// The program, called through a pointer that the link-time optimiser cannot
// see through. The program is built without exceptions, which tells the
// optimiser that it throws none; called directly, main's catch of the end
// that the backend throws through it would be optimised away.
void (*volatile program)() = programma;
}  // namespace

int main() {
    WebBackend page;
    setBackend(&page);
    // The page's languages in order, "fr:en" as LANGUAGE says them; Dutch
    // where none is known.
    if (!zettalen(talenvanlijst(page.language()))) zettaal(nederlands);
    for (;;) {
        try {
            try {
                screen = Screen{};
                // The save key may ask for the screen as a drawing at any moment.
                recordDrawing(true);
                program();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {variant ? "fourview2" : "fourview", e.what()}).c_str());
            }
            page.endProgram(screen);
        } catch (const ProgramEnd&) {
        }
        page.waitRestart();
    }
}
