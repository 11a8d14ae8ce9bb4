// F12 and Shift+F12 in the window backend, on SDL's dummy video driver: the
// pictures folder, the files and their names, a folder that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/backend/picture/svg.h"
#include "console/backend/sdl/sdlbackend.h"
#include "support/filmproef.h"
#include "support/gifread.h"

namespace {
namespace fs = std::filesystem;

// Points HOME (and the search path) at a folder of the test's own.
class Thuis : public ::testing::Test {
protected:
    fs::path home;
    std::string oldHome, oldPath;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        home = eigenMap("fourview-thuis-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(home / "bin");
        oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("HOME", home.c_str(), 1);
        // No xdg-user-dir unless a test puts one here.
        setenv("PATH", (home / "bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", oldHome.c_str(), 1);
        setenv("PATH", oldPath.c_str(), 1);
    }
    std::vector<fs::path> files(const fs::path& folder, const std::string& extension) {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == extension) found.push_back(e.path());
        // In the order made: the plain name first, then -2, -3 ...
        std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
            return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
        });
        return found;
    }
};

void press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

Screen pattern(int c) {
    Screen s;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) s.pixel(x, y) = uint8_t((x / 40 + y / 30 + c) % 16);
    return s;
}
}  // namespace

TEST_F(Thuis, PicturesFolderIsXdgsThenPicturesThenHome) {
    EXPECT_EQ(picturesFolder(), home.string());
    fs::create_directories(home / "Pictures");
    EXPECT_EQ(picturesFolder(), (home / "Pictures").string());
    // Unset, xdg-user-dir names the home folder: ~/Pictures still wins.
    std::ofstream(home / "bin/xdg-user-dir") << "#!/bin/sh\necho \"$HOME\"\n";
    fs::permissions(home / "bin/xdg-user-dir", fs::perms::owner_all);
    EXPECT_EQ(picturesFolder(), (home / "Pictures").string());
    fs::create_directories(home / "Afbeeldingen");
    std::ofstream(home / "bin/xdg-user-dir") << "#!/bin/sh\n[ \"$1\" = PICTURES ] && echo \"$HOME/Afbeeldingen\"\n";
    EXPECT_EQ(picturesFolder(), (home / "Afbeeldingen").string());
}

TEST_F(Thuis, NameTakenGetsASuffix) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    const std::string folder = home.string();
    EXPECT_EQ(freeName(folder, "fourview", when, ".png"), folder + "/fourview-20240305-090703.png");
    std::ofstream(home / "fourview-20240305-090703.png") << "x";
    std::ofstream(home / "fourview-20240305-090703-2.png") << "x";
    EXPECT_EQ(freeName(folder, "fourview", when, ".png"), folder + "/fourview-20240305-090703-3.png");
    EXPECT_EQ(freeName(folder, "fourview", when, ".gif"), folder + "/fourview-20240305-090703.gif");
}

TEST_F(Thuis, F12SavesTheScreenAndShiftF12RecordsTheWindowWithoutTheProgramSeeingThem) {
    fs::create_directories(home / "Pictures");
    SdlBackend b("fourview");
    Screen s = pattern(0);
    s.palette[0] = vgaPalette[8];  // what colour 0 shows, exactly
    press(SDLK_F12);
    press(SDLK_F12);  // in the same second: a second name
    EXPECT_EQ(b.pollKey(s), "");
    press(SDLK_F12, KMOD_LSHIFT);
    EXPECT_EQ(b.pollKey(s), "");
    b.sleep(s, 0.05);
    s = pattern(3);
    b.sleep(s, 0.05);
    press(SDLK_F12, KMOD_LSHIFT);
    b.sleep(s, 0.01);  // events are fetched while it waits
    EXPECT_EQ(b.keysWaiting(), 0u);
    b.saver().flush();

    const auto pngs = files(home / "Pictures", ".png");
    ASSERT_EQ(pngs.size(), 2u);
    const std::string name = pngs[0].filename().string();
    EXPECT_TRUE(name.size() == std::string("fourview-YYYYMMDD-HHMMSS.png").size() && name.rfind("fourview-", 0) == 0)
        << name;
    EXPECT_NE(pngs[0], pngs[1]);
    Screen first = pattern(0);
    first.palette[0] = vgaPalette[8];
    EXPECT_TRUE(leesPng(pngs[0].string()) == shownColours(first));

    const auto gifs = files(home / "Pictures", ".gif");
    ASSERT_EQ(gifs.size(), 1u);
    const GifFilm film = readGif(gifs[0].string());
    ASSERT_EQ(film.error, "");
    ASSERT_EQ(film.frames.size(), 2u);
    EXPECT_TRUE(film.frames.front().rgb == shownColours(first));
    EXPECT_TRUE(film.frames.back().rgb == shownColours(pattern(3)));
    // Real time: the first picture was shown for the 0.05 s sleep.
    EXPECT_GE(film.frames.front().delay, 5);
    EXPECT_LT(film.frames.front().delay, 50);
}

