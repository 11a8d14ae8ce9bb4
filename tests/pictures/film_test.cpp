// Films from the replay tool's script backend: the GIF read back must hold
// the very pictures the program showed, for as long as it showed them.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/hoofdlus.h"
#include "shell/toestand.h"
#include "support/filmproef.h"
#include "support/proef.h"

namespace {
namespace fs = std::filesystem;

fs::path map(const std::string& naam) {
    const fs::path p = fs::path(testing::TempDir()) / ("fourview-film-" + naam);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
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
Opname speel(const std::string& toetsen, const fs::path& uit, bool wachten) {
    beginwaarden();
    screen = Screen{};
    if (wachten) voorkeur.optiekleur[optieWachten] = 11;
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

TEST(Film, BadNameIsAScriptErrorOnItsLine) {
    for (const char* script : {"enter\nmovie", "enter\nmovie a/b", "enter\nmovie ..", "enter\nmovie \"x\""}) {
        SCOPED_TRACE(script);
        try {
            ScriptBackend b(script);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 2);
            EXPECT_EQ(e.message, "'movie' needs a name of letters, digits, '_' and '-'");
        }
    }
}
