// The pause of a rotation series and its steps by hand, through the main
// loop: the figure chosen with its defaults (the keys of the replay scripts
// of tests/figures/replay, from the main menu on), drawn with the given
// preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// The keys that choose figure nr (0: the null figure, none) from the main
// menu, every prompt answered with Enter, and draw it (" -> AFBEELDEN").
std::string figuurtoetsen(int nr) {
    if (nr == 0) return "enter";
    const std::filesystem::path map = std::filesystem::path(__FILE__).parent_path().parent_path() / "figures" / "replay";
    for (const auto& f : std::filesystem::directory_iterator(map)) {
        const std::string naam = f.path().filename().string();
        if (naam.rfind("figuur" + std::string(nr < 10 ? "0" : "") + std::to_string(nr) + "_", 0) != 0) continue;
        std::ifstream in(f.path());
        std::stringstream s;
        s << in.rdbuf();
        std::string keys = s.str();
        // The scripts start at the welcome pages; the main loop starts at the menu.
        const std::string welkom = "enter enter enter enter";
        keys.erase(keys.find(welkom), welkom.size());
        return keys;
    }
    ADD_FAILURE() << "no replay script of figure " << nr;
    return {};
}

struct Voorkeuren {
    int figuur;
    int16_t rotatie;
    float beelden;
    bool alles = false;  // unit planes, axes and characteristic curves too
};

void zet(const Voorkeuren& v, bool wachten) {
    toestand.rotatienr = v.rotatie;
    voorkeur.aantalbeelden = v.beelden;
    voorkeur.stap = 360 / v.beelden;
    for (Optie o : {optieEenheidsvlakken, optieAssen, optieKarakteristiek})
        voorkeur.optiekleur[o] = v.alles ? 11 : 7;
    voorkeur.optiekleur[optieWachten] = wachten ? 11 : 7;
}

// Everything the screen shows, but the messages' place in row 1 (columns
// 60 to 80), where the wait says "-> Druk een toets..." and the pause
// "PAUZE".
struct Beeld {
    std::vector<uint8_t> pixels;
    std::string tekst;
    bool operator==(const Beeld&) const = default;
};

Beeld beeldvan(const Screen& s) {
    Beeld b{std::vector<uint8_t>(s.pixels.begin(), s.pixels.end()), {}};
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 59 * cellWidth; x < screenWidth; ++x) b.pixels[size_t(y) * screenWidth + size_t(x)] = 0xFF;
    for (int r = 1; r <= textRows; ++r) b.tekst += r == 1 ? tekst(1, 1, 59) : rij(r);
    return b;
}

// The series' frames as it draws them, each when it ends.
class Filmpje : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    void frameEnd(const Screen& s) override {
        ScriptBackend::frameEnd(s);
        beelden.push_back(beeldvan(s));
    }
    std::vector<Beeld> beelden;
};

// The series with the wait after each frame, every wait answered with a key.
std::vector<Beeld> reeksbeelden(const Voorkeuren& v) {
    std::string keys = figuurtoetsen(v.figuur);
    for (int i = 0; i <= 400; ++i) keys += " x";
    Proef p;
    Filmpje film(keys);
    setBackend(&film);
    zet(v, v.figuur != 0);  // the null figure has no wait
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    return film.beelden;
}

// Paused on the first frame (Space comes at once), then the steps by hand.
void gepauzeerd(const Voorkeuren& v, const std::string& stappen) {
    Proef p(figuurtoetsen(v.figuur) + " space@0 " + stappen);
    zet(v, false);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
}
}  // namespace