TEST_F(Thuis, CtrlF12SavesTheDrawingAndSaysInOneMoreLineWhereItIsLarge) {
    fs::create_directories(home / "Pictures");
    SdlBackend b("fourview");
    Screen s = pattern(2);
    s.record.on = true;
    // Short lines in two colours by turns, none joining the one before:
    // past the size a viewer takes in its stride.
    for (uint32_t i = 0; i < 1500000; ++i)
        s.record.line({float(i % 600) + 0.25f, float(i % 470)}, {float(i % 600) + 3.5f, float(i % 470) + 5.75f},
                      uint8_t(1 + i % 2));
    testing::internal::CaptureStderr();
    press(SDLK_F12, KMOD_LCTRL);
    EXPECT_EQ(b.pollKey(s), "");
    b.saver().flush();
    const std::string said = testing::internal::GetCapturedStderr();
    const auto svgs = files(home / "Pictures", ".svg");
    ASSERT_EQ(svgs.size(), 1u);
    EXPECT_TRUE(files(home / "Pictures", ".png").empty());
    const std::string path = svgs[0].string();
    EXPECT_EQ(said.rfind("fourview: het scherm is bewaard als " + path + "\nfourview: " + path + " is groot (", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(written.size(), largeSvg);
    EXPECT_TRUE(written == svgOf(s));
}

TEST_F(Thuis, FolderThatCannotBeWrittenIsOneLineAndTheProgramGoesOn) {
    setenv("HOME", (home / "weg").c_str(), 1);  // no such folder
    SdlBackend b("fourview");
    const Screen s = pattern(1);
    testing::internal::CaptureStderr();
    press(SDLK_F12);
    press(SDLK_DOWN);
    EXPECT_EQ(b.pollKey(s), keyDown);
    b.saver().flush();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("fourview: kan het scherm niet bewaren als " + (home / "weg").string() + "/fourview-", 0), 0u) << said;
    EXPECT_NE(said.find(".png: No such file or directory\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A recording that could not start is none: once the folder is there, the
// next Shift+F12 starts one (and the one after it ends it).
TEST_F(Thuis, ShiftF12AfterAFailedStartStartsARecording) {
    setenv("HOME", (home / "weg").c_str(), 1);  // no such folder yet
    SdlBackend b("fourview");
    const Screen s = pattern(1);
    testing::internal::CaptureStderr();
    press(SDLK_F12, KMOD_LSHIFT);
    EXPECT_EQ(b.pollKey(s), "");
    b.saver().flush();
    EXPECT_FALSE(b.saver().recording());
    fs::create_directories(home / "weg" / "Pictures");
    press(SDLK_F12, KMOD_LSHIFT);
    EXPECT_EQ(b.pollKey(s), "");
    b.sleep(s, 0.05);
    b.saver().flush();
    EXPECT_TRUE(b.saver().recording());
    press(SDLK_F12, KMOD_LSHIFT);
    b.sleep(s, 0.01);
    b.saver().flush();
    EXPECT_FALSE(b.saver().recording());
    const std::string said = testing::internal::GetCapturedStderr();
    const auto gifs = files(home / "weg" / "Pictures", ".gif");
    ASSERT_EQ(gifs.size(), 1u) << said;
    EXPECT_EQ(readGif(gifs[0].string()).error, "");
    EXPECT_NE(said.find("fourview: kan het venster niet opnemen als"), std::string::npos) << said;
    EXPECT_NE(said.find("fourview: het venster is opgenomen als"), std::string::npos) << said;
}

TEST_F(Thuis, RecordingHasNoFrameUnderTwoHundredthsAndClosingTheWindowEndsItAtThatMoment) {
    fs::create_directories(home / "Pictures");
    using Klok = std::chrono::steady_clock;
    Klok::time_point begin;
    {
        SdlBackend b("fourview");
        Screen s = pattern(0);
        press(SDLK_F12, KMOD_LSHIFT);
        EXPECT_EQ(b.pollKey(s), "");
        begin = Klok::now();
        // Frames of a series, each held for one refresh: shorter than a
        // GIF frame may be.
        for (int k = 1; k <= 12; ++k) {
            s = pattern(k);
            b.frameEnd(s);
        }
        b.sleep(s, 0.3);
        b.saver().flush();
        // The window closes while recording.
    }
    const double shown = std::chrono::duration<double>(Klok::now() - begin).count();
    const auto gifs = files(home / "Pictures", ".gif");
    ASSERT_EQ(gifs.size(), 1u);
    const GifFilm film = readGif(gifs[0].string());
    ASSERT_EQ(film.error, "");
    ASSERT_GE(film.frames.size(), 2u);
    long total = 0;
    for (const auto& f : film.frames) {
        EXPECT_GE(f.delay, 2);
        total += f.delay;
    }
    EXPECT_TRUE(film.frames.back().rgb == shownColours(pattern(12)));
    // The last picture lasts until the window closed, not no time.
    EXPECT_GE(film.frames.back().delay, 29);
    EXPECT_LE(total / 100.0, shown + 0.03);
    EXPECT_GE(total / 100.0, 0.3 + 12 / 60.0 - 0.03);
}

// F12, Ctrl+F12 and Shift+F12 on a full disk: one line each with the program, the file
// and the reason (libpng says nothing of its own), and no file at all, not
// even a temporary one. The recording that was given up is none: the next
// Shift+F12 tries again (and fails again). FOURVIEW_VOLLE_MAP names a folder on a filesystem
// that is full; fulldisk_test.sh makes one and runs this test in it.
TEST_F(Thuis, FullDiskLeavesNoFileAndSaysWhy) {
    const char* vol = std::getenv("FOURVIEW_VOLLE_MAP");
    if (!vol) GTEST_SKIP() << "no full filesystem here (fulldisk_test.sh makes one)";
    const fs::path thuis = vol;
    setenv("HOME", thuis.c_str(), 1);
    testing::internal::CaptureStderr();
    {
        SdlBackend b("fourview");
        Screen s = pattern(0);
        press(SDLK_F12);
        press(SDLK_F12, KMOD_LCTRL);
        press(SDLK_F12, KMOD_LSHIFT);
        EXPECT_EQ(b.pollKey(s), "");
        for (int k = 1; k <= 30; ++k) {
            s = pattern(k);
            b.sleep(s, 0.03);
        }
        press(SDLK_F12, KMOD_LSHIFT);
        b.sleep(s, 0.01);
        b.saver().flush();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string folder = (thuis / "Pictures").string() + "/fourview-";
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(said.substr(at, end - at));
    ASSERT_EQ(lines.size(), 6u) << said;
    auto says = [&](const std::string& line, const std::string& begin, const std::string& extension) {
        return line.rfind(begin + folder, 0) == 0 && line.find(extension + ": No space left on device") != std::string::npos;
    };
    EXPECT_TRUE(says(lines[0], "fourview: kan het scherm niet bewaren als ", ".png")) << said;
    EXPECT_TRUE(says(lines[1], "fourview: kan het scherm niet bewaren als ", ".svg")) << said;
    EXPECT_EQ(lines[2].rfind("fourview: het venster wordt opgenomen in " + folder, 0), 0u) << said;
    EXPECT_TRUE(says(lines[3], "fourview: kan het venster niet opnemen als ", ".gif")) << said;
    EXPECT_EQ(lines[4].rfind("fourview: het venster wordt opgenomen in " + folder, 0), 0u) << said;
    EXPECT_TRUE(says(lines[5], "fourview: kan het venster niet opnemen als ", ".gif")) << said;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(thuis / "Pictures")) left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.front();
}
