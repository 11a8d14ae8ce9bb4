#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// From the characters of a typed function to the text the reader takes:
// the signs people type for mathematics read as what they mean, and every
// other character beyond ASCII refused where it stands. Pure code.
//
//   ² ³        ^2 ^3
//   √          sqrt; √ before a number or the form's variable or a constant
//              takes it as its argument (√2, √X, √pi; √Y in the form X=),
//              with a minus before it (√-z is sqrt(-z)); before '(' the
//              parenthesis
//   π          pi
//   Γ          gamma
//   · ×        *
//   ÷          /
//   −          - (the minus sign, U+2212)
//   ,          . between two digits, as Dutch writes 1,5
//   no-break space  a space
#include <string>
#include <string_view>
#include <vector>

#include "figures/formule.h"

struct Functietekst {
    std::string tekst;         // for the reader, ASCII
    std::vector<int> herkomst;  // for each character of tekst, the typed character it comes from (0 the first)
    int getypt = 0;            // the typed characters
    Leesfout fout;             // onbekendteken: a character refused, with its position among the typed ones
};

Functietekst leesbaretekst(std::u32string_view getypt);

// The typed position (1 the first) of a reader's position in tekst: past
// its end is past the typed line's end.
int getyptepositie(const Functietekst& t, int positie);

// A character as a message shows it: itself in the PC character set where
// it has it, else as U+XXXX.
std::string tekenweergave(char32_t c);
