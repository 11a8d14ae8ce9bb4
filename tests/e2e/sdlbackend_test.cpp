// The window backend on SDL's dummy video driver: no display needed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "console/backend/sdl/sdlbackend.h"
#include "console/console.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "figures/formule.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {
using Clock = std::chrono::steady_clock;
double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

void pushKeyDown(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

TEST_F(SdlBackendTest, KeysArriveInOrderAsPcKeyTexts) {
    Screen s;
    SdlBackend b("fourview test");
    EXPECT_EQ(b.pollKey(s), "");
    pushKeyDown(SDL_SCANCODE_DOWN, SDLK_DOWN);
    pushText("7+");
    pushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);  // full screen, no key
    pushKeyDown(SDL_SCANCODE_KP_8, SDLK_KP_8);
    pushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_EQ(b.waitKey(s), keyDown);
    EXPECT_EQ(b.waitKey(s), "7");
    EXPECT_EQ(b.pollKey(s), "+");
    EXPECT_EQ(b.waitKey(s), keyUp);
    EXPECT_EQ(b.waitKey(s), keyEscape);
    EXPECT_EQ(b.pollKey(s), "");
    EXPECT_TRUE(SDL_GetWindowFlags(b.window().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "Alt+Enter";
    pushKeyDown(SDL_SCANCODE_F11, SDLK_F11);
    pushText("q");
    EXPECT_EQ(b.waitKey(s), "q");
    EXPECT_FALSE(SDL_GetWindowFlags(b.window().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "F11";
}

TEST_F(SdlBackendTest, TypeAheadHoldsFifteenKeys) {
    Screen s;
    SdlBackend b("fourview test");
    pushText("abcdefghijklmnopqrst");
    std::string got;
    for (int i = 0; i < 15; ++i) got += b.waitKey(s);
    EXPECT_EQ(got, "abcdefghijklmno");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(b.pollKey(s), "");
}

TEST_F(SdlBackendTest, WaitBlocksUntilAKeyComes) {
    Screen s;
    SdlBackend b("fourview test");
    const auto start = Clock::now();
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        pushText("x");
    });
    EXPECT_EQ(b.waitKey(s), "x");
    typist.join();
    EXPECT_GE(since(start), 0.14);
}

TEST_F(SdlBackendTest, ClosingTheWindowOrASignalEndsTheProgram) {
    Screen s;
    auto closeEvent = [](Uint32 type, Uint8 windowEvent) {
        return [=] {
            SDL_Event e{};
            e.type = type;
            e.window.event = windowEvent;
            SDL_PushEvent(&e);
        };
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"quit", closeEvent(SDL_QUIT, 0)},
        {"window closed", closeEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE)},
        {"Ctrl+C", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    for (const auto& [what, end] : ways) {
        SdlBackend b("fourview test");
        end();
        try {
            b.waitKey(s);
            ADD_FAILURE() << what << ": the wait went on";
        } catch (const ProgramEnd& e) {
            EXPECT_EQ(e.status, 0) << what;
        }
    }
    // Also from a call that does not wait.
    SdlBackend b("fourview test");
    std::raise(SIGINT);
    EXPECT_THROW(b.pollKey(s), ProgramEnd);
}

// A signal that arrives while the program draws, pauses, plays or waits ends
// it there and then: every blocking call of the backend unwinds.
TEST_F(SdlBackendTest, ASignalEndsEveryBlockingCallAtOnce) {
    Screen s;
    const std::vector<Note> longTune(40, Note{440, 1.0, 0.0});  // forty seconds of sound
    const std::pair<const char*, std::function<void(SdlBackend&)>> calls[] = {
        {"pause", [&](SdlBackend& b) { b.sleep(s, 60); }},
        {"tune", [&](SdlBackend& b) { b.play(s, "l1aaaa", longTune); }},
        {"key wait", [&](SdlBackend& b) { b.waitKey(s); }},
        {"series frames", [&](SdlBackend& b) {
             for (int i = 0; i < 100000; ++i) b.frameEnd(s);
         }},
    };
    for (const auto& [what, call] : calls) {
        SdlBackend b("fourview test");
        std::thread sender([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::raise(SIGTERM);
        });
        const auto start = Clock::now();
        EXPECT_THROW(call(b), ProgramEnd) << what;
        sender.join();
        EXPECT_LT(since(start), 5.0) << what << " went on after the signal";
    }
}

// The whole program in the window backend: closed in the middle of a page's
// tune or wait, it ends with status 0.
TEST_F(SdlBackendTest, TheProgramEndsWhenItsWindowIsClosed) {
    SdlBackend b("fourview test");
    setBackend(&b);
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    int status = -1;
    try {
        programma();
    } catch (const ProgramEnd& e) {
        status = e.status;
    }
    closer.join();
    setBackend(nullptr);
    EXPECT_EQ(status, 0);
}

TEST_F(SdlBackendTest, ShowsTheScreenThroughItsPalette) {
    Screen s;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) s.pixel(x, y) = uint8_t((x / 8 + y) & 15);
    s.palette[0] = vgaPalette[1];  // a background colour shows in colour 0's place
    SdlBackend b("fourview test");
    b.sleep(s, 0);

    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(b.window().renderer(), &w, &h), 0);
    const SDL_Rect at = SdlWindow::placement(w, h);
    const int k = at.w / screenWidth;
    ASSERT_GE(k, 1);
    std::vector<Uint32> shown(size_t(w) * size_t(h));
    ASSERT_EQ(SDL_RenderReadPixels(b.window().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4), 0)
        << SDL_GetError();
    int wrong = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const Rgb c = s.palette[s.pixel(x, y)];
            const Uint32 want = Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
            const Uint32 got = shown[size_t(at.y + y * k) * size_t(w) + size_t(at.x + x * k)] & 0xFFFFFF;
            if (got != want && ++wrong < 5) ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got;
        }
    EXPECT_EQ(wrong, 0);
}

