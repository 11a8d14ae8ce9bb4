#include "figures/dialoog.h"

#include <string>

#include "console/console.h"
#include "console/taal.h"
#include "state/toestand.h"

void dialoogkop() {
    locate(28, 1);
    setColor(3);
    print(vertaal("     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<"));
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

static float vraag(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                   float standaard, bool leegregel, float laagste, float hoogste) {
    setColor(7);
    if (leegregel) printLine();
    for (std::string_view r : beschrijving) printLine(vertaal(r));
    setColor(11);
    float waarde = readNumber(vertaal(prompt), laagste, hoogste);
    setColor(7);
    return waarde == 0 ? standaard : waarde;
}

float vraagparameter(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                     float standaard, bool leegregel) {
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
