// Every text of every page in each language stands where its Dutch text
// stands. The whole program runs one key script in Dutch and in each other
// language (each PO file), keys coming in while it draws and scans too; the
// text cells are taken every time the screen shows (each wait for a key,
// pause, tune and end of a frame), and each picture of another language is
// held against the Dutch picture at the same moment, row by row. A text
// printed over a longer one, or in colour 0 over one to blank it, must
// leave nothing of it behind.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/taal.h"
#include "shell/hoofdlus.h"
#include "state/toestand.h"
#include "state/variant.h"

namespace {
using Tekstcellen = std::array<TextCell, textColumns * textRows>;

// Which cells were printed since the picture before.
using Vers = std::array<bool, textColumns * textRows>;

// The script backend, keeping the text cells of every picture it shows and
// which of them were printed since the picture before: once a picture is
// taken, its cells are marked old (a bit above the 16 colours, which
// printing a cell clears), and taken off again before the screen is shown.
class Opname : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    std::vector<Tekstcellen> beelden;
    std::vector<Vers> vers;

    Key waitKey(const Screen& s) override {
        neem();
        const Key k = ScriptBackend::waitKey(s);
        markeer();
        return k;
    }
    void sleep(const Screen& s, double seconds) override {
        neem();
        ScriptBackend::sleep(s, seconds);
        markeer();
    }
    void frameEnd(const Screen& s) override {
        neem();
        ScriptBackend::frameEnd(s);
        markeer();
    }
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override {
        neem();
        ScriptBackend::play(s, tune, notes);
        markeer();
    }
    [[noreturn]] void endProgram(const Screen& s) override {
        neem();
        ScriptBackend::endProgram(s);
    }

private:
    static constexpr uint8_t oud = 0x80;
    void neem() {
        Vers v{};
        for (size_t i = 0; i < screen.text.size(); ++i) {
            TextCell& c = screen.text[i];
            v[i] = !(c.color & oud);
            c.color &= uint8_t(~oud);
        }
        beelden.push_back(screen.text);
        vers.push_back(v);
    }
    void markeer() {
        for (TextCell& c : screen.text) c.color |= oud;
    }
};

struct Afloop {
    std::vector<Tekstcellen> beelden;
    std::vector<Vers> vers;
    std::set<std::string> onvertaald;  // the Dutch texts looked up without a translation
    std::map<std::string, size_t> velden;  // the texts looked up as a field, and its width
    bool beeindigd = false;  // the program ended through " -> END", as the script means it to
};

Afloop speel(const std::string& taalcode, const std::string& toetsen) {
    EXPECT_TRUE(zettaal(taalcode));
    beginwaarden();
    screen = Screen{};
    Opname o(toetsen);
    setBackend(&o);
    Afloop a;
    try {
        programma();
    } catch (const ScriptExhausted&) {
    } catch (const ProgramEnd&) {
        a.beeindigd = true;
    }
    setBackend(nullptr);
    for (TextCell& c : screen.text) c.color &= 0x0F;
    a.beelden = std::move(o.beelden);
    a.vers = std::move(o.vers);
    return a;
}

std::string herhaal(const std::string& toets, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += toets + " ";
    return t;
}

// Every page, dialog and message: the welcome pages, every preference and
// its editor, the scan modes, the rotation choice, the axes editor, the null
// figure, each figure's dialog (with "Redo from start", and the typed
// function's messages) and its frames with
// everything on (legends, characteristic curves, scanning, the wait after a
// frame), a paused series, and the end question answered both ways.
std::string allepaginas() {
    std::ostringstream s;
    s << "enter enter enter enter\n";                            // the welcome pages
    s << "down down down down enter\n";                          // preferences
    s << "right right down right down right down right down right down right\n";
    s << "down right\n";                                         // "-> Meer...": page 2
    s << "right right right enter\n";                            // tunes: MUTE, PLAY
    s << "down right right right right left left left enter\n";  // every screen colour
    s << "down right " << herhaal("down", 20) << "enter\n";      // one rotation image
    s << "down right left enter\n";                              // two scan passes
    s << "down right right down right enter\n";                  // scan modes
    s << "down right right right right left right enter\n";     // every line colouring, held at the end
    s << "enter\n";
    s << "enter x\n";                                            // the null figure
    s << "enter space@0 right x esc x\n";                       // paused, a step, ended
    s << "down down enter down enter\n";                         // rotation type 5
    s << "down down down enter + - left right up down enter + enter\n";  // the axes editor
    const int vragen[] = {4, 4, 1, 3, 4, 3, 1, 3, 3, 4};         // prompts of figures 1..10
    for (int f = 1; f <= 10; ++f) {
        s << "down enter down enter \"abc\" enter " << herhaal("enter", vragen[f - 1]);
        s << "enter x x x\n";                                    // drawn: two frames and the end
    }
    // The typed function: two bad lines and their messages, each line
    // emptied where it came back, then the default on the cartesian grid;
    // then on the polar grid.
    s << "down enter down enter \"sinn(X)\" enter end " << herhaal("bksp", 7) << "\"(X\" enter end bksp bksp "
      << "\"2X+\" enter end bksp bksp bksp enter " << herhaal("enter", 7);
    s << "enter x x x\n";
    s << "down enter enter enter \"2\" enter " << herhaal("enter", 5) << "enter x x x\n";
    s << "down enter down enter enter x\n";                      // back to the null figure, drawn
    // The circle again, keys coming in while it draws and scans: a key
    // during a scan ("Please wait" over "Press a key", both blanked at the
    // end), then Escape in the series.
    s << "down enter down enter enter enter enter enter enter x@1 x esc@0.5 x x\n";
    s << "down down down down down enter\n";                     // the welcome pages again
    s << "enter enter enter enter\n";
    s << "up enter x enter enter\n";                             // " -> END": back, then the end
    return s.str();
}