// The colour the window shows at the top left corner of the screen.
Uint32 shownCorner(SdlBackend& b) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(b.window().renderer(), &w, &h);
    const SDL_Rect at = SdlWindow::placement(w, h);
    const SDL_Rect one{at.x, at.y, 1, 1};
    Uint32 c = 0;
    SDL_RenderReadPixels(b.window().renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &c, 4);
    return c & 0xFFFFFF;
}

TEST_F(SdlBackendTest, WhileDrawingTheScreenShowsOncePerRefresh) {
    Screen s;
    SdlBackend b("fourview test");
    const double refresh = b.window().refreshSeconds();
    b.sleep(s, 0.02);  // the window's first events, which ask for a redraw
    // Polled right after a present, the new drawing does not show yet; a
    // refresh later it does. A machine too busy to poll within half a
    // refresh gets another try.
    bool heldBack = false;
    for (int attempt = 0; attempt < 5 && !heldBack; ++attempt) {
        s.pixel(0, 0) = 0;
        b.sleep(s, 0);
        const auto shown = Clock::now();
        s.pixel(0, 0) = 15;
        b.pollKey(s);
        if (since(shown) < refresh / 2) {
            EXPECT_EQ(shownCorner(b), 0x000000u);
            heldBack = true;
        }
    }
    EXPECT_TRUE(heldBack);
    std::this_thread::sleep_for(std::chrono::duration<double>(refresh * 1.2));
    b.pollKey(s);
    EXPECT_EQ(shownCorner(b), 0xFFFFFFu);
}

TEST(SdlWindowPlacement, WholeFactorCentredOrShrunkToFit) {
    struct Case {
        int w, h;
        SDL_Rect want;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1300, 1000, {10, 20, 1280, 960}},    // a little room left: letterboxed
        {1920, 1080, {320, 60, 1280, 960}},   // wide: 2, not 2.25
        {2560, 1440, {320, 0, 1920, 1440}},
        {320, 480, {0, 120, 320, 240}},       // smaller: shrunk, same shape
        {640, 200, {187, 0, 266, 200}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = SdlWindow::placement(c.w, c.h);
        EXPECT_TRUE(r.x == c.want.x && r.y == c.want.y && r.w == c.want.w && r.h == c.want.h)
            << c.w << "x" << c.h << " gave " << r.w << "x" << r.h << " at " << r.x << "," << r.y;
    }
    EXPECT_EQ(SdlWindow::wholeFactor(1280, 1024), 2);
    EXPECT_EQ(SdlWindow::wholeFactor(1920, 1040), 2);
    EXPECT_EQ(SdlWindow::wholeFactor(2560, 1400), 2);
    EXPECT_EQ(SdlWindow::wholeFactor(600, 400), 1);
}

