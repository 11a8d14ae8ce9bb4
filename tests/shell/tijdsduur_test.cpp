// How long the program takes in the replay's virtual time: each tune as long
// as its notation says, and a rotation series exactly its pauses and
// refreshes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "support/proef.h"

namespace {

// The script backend, noting how far each tune moved its clock.
class Tunestopwatch : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override {
        const double begin = now();
        ScriptBackend::play(s, tune, notes);
        duur.push_back({std::string(tune), now() - begin});
    }
    std::vector<std::pair<std::string, double>> duur;
};

// A whole note lasts 2 s at 120 quarter notes a minute; "l"n and "p"n last
// 1/n of it, and a note keeps the current length.
constexpr double heel = 2.0;
const std::map<std::string, double> tunes = {
    {"o4l12d", heel / 12},                  // the signal
    {"l21o3c", heel / 21},                  // "Bent u zeker ?", the wait after a frame
    {"l21o3cp21gp21>c", 5 * heel / 21},     // main menu
    {"p21l21o3dp21fp21g", 6 * heel / 21},   // figure menu
    {"l21o3ap21fp21d", 5 * heel / 21},      // rotation choice
    {"p21l21o3gp21fp21e", 6 * heel / 21},   // projection axes
    {"p21l21o3fp21gp21c", 6 * heel / 21},   // preferences
    {"p18l18o4c<gfdc", 6 * heel / 18},      // the end
    {"p18l18o3cdfa>c", 6 * heel / 18},      // welcome pages 1 to 4
    {"l18o3g", heel / 18},
    {"l18o3e", heel / 18},
    {"l18o3c", heel / 18},
};

}  // namespace

// Through every page that sounds, a drawing of the null figure and the end
// of the program: every tune the program has is heard, each for exactly its
// length.
TEST(Tijdsduur, EveryTuneLastsWhatItsNotationSays) {
    Proef p;
    Tunestopwatch klok(
        "enter enter enter enter "          // the welcome pages
        "down enter enter "                 // figure menu, the null figure
        "down down enter enter "            // rotation choice
        "down down down enter enter enter " // projection axes, both confirmed
        "down down down down enter enter "  // preferences, Enter leaves
        "enter x "                          // a drawing, then the key after it
        "up enter x "                       // " -> END", not confirmed
        "enter enter");                     // confirmed
    setBackend(&klok);
    EXPECT_THROW(programma(), ProgramEnd);

    std::set<std::string> gehoord;
    for (const auto& [tune, seconden] : klok.duur) {
        SCOPED_TRACE(tune);
        gehoord.insert(tune);
        ASSERT_TRUE(tunes.count(tune));
        EXPECT_NEAR(seconden, tunes.at(tune), 1e-9);
    }
    std::set<std::string> alle;
    for (const auto& t : tunes) alle.insert(t.first);
    EXPECT_EQ(gehoord, alle);
}

// A default series (nine images: ten frames) takes, between the signal that
// opens its window and the one that closes it, the opening signal, two
// pauses of 0.05 s in every figure frame and one display refresh (1/60 s) at
// the end of every frame; the null figure only the refreshes. Then the
// closing signal, and the wait for a key.
TEST(Tijdsduur, DefaultSeriesTakesItsPausesAndRefreshesOnly) {
    const char* enters[11] = {"",
                              "enter enter enter enter",
                              "enter enter enter enter",
                              "enter",
                              "enter enter enter",
                              "enter enter enter enter",
                              "enter enter enter",
                              "enter",
                              "enter enter enter",
                              "enter enter enter",
                              "enter enter enter enter"};
    const double signaal = heel / 12, verversing = 1.0 / 60, pauze = 0.05;
    for (int nr = 0; nr <= 10; ++nr) {
        SCOPED_TRACE(nr);
        std::string keys = "enter enter enter enter down enter ";
        for (int i = 0; i < nr; ++i) keys += "down ";
        keys += "enter " + std::string(enters[nr]) + " enter";
        Proef p(keys);
        EXPECT_THROW(programma(), ScriptExhausted);
        const auto& t = p.script().tunes();
        ASSERT_GE(t.size(), 2u);
        const auto &open = t[t.size() - 2], &dicht = t[t.size() - 1];
        EXPECT_EQ(open.tune, "o4l12d");
        EXPECT_EQ(dicht.tune, "o4l12d");
        EXPECT_EQ(p.script().framesEnded(), 10);
        const double beeld = nr == 0 ? verversing : 2 * pauze + verversing;
        EXPECT_NEAR(dicht.time - open.time, signaal + 10 * beeld, 1e-6);
        EXPECT_NEAR(p.script().now() - dicht.time, signaal, 1e-6);
    }
}
