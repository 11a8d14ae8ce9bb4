// The ten built-in figures' dialogs, in every language and in both builds:
// an answer refused again and again is answered on the row under its prompt
// and the prompt is asked again in its place, so that no row of the dialog
// moves; once accepted, the screen is the one an accepted answer gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/taal.h"
#include "shell/hoofdlus.h"
#include "support/proef.h"

namespace {

struct Beeld {
    std::vector<std::string> rijen;
    std::vector<int> kleuren;  // colour of each printed cell, -1 where none
    int rij = 0;               // the cursor's row
};

// The program from its start, the figure chosen from the figure menu, then
// the given answers; the screen as it waits for the next key.
Beeld wacht(int figuur, const std::string& antwoorden) {
    std::string toetsen = "enter enter enter enter down enter ";
    for (int k = 0; k < figuur; ++k) toetsen += "down ";
    Proef p(toetsen + "enter " + antwoorden);
    EXPECT_THROW(programma(), ScriptExhausted);
    Beeld b;
    for (int r = 1; r <= 30; ++r) {
        b.rijen.push_back(rij(r));
        for (int c = 1; c <= 80; ++c) b.kleuren.push_back(tekst(r, c, 1) == " " ? -1 : kleur(r, c));
    }
    b.rij = cursorRow();
    return b;
}

std::string herhaal(const std::string& t, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += t;
    return s;
}

}  // namespace

TEST(Weigering, EveryBuiltInDialogKeepsItsRowsInEveryLanguage) {
    // The figures and their prompts, each answered with Enter for its default.
    const int prompts[11] = {0, 4, 4, 1, 3, 4, 3, 1, 3, 3, 4};
    for (const char* taal : {"nl", "en", "fr"}) {
        ASSERT_TRUE(zettaal(taal));
        const std::string redo = vertaal("Redo from start");
        for (int figuur = 1; figuur <= 10; ++figuur) {
            for (int k = 0; k < prompts[figuur]; ++k) {
                SCOPED_TRACE(std::string(taal) + ", figure " + std::to_string(figuur) + ", prompt " +
                             std::to_string(k + 1));
                const Beeld voor = wacht(figuur, herhaal("enter ", k));
                // Five refusals: the prompt where it was, one line under it.
                const Beeld geweigerd = wacht(figuur, herhaal("enter ", k) + herhaal("\".\" enter ", 5));
                EXPECT_EQ(geweigerd.rij, voor.rij);
                const int melding = voor.rij + 1;
                for (int r = 1; r <= 30; ++r) {
                    const size_t i = size_t(r - 1);
                    if (r == melding) {
                        EXPECT_EQ(geweigerd.rijen[i], redo + std::string(80 - redo.size(), ' ')) << "row " << r;
                        EXPECT_EQ(geweigerd.kleuren[i * 80], 12);
                        continue;
                    }
                    EXPECT_EQ(geweigerd.rijen[i], voor.rijen[i]) << "row " << r;
                    for (size_t c = 0; c < 80; ++c)
                        EXPECT_EQ(geweigerd.kleuren[i * 80 + c], voor.kleuren[i * 80 + c]) << "row " << r << " column " << c + 1;
                }
                // Then accepted: the screen of an accepted answer, the next
                // prompt (or the main menu) waiting.
                const Beeld na = wacht(figuur, herhaal("enter ", k) + herhaal("\".\" enter ", 5) + "enter ");
                const Beeld gewoon = wacht(figuur, herhaal("enter ", k + 1));
                EXPECT_EQ(na.rijen, gewoon.rijen);
                EXPECT_EQ(na.kleuren, gewoon.kleuren);
            }
        }
    }
    zettaal("nl");
}