TEST_F(SdlBackendTest, FramesAndPausesLastTheirTime) {
    Screen s;
    SdlBackend b("fourview test");
    const double refresh = b.window().refreshSeconds();
    EXPECT_GT(refresh, 0.0);
    // Each frame stays a refresh before the next takes its place, changed
    // or not: four frames, three refreshes between them.
    auto start = Clock::now();
    for (int i = 0; i < 4; ++i) {
        s.pixel(0, 0) = uint8_t(i % 2);
        b.frameEnd(s);
    }
    for (int i = 0; i < 3; ++i) b.frameEnd(s);
    EXPECT_GE(since(start), 6 * refresh - 0.001);
    start = Clock::now();
    b.sleep(s, 0.05);
    EXPECT_GE(since(start), 0.05);
}

TEST_F(SdlBackendTest, ClockCountsSecondsSinceMidnight) {
    SdlBackend b("fourview test");
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const double want = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    const double got = b.clock();
    EXPECT_GE(got, 0.0);
    EXPECT_LT(got, 86400.0);
    // Two readings a moment apart; allow a midnight in between.
    EXPECT_TRUE(std::fabs(got - want) < 2.0 || std::fabs(got - want) > 86398.0) << got << " vs " << want;
}

// The signal tune through SDL's disk audio driver, which writes what it
// plays into a file, in real time: 16-bit mono at the backend's rate. The
// file exists only once the device is open.
TEST_F(SdlBackendTest, SignalTuneSoundsAsWrittenInADeviceOpenOnlyAroundIt) {
    namespace fs = std::filesystem;
    const std::string path = (fs::temp_directory_path() / ("fourview-sound-" + std::to_string(getpid()) + ".raw")).string();
    fs::remove(path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);    // SDL 2
    setenv("SDL_DISK_AUDIO_FILE", path.c_str(), 1);  // later SDL
    double played = 0;
    {
        SdlBackend b("fourview test");
        Screen s;
        b.sleep(s, 0.05);
        EXPECT_FALSE(b.soundOpen());
        EXPECT_FALSE(fs::exists(path)) << "the device was opened before any tune";
        setBackend(&b);
        const auto start = Clock::now();
        playTune("o4l12d");
        played = since(start);
        setBackend(nullptr);
        ASSERT_FALSE(b.silent());
        EXPECT_TRUE(b.soundOpen());
        // About a second after the tune the device is closed: nothing more
        // is written while the program waits.
        b.sleep(s, audioIdleSeconds + 0.3);
        EXPECT_FALSE(b.soundOpen());
        const auto written = fs::file_size(path);
        b.sleep(s, 0.2);
        EXPECT_EQ(fs::file_size(path), written);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    fs::remove(path);

    size_t first = 0, last = 0, crossings = 0, firstCrossing = 0, lastCrossing = 0;
    bool any = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (!any) first = i;
        any = true;
        last = i;
    }
    ASSERT_TRUE(any) << "nothing sounded";
    for (size_t i = first + 1; i <= last; ++i)
        if ((samples[i] > 0) != (samples[i - 1] > 0)) {
            if (!crossings) firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    const double sounding = double(last - first + 1) / audioRate;
    const double frequency = double(crossings - 1) / 2.0 / (double(lastCrossing - firstCrossing) / audioRate);
    const double d4 = 65.4 * 16 * std::pow(2.0, 2.0 / 12);  // 1174.6 Hz
    EXPECT_NEAR(frequency, d4, d4 * 0.01);
    EXPECT_NEAR(sounding, 0.1458, 0.002);    // 7/8 of a twelfth of a whole note at 120 quarters a minute
    EXPECT_GE(played, 1.0 / 6 - 0.002);      // and play returns once the whole 1/6 s has passed
    EXPECT_LT(played, 1.0 / 6 + 0.25);
}

TEST_F(SdlBackendTest, WithoutSoundTunesKeepTheirTimeAndOneLineSaysSoAtTheFirst) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    SdlBackend b("fourview test");
    Screen s;
    b.sleep(s, 0.01);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no tune, no word of sound

    testing::internal::CaptureStderr();
    const auto start = Clock::now();
    b.play(s, "o4l12d", {{1174.7, 0.1458, 0.0208}});
    EXPECT_GE(since(start), 0.1666 - 0.001);
    b.play(s, "o4l12d", {{1174.7, 0.1458, 0.0208}});
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(b.silent());
    EXPECT_EQ(said.rfind("fourview test: geen geluid (", 0), 0u) << said;  // in the program's language, Dutch
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}
}  // namespace

