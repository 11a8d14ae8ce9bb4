// Films from the replay tool's script backend: the GIF read back must hold
// the very pictures the program showed, for as long as it showed them.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/backend/picture/gif.h"
#include "shell/hoofdlus.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/filmproef.h"
#include "support/proef.h"

namespace {
namespace fs = std::filesystem;

fs::path map(const std::string& naam) {
    return eigenMap("fourview-film-" + naam);
}

// From the main menu: the circle with every prompt answered with Enter,
// then " -> AFBEELDEN", the last of these nine keys.
constexpr const char* cirkel = "down enter down enter enter enter enter enter enter ";
constexpr int toetsenTotAfbeelden = 9;

struct Opname {
    std::unique_ptr<ScriptBackend> script;
    std::unique_ptr<Kijker> kijker;
};

// Runs the main loop from the start values on the keys, with the given
// wait-after-each-frame preference, until the keys run out.
Opname speel(const std::string& toetsen, const fs::path& uit, bool wachten, bool opbouwen = false) {
    beginwaarden();
    screen = Screen{};
    if (wachten) voorkeur.optiekleur[optieWachten] = 11;
    if (opbouwen) voorkeur.optiekleur[optieBeeldOpbouwen] = 11;
    Opname o;
    o.script = std::make_unique<ScriptBackend>(toetsen, uit.string());
    o.kijker = std::make_unique<Kijker>(*o.script, toetsenTotAfbeelden);
    setBackend(o.kijker.get());
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    setBackend(nullptr);
    return o;
}
}  // namespace

TEST(Film, SeriesToTheEndOfTheScriptHoldsEveryPictureForItsVirtualTime) {
    const fs::path uit = map("reeks");
    Opname o = speel(std::string(cirkel) + "movie reeks", uit, false);
    // Ten series frames, the signal tune, "-> Druk een toets...".
    EXPECT_EQ(o.script->framesEnded(), 10);
    const GifFilm film = readGif((uit / "reeks.gif").string());
    // The last picture lasts as long as a patient user takes for a next key.
    verwachtFilm(film, o.kijker->getoond, o.script->now() + 0.25);
    ASSERT_FALSE(film.frames.empty());
    EXPECT_TRUE(film.frames.back().rgb == leesPng((uit / "final.png").string()));
    EXPECT_LT(fs::file_size(uit / "reeks.gif"), 100u * 1024u);
}

TEST(Film, WaitsAfterEachFrameEndAtTheShotThatGivesTheLastPicture) {
    const fs::path uit = map("wachten");
    // Two frames are passed with Enter; the third is the shot; Escape ends
    // the waiting and the film, the series runs on unrecorded.
    Opname o = speel(std::string(cirkel) + "movie wacht enter enter shot derde wait 1.5 esc", uit, true);
    auto& getoond = o.kijker->getoond;
    // The pictures of the film: up to the wait at which the shot was taken.
    const int bijShot = toetsenTotAfbeelden + 2;
    while (!getoond.empty() && getoond.back().genomen > bijShot) getoond.pop_back();
    const double escGenomen = o.kijker->toetsGenomen[size_t(bijShot)];
    const GifFilm film = readGif((uit / "wacht.gif").string());
    verwachtFilm(film, getoond, escGenomen);
    ASSERT_FALSE(film.frames.empty());
    EXPECT_TRUE(film.frames.back().rgb == leesPng((uit / "derde.png").string()));
    // It lasts until Escape is taken, 1.75 s after the Enter before it.
    EXPECT_GT(film.frames.back().delay, 140);
}

TEST(Film, NextMovieEndsTheFirstAndStartsAfresh) {
    const fs::path uit = map("twee");
    Opname o = speel(std::string("movie menu ") + cirkel + "movie reeks", uit, false);
    const GifFilm menu = readGif((uit / "menu.gif").string());
    const GifFilm reeks = readGif((uit / "reeks.gif").string());
    ASSERT_EQ(menu.error, "");
    ASSERT_EQ(reeks.error, "");
    // The first film ends with the figure's dialog answered, before the series.
    ASSERT_FALSE(menu.frames.empty());
    EXPECT_FALSE(menu.frames.back().rgb == reeks.frames.front().rgb);
    verwachtFilm(reeks, o.kijker->getoond, o.script->now() + 0.25);
}