bool leeg(const TextCell& c) { return !c.printed || c.color == 0 || c.ch == ' ' || c.ch == 0 || c.ch == 255; }

// A text: cells of one row from begin to end (columns from 1) with no two
// empty cells in a row between them, and the colours of its characters.
struct Tekst {
    int begin, end;
    std::vector<int> kleuren;  // a colour once for each run of it
    std::string letters;
};

std::vector<Tekst> teksten(const Tekstcellen& t, int rij) {
    std::vector<Tekst> uit;
    int leegte = 2;
    for (int k = 1; k <= textColumns; ++k) {
        const TextCell& c = t[size_t(rij - 1) * textColumns + size_t(k - 1)];
        if (leeg(c)) {
            ++leegte;
            if (!uit.empty() && leegte == 1) uit.back().letters += ' ';
            continue;
        }
        if (leegte >= 2) uit.push_back({k, k, {}, {}});
        else if (leegte == 1 && uit.back().letters.back() != ' ') uit.back().letters += ' ';
        Tekst& w = uit.back();
        w.end = k;
        w.letters += char(c.ch);
        if (w.kleuren.empty() || w.kleuren.back() != c.color) w.kleuren.push_back(c.color);
        leegte = 0;
    }
    for (Tekst& w : uit)
        while (!w.letters.empty() && w.letters.back() == ' ') w.letters.pop_back();
    return uit;
}

std::string rijtekst(const Tekstcellen& t, int rij) {
    std::string r;
    for (int k = 1; k <= textColumns; ++k) {
        const TextCell& c = t[size_t(rij - 1) * textColumns + size_t(k - 1)];
        r += leeg(c) ? ' ' : char(c.ch);
    }
    return r;
}

// What is wrong with the texts of a row in another language against the
// Dutch row; empty when each text stands where its Dutch text stands: as
// many texts, in the same colours, each beginning at its Dutch text's column
// (or following the text before it at the same distance, as a legend follows
// a title), none running into the next.
std::string vergelijk(const Tekstcellen& nl, const Tekstcellen& anders, int rij) {
    const std::vector<Tekst> n = teksten(nl, rij), a = teksten(anders, rij);
    if (n.size() != a.size())
        return std::to_string(a.size()) + " texts where Dutch has " + std::to_string(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
        const std::string welke = "text " + std::to_string(i + 1) + " \"" + a[i].letters + "\"";
        if (a[i].kleuren != n[i].kleuren) return welke + ": other colours than its Dutch text";
        const bool opzelfdeplaats = a[i].begin == n[i].begin;
        const bool volgt = i > 0 && a[i].begin - a[i - 1].end == n[i].begin - n[i - 1].end;
        if (!opzelfdeplaats && !volgt)
            return welke + " begins at column " + std::to_string(a[i].begin) + ", its Dutch text at " +
                   std::to_string(n[i].begin);
    }
    return {};
}

// The leftovers of a row: where a character not printed since the picture
// before stands right after one that was, in the same run of cells, which is
// what a text printed over a longer one (or in colour 0 to blank it) leaves
// of it. The columns, from 1.
std::vector<int> resten(const Tekstcellen& t, const Vers& v, int rij) {
    std::vector<int> uit;
    for (int k = 2; k <= textColumns; ++k) {
        const size_t i = size_t(rij - 1) * textColumns + size_t(k - 1);
        if (v[i - 1] && t[i - 1].printed && !v[i] && !leeg(t[i])) uit.push_back(k);
    }
    return uit;
}