TEST(Pauze, EveryStepShowsTheSeriesOwnFrameAtItsAngle) {
    struct Geval {
        Voorkeuren v;
        std::string stappen;
        int beeld;  // the series' frame it shows, from 0
        std::string status;
    };
    const Geval gevallen[] = {
        {{1, 4, 9}, "", 0, "  0/  9 :   0\xF8 rot.  4"},
        {{1, 4, 9}, "right right", 2, "  2/  9 :  80\xF8 rot.  4"},
        {{1, 4, 9}, "right right left", 1, "  1/  9 :  40\xF8 rot.  4"},
        {{1, 4, 9}, "left", 8, "  8/  9 : 320\xF8 rot.  4"},  // back past 0
        {{1, 4, 9}, "end", 9, "  9/  9 : 360\xF8 rot.  4"},
        {{1, 4, 9}, "end right", 1, "  1/  9 :  40\xF8 rot.  4"},  // on past 360
        {{1, 4, 9}, "right x up 7 home", 0, "  0/  9 :   0\xF8 rot.  4"},  // other keys do nothing
        {{5, 7, 13}, "left", 12, " 12/ 13 : 332\xF8 rot.  7"},  // 13 images have no 360
        {{5, 7, 13}, "end right", 0, "  0/ 13 :   0\xF8 rot.  7"},
        {{3, 10, 36, true}, "+ + + + + + + + + +", 1, "  1/ 36 :  10\xF8 rot. 10"},
        {{3, 10, 36, true}, "right right right - - - - - - - - - -", 2, "  2/ 36 :  20\xF8 rot. 10"},
        {{2, 1, 360}, "- -", 358, "358/360 : 358\xF8 rot.  1"},
        {{6, 13, 20, true}, "end left left", 18, " 18/ 20 : 324\xF8 rot. 13"},
        {{0, 4, 9}, "right right right", 3, "  3/  9 : 120\xF8 rot.  4"},
        {{0, 8, 36, true}, "right right", 2, "  2/ 36 :  20\xF8 rot.  8"},
    };
    std::map<std::string, std::vector<Beeld>> reeksen;
    for (const Geval& g : gevallen) {
        const std::string wat = std::to_string(g.v.figuur) + "/" + std::to_string(g.v.rotatie) + "/" +
                                std::to_string(int(g.v.beelden)) + (g.v.alles ? "/alles" : "");
        SCOPED_TRACE(wat + ": " + g.stappen);
        if (!reeksen.count(wat)) reeksen[wat] = reeksbeelden(g.v);
        const std::vector<Beeld>& film = reeksen[wat];
        ASSERT_LT(size_t(g.beeld), film.size());

        gepauzeerd(g.v, g.stappen);
        EXPECT_EQ(tekst(1, 1, 22), g.status);
        EXPECT_EQ(tekst(1, 60, 20), "PAUZE               ");
        EXPECT_EQ(kleur(1, 60), 3);
        if (g.beeld != 0 || g.v.figuur != 0) {  // the null figure's first frame is drawn once, on a clear screen
            // No message but the pause's: the frame is the series' own, without its wait.
            const Beeld b = beeldvan(screen);
            EXPECT_TRUE(b.pixels == film[size_t(g.beeld)].pixels);
            EXPECT_EQ(b.tekst, film[size_t(g.beeld)].tekst);
        }
    }
}

// Steps by hand neither scan nor wait nor pause: only the frame end holds
// each on the screen, and no tune sounds.
TEST(Pauze, StepsNeitherScanNorWait) {
    const Voorkeuren v{1, 4, 9};
    const auto toetsen = [&](const std::string& stappen) {
        // The first frame scans in full (Space came during its lines, and
        // then the frame takes no more keys) and waits for its key.
        Proef p(figuurtoetsen(1) + " space@0 x " + stappen);
        zet(v, true);
        voorkeur.optiekleur[optieScannen] = 11;
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        return std::tuple(p.script().tunes().size(), p.script().now(), p.script().framesEnded());
    };
    const auto [tunes, tijd, beelden] = toetsen("");
    const auto [tunes3, tijd3, beelden3] = toetsen("right right right");
    EXPECT_EQ(beelden, 1);
    EXPECT_EQ(beelden3, 4);
    EXPECT_EQ(tunes3, tunes);
    // A patient user's three keys and three frame ends, nothing more.
    EXPECT_LE(tijd3 - tijd, 3 * 0.25 + 3.0 / 60 + 1e-6);
    EXPECT_EQ(reeks.rothoek, 120);
    EXPECT_EQ(tekst(2, 27, 20), std::string(20, ' '));
    EXPECT_EQ(tekst(1, 60, 20), "PAUZE               ");
}

