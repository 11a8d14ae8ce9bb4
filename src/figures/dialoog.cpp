/*
 * Prints the text dialogs in which a figure's parameters are typed: a title, formula lines, then
 * one prompt after another. Two entry loops share one scheme. Each notes the prompt's row, reads
 * an answer, and on refusal blanks that row, writes a message near it and asks again in place.
 * They differ in what 0 means: one turns it into the default, the other passes it to a check per
 * kind of value and can also be left with Escape. A message may land on row 28, so the key hint
 * there is printed again once the message goes.
 */
#include "figures/dialoog.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/number.h"
#include "console/taal.h"
#include "state/toestand.h"

namespace {
// The key hint on row 28, as dialoogkop() prints it.
void hintrij() {
    locate(28, 1);
    setColor(3);
    print(vertaal("     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<"));
}
}  // namespace

void dialoogkop() {
    // The hint goes first because it moves the cursor to row 28; the title lines printed after it
    // leave the cursor where the dialog continues.
    hintrij();
    locate(1, 15);
    setColor(15);
    const std::string titel = figuurtitelin(66);
    print(titel);
    locate(2, 15);
    printLine(std::string(titel.size(), '*'));
    printLine();
}

void formuleregels(std::initializer_list<std::string_view> regels) {
    setColor(3);
    for (std::string_view r : regels) printLine(vertaal(r));
    printLine();
}

// The number entry of the built-in figures: an empty answer is 0, and 0 the
// default. A refused one is answered as the typed function's dialog does,
// on the row under the prompt, and the prompt is asked again in its place.
static float vraag(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                   float standaard, bool leegregel, float laagste, float hoogste) {
    setColor(7);
    if (leegregel) printLine();
    for (std::string_view r : beschrijving) printLine(vertaal(r));
    // Taken after the description lines, so a refused answer repeats the prompt alone.
    const int rij = cursorRow();
    bool gemeld = false;
    for (;;) {
        setColor(11);
        const std::string regel = readText(vertaal(prompt));
        float waarde = 0;
        bool goed = regel.find_first_not_of(' ') == std::string::npos;
        if (!goed) {
            const std::optional<float> v = parseNumber(regel);
            // NaN fails both comparisons and is refused. Only the range is tested: for a count,
            // 12.5 passes and 2001 does not.
            goed = v && *v >= laagste && *v <= hoogste;
            if (goed) waarde = *v;
        }
        if (goed) {
            if (gemeld) {
                // Blanking the message moves the cursor, so the position readText left is kept and
                // restored for the next parameter.
                const int r = cursorRow(), k = cursorColumn();
                wisrij(meldrij(rij));
                if (meldrij(rij) == 28) hintrij();
                locate(r, k);
            }
            setColor(7);
            return waarde == 0 ? standaard : waarde;
        }
        wisrij(rij);
        wisrij(meldrij(rij));
        locate(meldrij(rij), 1);
        setColor(12);
        print(vertaal("Redo from start"));
        gemeld = true;
        locate(rij, 1);
    }
}

float vraagparameter(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                     float standaard, bool leegregel) {
    // These bounds admit every finite float, negative ones included, and refuse infinities.
    return vraag(beschrijving, prompt, standaard, leegregel, -FLT_MAX, FLT_MAX);
}

float vraagaantal(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                  float standaard, bool leegregel) {
    return vraag(beschrijving, prompt, standaard, leegregel, 0, 2000);
}

float vraagkeuze(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                 float standaard, bool leegregel, float hoogste) {
    return vraag(beschrijving, prompt, standaard, leegregel, 0, hoogste);
}

float vraagfac(std::string_view prompt, float standaard, bool leegregel) {
    return vraagparameter({"fac = aanpassingsfactor schermafmetingen :"}, prompt, standaard, leegregel);
}

// A prompt on row 27 gives 28, the hint's row; row 30 has none below it here and gives 30 itself.
int meldrij(int rij) { return rij < 30 ? rij + 1 : 30; }


void wisrij(int rij) {
    locate(rij, 1);
    // Colour 0 and the moved cursor stay behind, so callers set both again before printing.
    setColor(0);
    print(std::string(textColumns, ' '));
}

namespace {
// What is wrong with an answer, or nothing; the value in waarde.
std::optional<std::string_view> waardefout(const std::string& regel, float standaard, Waarde soort, float& waarde) {
    // A blank answer takes the default without the checks below.
    if (regel.find_first_not_of(' ') == std::string::npos) {
        waarde = standaard;
        return std::nullopt;
    }
    const std::optional<float> v = parseNumber(regel);
    switch (soort) {
        case Waarde::getal:
            if (!v) return "Redo from start";
            break;
        case Waarde::aantal:
            // A network needs a line of each family, and only whole lines
            // are computed.
            if (!v || *v < 1 || *v > 2000 || *v != std::floor(*v))
                return "aantal lijnen: een geheel getal van 1 tot 2000";
            break;
        case Waarde::keuze2:
            if (!v || (*v != 1 && *v != 2)) return "Redo from start";
            break;
        case Waarde::fac:
            if (!v || *v == 0) return "Redo from start";
            break;
    }
    // Each case has returned when v is empty, so v holds a number here; a new kind must keep that.
    // A refused answer leaves waarde untouched.
    waarde = *v;
    return std::nullopt;
}
}  // namespace

std::optional<float> vraagwaarde(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                                 float standaard, bool leegregel, Waarde soort) {
    setColor(7);
    if (leegregel) printLine();
    for (std::string_view r : beschrijving) printLine(vertaal(r));
    const int rij = cursorRow();
    bool gemeld = false;
    for (;;) {
        setColor(11);
        const std::optional<std::string> regel = readTextOrEscape(vertaal(prompt));
        if (!regel) return std::nullopt;
        float waarde = standaard;
        const std::optional<std::string_view> fout = waardefout(*regel, standaard, soort, waarde);
        // The old message goes after any answer but Escape, before a new one may be written.
        if (gemeld) {
            wisrij(meldrij(rij));
            if (meldrij(rij) == 28) hintrij();
        }
        if (!fout) {
            // Clearing may have left the cursor on row 28, so it is set under the prompt
            // explicitly.
            locate(rij + 1, 1);
            setColor(7);
            return waarde;
        }
        wisrij(rij);
        wisrij(meldrij(rij));
        locate(meldrij(rij), 1);
        setColor(12);
        print(vertaal(*fout));
        gemeld = true;
        locate(rij, 1);
    }
}