// One run of the script in each language, shared by the tests of it.
const Afloop& afloop(const std::string& taalcode) {
    static std::map<std::string, Afloop> afgelopen;
    auto it = afgelopen.find(taalcode);
    if (it == afgelopen.end()) {
        it = afgelopen.emplace(taalcode, speel(taalcode, allepaginas())).first;
        it->second.onvertaald = onvertaald();
        it->second.velden = veldbreedtes();
        zettaal(nederlands);
    }
    return it->second;
}

class Indeling : public ::testing::TestWithParam<std::string> {};

TEST_P(Indeling, EveryTextStandsWhereItsDutchTextStands) {
    const Afloop& nl = afloop(std::string(nederlands));
    const Afloop& anders = afloop(GetParam());

    ASSERT_TRUE(nl.beeindigd) << "the script did not reach the end of the program";
    ASSERT_TRUE(anders.beeindigd);
    // The same program in another language: the same pictures at the same moments.
    ASSERT_EQ(nl.beelden.size(), anders.beelden.size());

    int fouten = 0, verschillend = 0;
    for (size_t b = 0; b < nl.beelden.size(); ++b) {
        bool ongelijk = false;
        for (int rij = 1; rij <= textRows; ++rij) {
            ongelijk |= rijtekst(nl.beelden[b], rij) != rijtekst(anders.beelden[b], rij);
            std::string fout = vergelijk(nl.beelden[b], anders.beelden[b], rij);
            const std::vector<int> r = resten(anders.beelden[b], anders.vers[b], rij);
            if (fout.empty() && r.size() > resten(nl.beelden[b], nl.vers[b], rij).size())
                fout = "a leftover '" + std::string(1, char(anders.beelden[b][size_t(rij - 1) * textColumns + size_t(r.back() - 1)].ch)) +
                       "' at column " + std::to_string(r.back()) + " of a text printed over a longer one";
            if (fout.empty() || ++fouten > 10) continue;  // the first ten are enough to see
            ADD_FAILURE() << "picture " << b << ", row " << rij << ": " << fout << "\n  nl: |"
                          << rijtekst(nl.beelden[b], rij) << "|\n  " << GetParam() << ": |"
                          << rijtekst(anders.beelden[b], rij) << "|";
        }
        verschillend += ongelijk;
    }
    // Most pictures hold a text that is said otherwise: the language was used.
    EXPECT_GT(verschillend, int(nl.beelden.size()) / 2);
}

// The texts of every PO file (their msgid lines, as the file writes them),
// in UTF-8.
std::vector<std::string> poteksten() {
    std::vector<std::string> uit;
    for (const auto& bestand : std::filesystem::directory_iterator(FOURVIEW_PO_DIR)) {
        if (bestand.path().extension() != ".po") continue;
        std::ifstream in(bestand.path());
        for (std::string regel; std::getline(in, regel);) {
            if (regel.rfind("msgid \"", 0) != 0 || regel.size() < 8) continue;
            std::string t;
            for (size_t i = 7; i + 1 < regel.size(); ++i) {
                if (regel[i] == '\\' && i + 2 < regel.size()) ++i;
                t += regel[i];
            }
            uit.push_back(t);
        }
    }
    return uit;
}

// Whether a text as looked up is one of them, or made from one with "%s".
bool inpo(const std::vector<std::string>& po, const std::string& t) {
    for (const std::string& p : po) {
        if (p == t) return true;
        const size_t s = p.find("%s");
        if (s != std::string::npos && t.size() >= p.size() - 2 && t.compare(0, s, p, 0, s) == 0 &&
            t.compare(t.size() - (p.size() - s - 2), std::string::npos, p, s + 2) == 0)
            return true;
    }
    return false;
}

// A text the language lacks is shown in Dutch where the Dutch text stands
// (the test above holds it there). One that no PO file has is a fault: a
// translator cannot see it. One that another PO file has is what this
// language has not caught up with yet: listed, in UTF-8, and the test
// skipped, so that such a PO file builds and passes (make po-check counts it).
TEST_P(Indeling, EveryTextHasATranslation) {
    const Afloop& anders = afloop(GetParam());
    if (anders.onvertaald.empty()) return;
    const std::vector<std::string> po = poteksten();
    std::string lijst;
    for (const std::string& t : anders.onvertaald) {
        const std::string u = alsutf8(t);
        EXPECT_TRUE(inpo(po, u)) << "\"" << u << "\" is shown but is in no PO file";
        lijst += "\n  missing: \"" + u + "\"";
    }
    if (HasFailure()) return;
    GTEST_SKIP() << anders.onvertaald.size() << " texts without a translation in po/" << GetParam() << ".po:" << lijst;
}