TEST(Pauze, SpaceOrEnterResumesWithTheSeriesOwnStep) {
    for (const char* verder : {"space", "enter"}) {
        SCOPED_TRACE(verder);
        Proef p(figuurtoetsen(1) + " space@0 right right " + verder);
        zet({1, 4, 9}, false);
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        // Frame 0, two steps, then 120 .. 360 and the end of a series.
        EXPECT_EQ(p.script().framesEnded(), 1 + 2 + 7);
        EXPECT_EQ(tekst(1, 1, 22), "  9/  9 : 360\xF8 rot.  4");
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_EQ(p.script().tunes().back().tune, "o4l12d");
    }
    // Turned back by hand, the series goes through the turn again from there.
    Proef p(figuurtoetsen(0) + " space@0 end left left space");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 1 + 3 + 2);
    EXPECT_EQ(tekst(1, 1, 22), "  9/  9 : 360\xF8 rot.  4");
}

TEST(Pauze, EscapeEndsThePausedSeries) {
    Proef p(figuurtoetsen(1) + " space@0 right esc");
    zet({1, 4, 9}, false);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 2);
    EXPECT_EQ(reeks.rothoek, 40);
    EXPECT_EQ(tekst(1, 1, 22), "  1/  9 :  40\xF8 rot.  4");
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_EQ(p.script().tunes().back().tune, "o4l12d");
    // The main loop waits under it, and the next key goes back to the menu.
    p.keys("x");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(rij(4).substr(13, 13), " -> AFBEELDEN");
}

// Keys that come faster than frames are drawn are taken together: one frame
// for all of them, the same picture as a frame for each.
TEST(Pauze, StepsFasterThanFramesAreTakenTogether) {
    for (int figuur : {1, 0}) {
        SCOPED_TRACE(figuur);
        Proef een(figuurtoetsen(figuur) + " space@0 right + + right - home end left");
        zet({figuur, 4, 9}, false);
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        EXPECT_EQ(een.script().framesEnded(), 1 + 8);
        const Beeld los = beeldvan(screen);

        Proef samen(figuurtoetsen(figuur) + " space@0 right +@0 +@0 right@0 -@0 home end@0 left@0");
        zet({figuur, 4, 9}, false);
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        EXPECT_EQ(samen.script().framesEnded(), 1 + 2);
        EXPECT_EQ(reeks.rothoek, 320);
        // The null figure leaves the tips of its axes behind: the picture
        // depends on the frames drawn, so it is compared for the figure.
        if (figuur != 0) {
            EXPECT_TRUE(beeldvan(screen) == los);
        }
    }
}

// What a drag or the wheel stands for, as the backend sees it at each wait
// for a key: nothing in the menus, the pause's steps while paused.
TEST(Pauze, TheBackendKnowsWhatADragStandsFor) {
    struct Kijker : ScriptBackend {
        using ScriptBackend::ScriptBackend;
        Key waitKey(const Screen& s) override {
            gezien.push_back(s.turnByHand);
            return ScriptBackend::waitKey(s);
        }
        Key pollKey(const Screen& s) override {
            if (tijdensreeks == TurnByHand::none) tijdensreeks = s.turnByHand;
            return ScriptBackend::pollKey(s);
        }
        std::vector<TurnByHand> gezien;
        TurnByHand tijdensreeks = TurnByHand::none;
    };
    Proef p;
    Kijker k(figuurtoetsen(1) + " space@0 right space x");
    setBackend(&k);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(k.tijdensreeks, TurnByHand::running);
    ASSERT_GE(k.gezien.size(), 4u);
    const size_t n = k.gezien.size();
    // ... the pause at its two keys, the end of the series, the main menu.
    EXPECT_EQ(k.gezien[n - 4], TurnByHand::paused);
    EXPECT_EQ(k.gezien[n - 3], TurnByHand::paused);
    EXPECT_EQ(k.gezien[n - 2], TurnByHand::none);
    EXPECT_EQ(k.gezien[n - 1], TurnByHand::none);
    EXPECT_EQ(k.gezien.front(), TurnByHand::none);
}
