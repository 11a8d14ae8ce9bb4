// The pause of a rotation series and its steps by hand, through the main
// loop: the figure chosen with its defaults (the keys of the replay scripts
// of tests/figures/replay, from the main menu on), drawn with the given
// preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "render/assenbeelden.h"
#include "render/handdraai.h"
#include "state/projectie.h"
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
    int scannen = 0;     // scan passes, 0: no scanning
    bool wissen = false; // the first and third pass "wissen"
};

void zet(const Voorkeuren& v, bool wachten) {
    toestand.rotatienr = v.rotatie;
    voorkeur.aantalbeelden = v.beelden;
    voorkeur.stap = 360 / v.beelden;
    for (Optie o : {optieEenheidsvlakken, optieAssen, optieKarakteristiek})
        voorkeur.optiekleur[o] = v.alles ? 11 : 7;
    voorkeur.optiekleur[optieWachten] = wachten ? 11 : 7;
    voorkeur.optiekleur[optieScannen] = v.scannen > 0 ? 11 : 7;
    if (v.scannen > 0) voorkeur.scanbeurten = float(v.scannen);
    for (int p : {1, 3}) voorkeur.scanmodikleur[p] = v.wissen ? 11 : 7;
}

std::string naam(const Voorkeuren& v) {
    return std::to_string(v.figuur) + "/" + std::to_string(v.rotatie) + "/" + std::to_string(int(v.beelden)) +
           (v.alles ? "/alles" : "") + (v.scannen ? "/scan" + std::to_string(v.scannen) : "") +
           (v.wissen ? "/wissen" : "");
}

std::string keer(int n, const std::string& toets) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + toets;
    return s;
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
        // The sum of 7 steps ends just below 360: that frame is the full turn.
        {{1, 4, 7}, "left", 6, "  6/  7 : 309\xF8 rot.  4"},
        {{1, 4, 7}, "end right", 1, "  1/  7 :  51\xF8 rot.  4"},
        // A degree on and back leaves a rounding; the image steps do not take it along.
        {{1, 13, 17}, keer(6, "right") + " + - right", 7, "  7/ 17 : 148\xF8 rot. 13"},
        {{1, 13, 17}, keer(6, "right") + " + - left", 5, "  5/ 17 : 106\xF8 rot. 13"},
        {{1, 13, 17}, keer(6, "right") + " - right", 6, "  6/ 17 : 127\xF8 rot. 13"},
        {{1, 13, 17}, keer(6, "right") + " + + left", 6, "  6/ 17 : 127\xF8 rot. 13"},
        // With scanning, the frame as the series leaves it once scanned.
        {{1, 9, 9, false, 3}, "right right", 2, "  2/  9 :  80\xF8 rot.  9"},
        {{10, 9, 9, true, 3, true}, "right", 1, "  1/  9 :  40\xF8 rot.  9"},
    };
    std::map<std::string, std::vector<Beeld>> reeksen;
    for (const Geval& g : gevallen) {
        const std::string wat = naam(g.v);
        SCOPED_TRACE(wat + ": " + g.stappen);
        if (!reeksen.count(wat)) reeksen[wat] = reeksbeelden(g.v);
        const std::vector<Beeld>& film = reeksen[wat];
        ASSERT_LT(size_t(g.beeld), film.size());

        gepauzeerd(g.v, g.stappen);
        EXPECT_EQ(tekst(1, 1, 22), g.status);
        EXPECT_EQ(tekst(1, 60, 20), "PAUZE Spatie: verder");
        EXPECT_EQ(kleur(1, 60), 3);
        if (g.beeld != 0 || g.v.figuur != 0) {  // the null figure's first frame is drawn once, on a clear screen
            // No message but the pause's: the frame is the series' own, without its wait.
            const Beeld b = beeldvan(screen);
            EXPECT_TRUE(b.pixels == film[size_t(g.beeld)].pixels);
            EXPECT_EQ(b.tekst, film[size_t(g.beeld)].tekst);
        }
    }
}