TEST(Film, PicturesOfTheBuildingGiveTheirTimeToTheNext) {
    const fs::path uit = map("opbouw");
    // With the building shown, the network's lines come one picture each,
    // many of them at one moment of virtual time.
    Opname o = speel(std::string(cirkel) + "movie opbouw", uit, false, true);
    const auto& getoond = o.kijker->getoond;
    int kort = 0;
    for (size_t i = 1; i < getoond.size(); ++i)
        if (getoond[i].tijd - getoond[i - 1].tijd < 0.02 && getoond[i].rgb != getoond[i - 1].rgb) ++kort;
    ASSERT_GT(kort, 0) << "the series shows no short pictures";
    const GifFilm film = readGif((uit / "opbouw.gif").string());
    verwachtFilm(film, getoond, o.script->now() + 0.25);
    ASSERT_FALSE(film.frames.empty());
    EXPECT_TRUE(film.frames.back().rgb == leesPng((uit / "final.png").string()));
}

// The writer itself, on pictures at given moments: the delays it gives.
TEST(Film, NoDelayUnderTwoHundredthsAndTheirSumIsTheTimeShown) {
    struct Geval {
        const char* wat;
        std::vector<double> momenten;  // picture k (pattern k) shown from then on
        double einde;
        std::vector<int> delays;
    };
    const std::vector<Geval> gevallen = {
        {"long enough", {0, 0.5, 1.0}, 1.5, {50, 50, 50}},
        {"two short ones go into the next", {0, 0.5, 0.505, 0.51, 1.0}, 1.5, {50, 50, 50}},
        {"the short first one", {0, 0.01, 0.3}, 0.5, {30, 20}},
        {"short ones add up to a frame", {0, 0.004, 0.008, 0.012, 0.016, 0.020, 0.024}, 0.5, {2, 48}},
        {"the last one lasts two", {0, 0.5}, 0.505, {50, 2}},
        {"nothing after the start", {0}, 0, {2}},
        {"rounding carries on", {0, 0.014, 0.028, 0.042}, 0.1, {3, 7}},
    };
    const fs::path uit = map("vertraging");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string pad = (uit / "film.gif").string();
        {
            GifRecorder r(pad);
            for (size_t k = 0; k < g.momenten.size(); ++k) {
                Screen s;
                for (int x = 0; x < 8; ++x) s.pixel(int(k) * 8 + x, int(k)) = uint8_t(1 + k % 15);
                r.frame(s, 100 + g.momenten[k]);
            }
            r.finish(100 + g.einde);
        }
        const GifFilm film = readGif(pad);
        ASSERT_EQ(film.error, "");
        std::vector<int> delays;
        for (const auto& f : film.frames) delays.push_back(f.delay);
        EXPECT_EQ(delays, g.delays);
    }
}

// A, then B for a hundredth, then A again: B is left out, and A again
// changes nothing, so it is no frame of its own but lasts on in the first.
// Then the same once a frame has been written between them.
TEST(Film, PictureThatChangesNothingAddsItsTimeToTheFrameBefore) {
    const fs::path uit = map("terug");
    const std::string pad = (uit / "film.gif").string();
    Screen a, b, c;
    b.pixel(100, 100) = 4;
    c.pixel(200, 200) = 5;
    struct Geval {
        const char* wat;
        std::vector<std::pair<const Screen*, double>> getoond;
        std::vector<int> delays;
    };
    const std::vector<Geval> gevallen = {
        {"at the start", {{&a, 0}, {&b, 0.5}, {&a, 0.51}}, {100}},
        {"after a change", {{&a, 0}, {&c, 0.2}, {&b, 0.5}, {&c, 0.505}}, {20, 80}},
        {"twice over", {{&a, 0}, {&b, 0.3}, {&a, 0.31}, {&b, 0.6}, {&a, 0.605}}, {100}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        {
            GifRecorder r(pad);
            for (const auto& [scherm, moment] : g.getoond) r.frame(*scherm, moment);
            r.finish(1.0);
        }
        const GifFilm film = readGif(pad);
        ASSERT_EQ(film.error, "");
        std::vector<int> delays;
        for (const auto& f : film.frames) delays.push_back(f.delay);
        EXPECT_EQ(delays, g.delays);
        EXPECT_TRUE(film.frames.back().rgb == shownColours(*g.getoond.back().first));
        // No frame repeats the one before it.
        for (size_t k = 1; k < film.frames.size(); ++k)
            EXPECT_FALSE(film.frames[k].rgb == film.frames[k - 1].rgb) << "frame " << k;
    }
}

TEST(Film, BadNameIsAScriptErrorOnItsLine) {
    for (const char* script : {"enter\nmovie", "enter\nmovie a/b", "enter\nmovie ..", "enter\nmovie \"x\""}) {
        SCOPED_TRACE(script);
        try {
            ScriptBackend b(script);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 2);
            EXPECT_EQ(e.message, "'movie' wil een naam van letters, cijfers, '_' en '-'");
        }
    }
}
