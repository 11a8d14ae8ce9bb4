/*
 * Starts the complete program and compares the entire screen, the tunes and the key count at the
 * moment the main menu first waits. Comparing whole screens also catches anything the welcome
 * pages left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "support/proef.h"

// The whole program from start-up: four keys through the welcome pages, and
// the main menu waits on its first item.
TEST(Programma, StartsWithTheWelcomePagesThenTheMainMenu) {
    Proef p("enter esc down x");
    EXPECT_THROW(programma(), ScriptExhausted);

    struct Regel {
        int rij, kolom, kleur;
        std::string tekst;
    };
    const Regel menu[] = {
        {1, 16, 15, "X en Y -eenheidsassen"},
        {2, 16, 15, "*********************"},
        {4, 14, 11, " -> AFBEELDEN"},
        {5, 14, 7, " -> figuur"},
        {6, 14, 7, " -> rotatie"},
        {7, 14, 7, " -> projectieassen"},
        {8, 14, 7, " -> voorkeurinstellingen"},
        {9, 14, 7, " -> Omtrent VELDIMORAX..."},
        {10, 14, 7, " -> END"},
        {28, 1, 3, "     >>> Kies en selecteer optie met pijltoetsen <<<"},
    };
    // Each of the 30 rows takes 81 characters, 80 columns and a newline; a dot stands for a cell
    // without coloured text.
    std::string tekstverwacht(30 * 81, ' '), kleurverwacht(30 * 81, '.');
    for (int r = 1; r <= 30; ++r) tekstverwacht[size_t(r * 81 - 1)] = kleurverwacht[size_t(r * 81 - 1)] = '\n';
    for (const Regel& g : menu) {
        for (size_t i = 0; i < g.tekst.size(); ++i) {
            // Row 4, column 14 lands at 3 * 81 + 13 = 256.
            const size_t plaats = size_t((g.rij - 1) * 81 + g.kolom - 1) + i;
            tekstverwacht[plaats] = g.tekst[i];
            // Colours are single hexadecimal digits, so 11 becomes b and 15 becomes f. Spaces
            // inside a text keep their dot.
            if (g.tekst[i] != ' ') kleurverwacht[plaats] = "0123456789abcdef"[g.kleur];
        }
    }
    EXPECT_EQ(screenText(screen), tekstverwacht);
    EXPECT_EQ(screenColours(screen), kleurverwacht);

    std::vector<std::string> melodieen;
    for (const auto& t : p.script().tunes()) melodieen.push_back(t.tune);
    // One tune for each of the four welcome pages, then the menu's.
    EXPECT_EQ(melodieen,
              (std::vector<std::string>{"p18l18o3cdfa>c", "l18o3g", "l18o3e", "l18o3c", "l21o3cp21gp21>c"}));
    // Ten hours past midnight in seconds: the first tune sounds before the clock has moved.
    EXPECT_EQ(p.script().tunes().front().time, 36000.0);
    EXPECT_EQ(p.script().keysTaken(), 4);
}
