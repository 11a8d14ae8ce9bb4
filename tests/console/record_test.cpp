// The record of what was drawn: painted again in order, it gives the screen's
// pixels, for small drawings that test its edges and for every page and frame
// the figures' replay scripts show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Pixels where the painted record differs from the screen.
int verschil() {
    std::vector<uint8_t> painted(size_t(screenWidth) * screenHeight);
    paintRecord(screen.record, painted.data());
    int n = 0;
    for (size_t i = 0; i < painted.size(); ++i) n += painted[i] != screen.pixels[i];
    return n;
}
}  // namespace

TEST(Record, PaintedAgainItGivesThePixels) {
    const struct {
        const char* naam;
        std::function<void()> teken;
    } gevallen[] = {
        {"a run of lines, erased in part in colour 0",
         [] {
             setWindow(-1, -1, 1, 1);
             drawLine(-0.9, -0.9, 0.3, 0.7, 14);
             lineTo(0.8, -0.2, 14);
             lineTo(-0.9, -0.9, 14);
             drawLine(-1, 0, 1, 0.1, 0);
         }},
        // An end a hair under the half between two pixels: as a float it
        // would be on the half, and round to the other pixel.
        {"ends next to the half of a pixel",
         [] {
             for (int i = 0; i < 200; ++i) {
                 const double x = 100.5 - 1e-11 * i, y = 20.5 + 1e-11 * i;
                 drawLine(x, y, x + 300.5 - 1e-12 * i, y + 7.5, i % 15 + 1);
             }
         }},
        {"lines leaving the screen, points, a fill up to a border",
         [] {
             drawLine(-1000, -50, 2000, 900, 3);
             drawLine(300, 100, 1e30, 1e30, 5);
             setPoint(639, 479, 12);
             setPoint(-3, 10, 12);
             drawLine(100, 100, 200, 100, 9);
             lineTo(200, 200, 9);
             lineTo(100, 200, 9);
             lineTo(100, 100, 9);
             paint(150, 150, 9);
             paint(5, 470, 4);  // the whole screen but the box
         }},
        {"text over lines, lines over text, scrolled up",
         [] {
             drawLine(0, 0, 639, 479, 10);
             locate(29, 1);
             setColor(11);
             printLine("Regel die omhoog schuift");
             printLine("en nog een");
             drawLine(0, 479, 639, 0, 13);
             locate(30, 70);
             print("1234567890123");  // past the end: one more row up
         }},
        {"lines laid on from layers",
         [] {
             std::vector<LineLayer> lagen(3);
             lagen[2].line(0, 0, 639, 479, 2);
             lagen[0].line(0, 479, 639, 0, 6);
             lagen[1].line(320, 0, 320, 479, 7);
             lagen[2].line(639, 479, 0, 240, 2);
             drawLine(10, 10, 20, 20, 1);
             layOnScreen(lagen);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Proef p;
        recordDrawing(true);
        g.teken();
        EXPECT_FALSE(screen.record.items.empty());
        EXPECT_EQ(verschil(), 0);
    }
}

TEST(Record, KeepsNothingUntilAskedAndForgetsAtAClear) {
    Proef p;
    drawLine(0, 0, 100, 100, 3);
    print("x");
    EXPECT_TRUE(screen.record.items.empty());
    recordDrawing(true);
    drawLine(0, 0, 100, 100, 3);
    lineTo(200, 50, 3);  // joins the run
    EXPECT_EQ(screen.record.items.size(), 1u);
    EXPECT_EQ(screen.record.points.size(), 3u);
    clearScreen();
    EXPECT_TRUE(screen.record.items.empty());
    EXPECT_TRUE(screen.record.points.empty());
}

namespace {
std::string leesbestand(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A script backend that paints the record again whenever the screen is shown
// and counts the pictures and the pixels that differed.
class Naschilder : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    Key waitKey(const Screen& s) override {
        kijk();
        return ScriptBackend::waitKey(s);
    }
    void frameEnd(const Screen& s) override {
        kijk();
        ScriptBackend::frameEnd(s);
    }
    void sleep(const Screen& s, double seconds) override {
        kijk();
        ScriptBackend::sleep(s, seconds);
    }
    int beelden = 0, fout = 0;

private:
    void kijk() {
        ++beelden;
        if (verschil() != 0) ++fout;
    }
};
}  // namespace

TEST(Record, EveryPictureOfTheFiguresScripts) {
    const std::filesystem::path map = std::filesystem::path(__FILE__).parent_path().parent_path() / "figures" / "replay";
    struct Geval {
        std::string naam, toetsen;
        bool scan = false;  // scanning with "wissen", every option on, a coloured screen
    };
    std::vector<Geval> gevallen{{"null figure", "enter enter enter enter enter"}};
    for (const auto& f : std::filesystem::directory_iterator(map)) gevallen.push_back({f.path().filename().string(), leesbestand(f.path())});
    ASSERT_GE(gevallen.size(), 11u);
    for (const Geval& g : std::vector<Geval>(gevallen))
        if (g.naam.rfind("figuur08", 0) == 0 || g.naam.rfind("figuur01", 0) == 0) gevallen.push_back({g.naam + ", scanned", g.toetsen, true});
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Proef p;
        std::string toetsen = g.toetsen;
        if (g.scan) {
            // From the main menu on, with the preferences set beforehand.
            const std::string welkom = "enter enter enter enter";
            toetsen.erase(toetsen.find(welkom), welkom.size());
        }
        Naschilder n(toetsen);
        setBackend(&n);
        recordDrawing(true);
        if (g.scan) {
            voorkeur.schermkleur = 3;
            voorkeur.scanbeurten = 2;
            voorkeur.scanmodikleur[1] = 11;  // pass 1 "wissen"
            for (Optie o : {optieEenheidsvlakken, optieAssen, optieKarakteristiek, optieScannen}) voorkeur.optiekleur[o] = 11;
            kleurenschema();
            EXPECT_THROW(hoofdlus(), ScriptExhausted);
        } else {
            EXPECT_THROW(programma(), ScriptExhausted);
        }
        EXPECT_GT(n.beelden, 10);
        EXPECT_EQ(n.fout, 0);
    }
}
