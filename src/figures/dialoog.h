#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// The pattern every figure dialog follows: a header, formula lines, then each
// parameter with its description and a prompt that shows its default.
#include <initializer_list>
#include <optional>
#include <string_view>

// Header from figuurtitel: title at row 1, column 15, stars under it, and the
// dialog's key hint at row 28. The dialog goes on at row 4 in colour 15.
void dialoogkop();
// The formula lines in colour 3, one per row, then an empty line.
void formuleregels(std::initializer_list<std::string_view> regels);
// One parameter: an empty line first when leegregel is set (every parameter
// but the first of a dialog), its description lines in colour 7, the prompt
// in colour 11, then colour 7 again. An entry of 0, or an empty one, gives
// the default; other values are taken as typed.
float vraagparameter(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                     float standaard, bool leegregel);
// The same for a count of lines: it must lie in 0..2000, anything else is
// asked again.
float vraagaantal(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                  float standaard, bool leegregel);
// The same for a choice by number, in 0..hoogste.
float vraagkeuze(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                 float standaard, bool leegregel, float hoogste);
// The last parameter of every dialog, fac, with its description line.
float vraagfac(std::string_view prompt, float standaard, bool leegregel = true);

// The prompts of a dialog that keeps its rows, the typed function's: a
// refused answer is answered in one line under its prompt (under the hint
// where the hint has that row) and the prompt is asked again in its place,
// so that no line of the dialog moves, however often. Enter alone gives the
// default; 0 is a value as any other. Escape leaves the dialog: nothing.
enum class Waarde {
    getal,   // any number
    aantal,  // a count of lines: a whole number, 1..2000
    keuze2,  // 1 or 2
    fac,     // any number but 0
};
std::optional<float> vraagwaarde(std::initializer_list<std::string_view> beschrijving, std::string_view prompt,
                                 float standaard, bool leegregel, Waarde soort);
// The row of the line that answers a refused answer to a prompt on row rij:
// the row under it, also where that is the hint's row (the hint is put back
// when the line goes).
int meldrij(int rij);
// Row rij blank from its first column.
void wisrij(int rij);