// Each entry of po/LANG.po: its msgid (UTF-8, as one text) and its notes
// for the translator (the "#." lines, joined).
std::map<std::string, std::string> ponotities(const std::string& taalcode) {
    std::map<std::string, std::string> uit;
    std::ifstream in(std::string(FOURVIEW_PO_DIR) + "/" + taalcode + ".po");
    std::string notities;
    for (std::string regel; std::getline(in, regel);) {
        if (regel.rfind("#.", 0) == 0) notities += regel.substr(2);
        if (regel.rfind("msgid \"", 0) != 0) continue;
        std::string t;
        for (size_t i = 7; i + 1 < regel.size(); ++i) {
            if (regel[i] == '\\' && i + 2 < regel.size()) ++i;
            t += regel[i];
        }
        uit[t] = notities;
        notities.clear();
    }
    return uit;
}

// A text that the program fills out to a width (a field printed over
// another), or that has to fit the room before the next text (a title beside
// the legend, a menu's hint, a legend's labels), tells its translator that width: its note says "N characters"
// with the width the code gives it, so that the note follows the code.
TEST_P(Indeling, EveryFieldSaysItsWidth) {
    const Afloop& nl = afloop(std::string(nederlands));
    ASSERT_FALSE(nl.velden.empty());
    const std::map<std::string, std::string> notities = ponotities(GetParam());
    for (const auto& [tekst, breedte] : nl.velden) {
        const auto it = notities.find(alsutf8(tekst));
        if (it == notities.end()) continue;  // a text the file lacks: the test above says so
        EXPECT_NE(it->second.find(std::to_string(breedte) + " characters"), std::string::npos)
            << "po/" << GetParam() << ".po: the note on \"" << alsutf8(tekst) << "\" does not say its width, " << breedte
            << " characters:" << it->second;
    }
}

std::vector<std::string> anderetalen() {
    std::vector<std::string> t = talen();
    t.erase(t.begin());  // Dutch itself
    return t;
}

INSTANTIATE_TEST_SUITE_P(Talen, Indeling, ::testing::ValuesIn(anderetalen()),
                         [](const auto& info) { return info.param; });

// The rules themselves: what the comparison lets through and what it refuses.
Tekstcellen regel(int rij, std::initializer_list<std::pair<int, std::pair<std::string, int>>> stukken) {
    Tekstcellen t{};
    for (const auto& [kolom, stuk] : stukken)
        for (size_t i = 0; i < stuk.first.size(); ++i)
            t[size_t(rij - 1) * textColumns + size_t(kolom - 1) + i] = TextCell{uint8_t(stuk.first[i]), uint8_t(stuk.second), true};
    return t;
}

TEST(IndelingsRegels, FitsAndMisfits) {
    const Tekstcellen nl = regel(1, {{27, {"CIRKEL/HYPERBOOL Y=1/X", 7}}, {52, {"X", 11}}, {56, {"Y", 13}}, {60, {"-> Druk een toets...", 3}}});
    struct Geval {
        const char* wat;
        Tekstcellen en;
        bool goed;
    };
    const Geval gevallen[] = {
        {"the same place", regel(1, {{27, {"CIRCLE/HYPERBOLA Y=1/X", 7}}, {52, {"X", 11}}, {56, {"Y", 13}}, {60, {"-> Press a key...", 3}}}), true},
        {"a legend following a longer title", regel(1, {{27, {"CIRCLE/HYPERBOLAS Y=1/X", 7}}, {53, {"X", 11}}, {57, {"Y", 13}}, {60, {"-> Press a key...", 3}}}), true},
        {"a legend running into the message", regel(1, {{27, {"CIRCLE/HYPERBOLAS Y=1/X ", 7}}, {54, {"X", 11}}, {58, {"Y", 13}}, {60, {"-> Press a key...", 3}}}), false},
        {"a message moved", regel(1, {{27, {"CIRCLE/HYPERBOLA Y=1/X", 7}}, {52, {"X", 11}}, {56, {"Y", 13}}, {61, {"-> Press a key...", 3}}}), false},
        {"a message in another colour", regel(1, {{27, {"CIRCLE/HYPERBOLA Y=1/X", 7}}, {52, {"X", 11}}, {56, {"Y", 13}}, {60, {"-> Press a key...", 7}}}), false},
        {"a text left out", regel(1, {{27, {"CIRCLE/HYPERBOLA Y=1/X", 7}}, {52, {"X", 11}}, {56, {"Y", 13}}}), false},
        {"a text on the next row", regel(2, {{27, {"CIRCLE/HYPERBOLA Y=1/X", 7}}}), false},
    };
    for (const Geval& g : gevallen) {
        bool goed = true;
        for (int rij = 1; rij <= textRows; ++rij) goed &= vergelijk(nl, g.en, rij).empty();
        EXPECT_EQ(goed, g.goed) << g.wat;
    }
}
}  // namespace
