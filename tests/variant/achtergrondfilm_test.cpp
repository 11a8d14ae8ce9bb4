// A film of the variant: its background colour changes what colour 0 shows
// on the whole screen, and the film must show that change where it happens.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/hoofdlus.h"
#include "state/toestand.h"
#include "support/filmproef.h"

TEST(Film, BackgroundColourChangeIsShownWhereItHappens) {
    namespace fs = std::filesystem;
    const fs::path uit = eigenMap("fourview2-film-grijs");

    beginwaarden();
    screen = Screen{};
    voorkeur.schermkleur = 2;  // grijs: colour 0 shows colour 8 once the drawing starts
    voorkeur.aantalbeelden = 2;
    voorkeur.stap = 180;
    // The main menu first, then the null figure's three frames.
    ScriptBackend script("movie grijs enter", uit.string());
    Kijker kijker(script, 0);
    setBackend(&kijker);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    setBackend(nullptr);

    const GifFilm film = readGif((uit / "grijs.gif").string());
    verwachtFilm(film, kijker.getoond, script.now() + 0.25);
    ASSERT_GE(film.frames.size(), 2u);
    const auto hoek = [](const GifFilm::Frame& f) { return f.rgb[size_t(screenWidth) * screenHeight - 1]; };
    EXPECT_EQ(hoek(film.frames.front()), vgaPalette[0]);
    EXPECT_FALSE(film.frames.front().localPalette);
    EXPECT_EQ(hoek(film.frames.back()), vgaPalette[8]);
    EXPECT_TRUE(film.frames.back().localPalette);
}