// While a text is typed, text comes as text: a fast-typed or pasted line
// whole and in order, characters beyond ASCII each a key, past the 15 keys
// of the type-ahead, the keys between them in their places. Outside it the
// type-ahead is as before.
TEST_F(SdlBackendTest, TextEntryTakesTextAsText) {
    Screen s;
    SdlBackend b("fourview test");
    b.textEntry(true);
    const std::string regel = "z^2+1+z^3+z^4+z^5+6*sin(z)+\xE2\x88\x9Az\xC2\xB2+\xCF\x80";
    pushText(regel.substr(0, 20).c_str());
    pushKeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT);
    pushText(regel.substr(20).c_str());
    pushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
    std::vector<Key> keys;
    for (Key k; (k = b.waitKey(s)) != keyEnter;) keys.push_back(k);
    std::vector<Key> verwacht;
    for (size_t i = 0; i < regel.size();) {
        const size_t van = i;
        do ++i;
        while (i < regel.size() && (static_cast<unsigned char>(regel[i]) & 0xC0) == 0x80);
        verwacht.push_back(regel.substr(van, i - van));
        if (i == 20) verwacht.push_back(keyLeft);
    }
    EXPECT_EQ(keys, verwacht);
    b.textEntry(false);
    pushText("abcdefghijklmnopqrst\xC3\xA9");
    std::string got;
    for (int i = 0; i < 15; ++i) got += b.waitKey(s);
    EXPECT_EQ(got, "abcdefghijklmno");
}

// Closing the window or Ctrl+C during the typed function's long computation
// ends the program there, not after it: the last rows are never computed.
// (How soon it ends is printed, not judged: a loaded machine takes longer.)
TEST_F(SdlBackendTest, ClosingOrCtrlCEndsALongComputation) {
    for (const bool signaal : {false, true}) {
        SdlBackend b("fourview test");
        setBackend(&b);
        beginwaarden();
        lijsten.eigen = Eigenfunctie{};
        lijsten.eigen.formule = leesformule("X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X^X").formule;
        lijsten.eigen.x1van = lijsten.eigen.x2van = -2;
        lijsten.eigen.x1tot = lijsten.eigen.x2tot = 2;
        netwerk.mmax = netwerk.nmax = 2000;
        netwerk.dimensioneer();
        Clock::time_point gestuurd;
        std::thread sluiter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            gestuurd = Clock::now();
            if (signaal) {
                std::raise(SIGINT);
            } else {
                SDL_Event e{};
                e.type = SDL_QUIT;
                SDL_PushEvent(&e);
            }
        });
        EXPECT_THROW(berekeneigenfunctie(), ProgramEnd);
        const double na = since(gestuurd);
        sluiter.join();
        setBackend(nullptr);
        EXPECT_EQ(netwerk.x1(2000, 2000), 0.0f) << (signaal ? "Ctrl+C" : "closed") << ": every row was computed";
        std::printf("%s: the program ended %.3f s after it\n", signaal ? "Ctrl+C" : "closing the window", na);
    }
}

// A picture is presented once: a step of the pause ends its frame and then
// waits for a key on the same picture; a new picture, or a window that lost
// its picture, is presented again.
TEST_F(SdlBackendTest, ThePicturePresentedIsNotPresentedAgain) {
    Screen s;
    SdlBackend b("fourview test");
    b.sleep(s, 0.02);
    const unsigned long voor = b.presents();
    s.pixel(5, 5) = 9;
    b.frameEnd(s);
    pushText("x");
    EXPECT_EQ(b.waitKey(s), "x");
    EXPECT_EQ(b.presents(), voor + 1);
    s.palette[9] = {1, 2, 3};
    pushText("y");
    EXPECT_EQ(b.waitKey(s), "y");
    EXPECT_EQ(b.presents(), voor + 2);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(b.window().window());
    SDL_PushEvent(&e);
    pushText("z");
    EXPECT_EQ(b.waitKey(s), "z");
    EXPECT_EQ(b.presents(), voor + 3);
}