// Steps by hand neither wait nor pause, not even for their scan: only the
// frame end holds each on the screen, and no tune sounds.
TEST(Pauze, StepsNeitherPauseNorWait) {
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
    EXPECT_EQ(tekst(1, 60, 20), "PAUZE Spatie: verder");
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

namespace {
// The picture without the status line and what row 2 says of the hand
// (columns 1 to 26 of rows 1 and 2), where the rotation mode and the turns
// by hand are named.
Beeld zonderstatus(Beeld b) {
    for (int y = 0; y < 2 * cellHeight; ++y)
        for (int x = 0; x < 26 * cellWidth; ++x) b.pixels[size_t(y) * screenWidth + size_t(x)] = 0xFF;
    b.tekst.erase(0, 26);
    b.tekst.erase(59 - 26, 26);
    return b;
}
}  // namespace

// A turn by hand in a plane is the rotation mode of that plane; a plane and
// its complement turned alike are the double turns.
TEST(Handdraai, EachPlaneTurnsAsItsRotationMode) {
    struct Geval {
        std::string stappen;  // from 0 degrees of the series of mode 1
        int16_t modus;
        int beeld;
    };
    const Geval gevallen[] = {
        {"1 right right", 5, 2},
        {"2" + keer(40, "+"), 6, 1},
        {"3 right right right - +", 7, 3},
        {"4 left", 8, 8},  // -40 degrees, the series' 320
        {"tab tab tab tab tab right right", 9, 2},
        {"6 right" + keer(40, "+"), 10, 2},
        {"1 right right 2 right right", 11, 2},
        {"4 right" + keer(40, "up"), 12, 1},  // Up turns the complement, x1-y1
        {"5 right 6 right", 13, 1},
        {"6" + keer(40, "down") + " left", 13, 8},
    };
    std::map<int, std::vector<Beeld>> reeksen;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.stappen);
        const Voorkeuren modus{1, g.modus, 9, true};
        if (!reeksen.count(g.modus)) reeksen[g.modus] = reeksbeelden(modus);
        gepauzeerd({1, 1, 9, true}, g.stappen);
        EXPECT_EQ(tekst(1, 1, 22), "  0/  9 :   0\xF8 rot.  1");  // the series stands at 0
        EXPECT_EQ(tekst(2, 1, 6), "+ hand");
        const Beeld b = zonderstatus(beeldvan(screen)), film = zonderstatus(reeksen[g.modus][size_t(g.beeld)]);
        EXPECT_TRUE(b.pixels == film.pixels);
        EXPECT_EQ(b.tekst, film.tekst);
    }
}

// Turns in several planes compose in the order they were made, on top of
// the series' own turn: the axes' images against 4 x 4 rotations in double.
TEST(Handdraai, TurnsComposeInTheOrderMade) {
    using M = std::array<std::array<double, 4>, 4>;
    const auto vlak = [](int p, int q, double graden) {
        M r{};
        for (int i = 0; i < 4; ++i) r[size_t(i)][size_t(i)] = 1;
        const double a = graden * 3.14159265358979 / 180;
        r[size_t(p)][size_t(p)] = r[size_t(q)][size_t(q)] = std::cos(a);
        r[size_t(p)][size_t(q)] = std::sin(a);
        r[size_t(q)][size_t(p)] = -std::sin(a);
        return r;
    };
    const auto maal = [](const M& a, const M& b) {
        M m{};
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = 0; j < 4; ++j)
                for (size_t k = 0; k < 4; ++k) m[i][j] += a[i][k] * b[k][j];
        return m;
    };
    enum { x1, x2, y1, y2 };
    struct Geval {
        std::string stappen;
        std::vector<M> draaien;  // in the order made
        double rothoek;          // the series' angle, mode 1: x1 turned in the paper plane
        std::string regel2;
    };
    const Geval gevallen[] = {
        {"1" + keer(30, "+") + " 3" + keer(20, "+"), {vlak(x1, x2, 30), vlak(x1, y1, 20)}, 0, "+ hand"},
        {"3" + keer(20, "+") + " 1" + keer(30, "+"), {vlak(x1, y1, 20), vlak(x1, x2, 30)}, 0, "+ hand"},
        {"5 right 2 - - 4 right right", {vlak(x1, y2, 40), vlak(y1, y2, -2), vlak(x2, y2, 80)}, 0, "+ hand"},
        {"4 right 1 right 4 right", {vlak(x2, y2, 40), vlak(x1, x2, 40), vlak(x2, y2, 40)}, 0, "+ hand"},
        {"right 1 right up up", {vlak(x1, x2, 40), vlak(y1, y2, 2)}, 40, "+ hand x1-x2 40\xF8 y1-y2 2\xF8"},
        {"1 right end", {vlak(x1, x2, 40)}, 360, "+ hand x1-x2 40\xF8"},
        {"1 right right 3 right 0 home", {}, 0, ""},
        {"5 + -", {}, 0, ""},  // turned and back: nothing in force
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.stappen);
        gepauzeerd({1, 1, 9}, g.stappen);
        EXPECT_EQ(reeks.rothoek, float(g.rothoek));
        EXPECT_EQ(rij(2).substr(0, 26), (g.regel2 + std::string(26, ' ')).substr(0, 26));
        M m{};
        for (size_t i = 0; i < 4; ++i) m[i][i] = 1;
        for (const M& r : g.draaien) m = maal(r, m);
        const Projectie& p = projectie;
        const double a = g.rothoek * 3.14159265358979 / 180;
        const double rust[4][2] = {{std::cos(a), std::sin(a)},
                                   {0.8 * std::cos(55 * 3.14159265358979 / 180), 0.8 * std::sin(55 * 3.14159265358979 / 180)},
                                   {0, 1},
                                   {0.7 * std::cos(-40 * 3.14159265358979 / 180), 0.7 * std::sin(-40 * 3.14159265358979 / 180)}};
        const float beelden[4][2] = {{p.ux1, p.vx1}, {p.ux2, p.vx2}, {p.uy1, p.vy1}, {p.uy2, p.vy2}};
        for (size_t i = 0; i < 4; ++i)
            for (size_t c = 0; c < 2; ++c) {
                double verwacht = 0;
                for (size_t k = 0; k < 4; ++k) verwacht += m[i][k] * rust[k][c];
                EXPECT_NEAR(beelden[i][c], verwacht, 2e-6) << "axis " << i << (c ? " v" : " u");
            }
    }
}

