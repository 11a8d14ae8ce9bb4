#include "figures/functietekst.h"

#include <cstdio>

#include "console/cp437.h"

namespace {
bool letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool cijfer(char32_t c) { return c >= U'0' && c <= U'9'; }

class Vertaler {
public:
    explicit Vertaler(std::u32string_view getypt) : in_(getypt) {
        uit_.getypt = int(getypt.size());
        // The form X= (spaces around its letter allowed) has the variable Y.
        size_t j = 0;
        while (j < in_.size() && in_[j] == U' ') ++j;
        if (j < in_.size() && (in_[j] == U'x' || in_[j] == U'X')) {
            ++j;
            while (j < in_.size() && in_[j] == U' ') ++j;
            omgekeerd_ = j < in_.size() && in_[j] == U'=';
        }
    }

    Functietekst vertaal() {
        for (i_ = 0; i_ < in_.size(); ++i_) {
            const char32_t c = in_[i_];
            if (c < 0x80) {
                schrijf(char(c));
                continue;
            }
            switch (c) {
                case U'\u00B2': schrijf("^2"); break;
                case U'\u00B3': schrijf("^3"); break;
                case U'\u03C0': naam("pi"); break;
                case U'\u0393': naam("gamma"); break;
                case U'\u00F7': schrijf("/"); break;
                case U'\u00B7':
                case U'\u00D7':
                case U'\u22C5': schrijf("*"); break;
                case U'\u2212': schrijf("-"); break;
                case U'\u00A0': schrijf(" "); break;
                case U'\u221A': wortel(); break;
                default:
                    uit_.fout = {Leesfout::onbekendteken, int(i_) + 1, tekenweergave(c)};
                    uit_.tekst.clear();
                    uit_.herkomst.clear();
                    return uit_;
            }
        }
        return uit_;
    }

private:
    std::u32string_view in_;
    size_t i_ = 0;
    bool omgekeerd_ = false;  // X = F(Y)
    Functietekst uit_;

    void schrijf(char c) {
        // A comma between digits is a decimal point; any other stays a comma,
        // which the reader refuses where it stands.
        if (c == ',' && i_ > 0 && cijfer(in_[i_ - 1]) && i_ + 1 < in_.size() && cijfer(in_[i_ + 1])) c = '.';
        uit_.tekst += c;
        uit_.herkomst.push_back(int(i_));
    }
    void schrijf(std::string_view s) {
        for (char c : s) schrijf(c);
    }
    // A name from a sign stays a name of its own: "2πX" is 2·pi·X, not the name "piX".
    void naam(std::string_view s) {
        if (!uit_.tekst.empty() && letter(char32_t(uit_.tekst.back()))) schrijf(' ');
        schrijf(s);
        if (i_ + 1 < in_.size() && letter(in_[i_ + 1])) schrijf(' ');
    }
    static bool minteken(char32_t c) { return c == U'-' || c == U'\u2212'; }
    bool variabele(std::u32string_view w) const {
        if (omgekeerd_) return w == U"y" || w == U"Y" || w == U"w" || w == U"W";
        return w == U"x" || w == U"X" || w == U"z" || w == U"Z";
    }
    // √ takes a number, the form's variable or a constant right after it as
    // its argument, with a minus before it; before anything else it is sqrt,
    // and the reader asks for the parenthesis where one is missing.
    void wortel() {
        const size_t van = i_ + 1;
        size_t waarde = van;
        if (waarde < in_.size() && minteken(in_[waarde])) ++waarde;
        size_t tot = waarde;
        if (tot < in_.size() && (cijfer(in_[tot]) || in_[tot] == U'.')) {
            while (tot < in_.size() && (cijfer(in_[tot]) || in_[tot] == U'.' ||
                                        (in_[tot] == U',' && tot + 1 < in_.size() && cijfer(in_[tot + 1]))))
                ++tot;
        } else if (tot < in_.size() && in_[tot] == U'\u03C0') {
            ++tot;
        } else {
            while (tot < in_.size() && letter(in_[tot])) ++tot;
            const std::u32string_view woord = in_.substr(waarde, tot - waarde);
            if (!variabele(woord) && woord != U"i" && woord != U"e" && woord != U"pi" && woord != U"PI" &&
                woord != U"Pi" && woord != U"pI")
                tot = waarde;
        }
        if (tot == waarde) tot = van;
        if (!uit_.tekst.empty() && letter(char32_t(uit_.tekst.back()))) schrijf(' ');
        schrijf("sqrt");
        if (tot == van) {
            // Kept apart from a name after it, so that the reader asks for the '('.
            if (van < in_.size() && letter(in_[van])) schrijf(' ');
            return;
        }
        schrijf('(');
        for (i_ = van; i_ < tot; ++i_) {
            if (in_[i_] == U'\u03C0') schrijf("pi");
            else if (minteken(in_[i_])) schrijf('-');
            else schrijf(char(in_[i_]));
        }
        --i_;
        schrijf(')');
    }
};
}  // namespace

Functietekst leesbaretekst(std::u32string_view getypt) { return Vertaler(getypt).vertaal(); }

int getyptepositie(const Functietekst& t, int positie) {
    if (positie >= 1 && size_t(positie) <= t.herkomst.size()) return t.herkomst[size_t(positie - 1)] + 1;
    return t.getypt + 1;
}

std::string tekenweergave(char32_t c) {
    const int code = cp437FromUnicode(c);
    if (code >= 0x20 && c != U'\u00A0') return std::string(1, char(code));
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}