// Home undoes every turn by hand: the series' own frame again.
TEST(Handdraai, HomeRestoresTheSeriesFrame) {
    const Voorkeuren v{3, 10, 36, true};
    const std::vector<Beeld> film = reeksbeelden(v);
    gepauzeerd(v, "right 3 right right 1" + keer(10, "up") + " home");
    EXPECT_FALSE(reeks.hand.aan);
    EXPECT_TRUE(beeldvan(screen) == film[0]);
    EXPECT_EQ(tekst(1, 60, 20), "PAUZE x1-x2         ");
}

// Going on keeps the turns by hand for the rest of the series; the next
// series starts from the rest images.
TEST(Handdraai, TheSeriesGoesOnTurnedAndTheNextStartsAtRest) {
    Proef p(figuurtoetsen(1) + " space@0 6 right right space");
    zet({1, 4, 9}, false);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 1 + 2 + 9);
    EXPECT_EQ(tekst(1, 1, 22), "  9/  9 : 360\xF8 rot.  4");
    EXPECT_EQ(tekst(2, 1, 16), "+ hand x2-y1 80\xF8");
    const Assenbeelden gedraaid = huidigebeelden(projectie);
    EXPECT_EQ(gedraaid, handgedraaid(draaibeelden(4, 360 * toestand.pi / 180, projectie), reeks.hand));
    // The next series: back to the menu, and drawn again.
    p.keys("x enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_FALSE(reeks.hand.aan);
    EXPECT_EQ(huidigebeelden(projectie), draaibeelden(4, 360 * toestand.pi / 180, projectie));
    EXPECT_EQ(tekst(2, 1, 26), std::string(26, ' '));
}

// Right from the series' last angle and Left from 0 wrap round the circle
// for every image count: where the sum of the steps ends at (about) 360,
// that frame is the picture of 0 and is passed over.
TEST(Pauze, TheStepsWrapForEveryImageCount) {
    for (int n = 1; n <= 360; ++n) {
        SCOPED_TRACE(n);
        std::vector<float> hoeken{0};
        const float stap = 360.0f / float(n);
        for (float h = stap; !(h > 360); h = h + stap) hoeken.push_back(h);
        const bool vol = std::fabs(hoeken.back() - 360) < stap / 2;
        const size_t laatste = hoeken.size() - 1;
        gepauzeerd({0, 4, float(n)}, "end right");
        EXPECT_EQ(reeks.rothoek, hoeken[vol ? std::min<size_t>(1, laatste) : 0]);
        gepauzeerd({0, 4, float(n)}, "left");
        EXPECT_EQ(reeks.rothoek, hoeken[vol && laatste > 0 ? laatste - 1 : laatste]);
    }
}

// Space while a scanned frame is drawn pauses once it is complete and cuts
// none of it short: no signal, every pass, the series' own frame.
TEST(Pauze, SpaceDuringTheScanCutsNothingShort) {
    const Voorkeuren v{10, 9, 9, false, 3, true};
    voorkeur.optiekleur[optieKarakteristiek] = 11;
    const std::vector<Beeld> film = reeksbeelden(v);
    const auto signalen = [](const ScriptBackend& b) {
        return std::count_if(b.tunes().begin(), b.tunes().end(), [](const auto& t) { return t.tune == "o4l12d"; });
    };
    // Undisturbed, the series gives the signal once more, as it ends.
    Proef ongestoord(figuurtoetsen(10));
    zet(v, false);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    const auto gewoon = signalen(ongestoord.script());
    for (double t : {0.0, 0.05, 0.3, 0.6, 1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(t);
        Proef p(figuurtoetsen(10) + " space@" + std::to_string(t));
        zet(v, false);
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        EXPECT_EQ(signalen(p.script()), gewoon - 1);
        ASSERT_EQ(tekst(1, 60, 5), "PAUZE");
        ASSERT_GE(reeks.beeldnr, 1);
        EXPECT_TRUE(beeldvan(screen) == film[size_t(reeks.beeldnr - 1)]);
    }
}

// At the wait after a frame a drag does nothing: its Space would answer the
// wait and its degrees turn a later frame.
TEST(Pauze, ADragDoesNothingAtTheWait) {
    struct Kijker : ScriptBackend {
        using ScriptBackend::ScriptBackend;
        Key waitKey(const Screen& s) override {
            if (tekst(1, 60, 20) == "-> Druk een toets...") bijwacht.push_back(s.turnByHand);
            return ScriptBackend::waitKey(s);
        }
        std::vector<TurnByHand> bijwacht;
    };
    Proef p;
    Kijker k(figuurtoetsen(1) + " x x");
    setBackend(&k);
    zet({1, 4, 9}, true);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    ASSERT_GE(k.bijwacht.size(), 2u);
    for (TurnByHand t : k.bijwacht) EXPECT_EQ(t, TurnByHand::none);
    EXPECT_EQ(k.bijwacht.size(), 3u);  // the waits of frames 0 and 1, and the one after the keys ran out
}
