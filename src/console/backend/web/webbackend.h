#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The page backend of fourview: a canvas, the browser's keys, its clock and
// Web Audio. The program's waits yield to the browser (the build unwinds
// and rewinds the program's stack around them), so a page that waits for a
// key runs no code at all; the page's side is in page.js.
//
// The program's clock is the replay tool's: it moves by the program's own
// waits, and a key waited for comes a patient user's gap after the one
// before. Every key taken is written down in script words, and those words,
// read back by the replay tool or by a page that opens them as a link, give
// the same keys at the same moments of the program, so the same pictures. A
// page opened with such a link plays its keys at once, the waits in virtual
// time and nothing shown, and goes on in real time after the last of them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/backend/backend.h"
#include "console/backend/scriptwords.h"

class WebBackend : public Backend {
public:
    static constexpr size_t linkKeys = 4000;  // keys a link may hold

    WebBackend();

    Key pollKey(const Screen& s) override;
    Key waitKey(const Screen& s) override;
    Key pollKeyBusy(const Screen& s) override;
    void textEntry(bool on) override;
    void sleep(const Screen& s, double seconds) override;
    void frameEnd(const Screen& s) override;
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override;
    double clock() override;
    [[noreturn]] void endProgram(const Screen& s) override;
    // After the end: blocks until the user asks for the program again.
    void waitRestart();

    // The language the page chose for its texts, from its address (#taal=)
    // or the browser's languages: "nl", "en", ...
    std::string language() const;

private:
    static constexpr double refresh_ = 1.0 / 60.0;  // seconds; the page's frames come at about this rate
    static constexpr double catchUpTurn_ = 0.1;     // seconds of playing a link between the browser's turns
    double lastPresent_ = -1e9;  // seconds on the page's clock
    double lastYield_ = 0;
    // The program's own work since the last frame ended, in seconds: the
    // time between its waits, the presents left out. The page keeps the
    // figure per frame for the benchmark, with the presents' time and count.
    double resumed_ = 0;
    double work_ = 0;
    double presenting_ = 0;
    int presents_ = 0;

    // The number of keys a poll may take (those the page has released to
    // the program), written by the page whenever it changes, so that a look
    // for a key costs no call into the page while there is none.
    volatile int keys_ = 0;
    // The clock is a call into the page too: pollKey reads it every
    // `pollsPerLook_` polls, as many as take about `look_` seconds.
    static constexpr double look_ = 0.0005;
    static constexpr int mostPollsPerLook_ = 64;
    int polls_ = 0, pollsPerLook_ = 1;
    double lastLook_ = 0;

    // The screen as the canvas shows it: the palette indices and palette of
    // the last present, and their colours as the canvas takes them (red,
    // green, blue, alpha bytes). A present hands over only the rows that
    // changed, and nothing when none did.
    std::vector<uint8_t> shown_;
    std::array<Rgb, 16> shownPalette_{};
    std::array<uint32_t, 16> colours_{};
    std::vector<uint32_t> rgba_;
    bool anyShown_ = false;
    std::string shownText_;  // the text cells as last handed to the page's reader, a line a row


    ScriptPlayer time_;        // the program's clock, and the keys of the link still to play
    double beforeMove_;        // the program's clock before it last moved
    ScriptWriter link_;        // every key taken so far
    double catchUpStart_ = 0;  // seconds on the page's clock

    // What a drag or the wheel stands for, as the page was last told.
    TurnByHand told_ = TurnByHand::none;
    AxisTip toldTip_;  // the editor's axis as the page was last told
    void tellTurn(const Screen& s);

    bool catchingUp() const { return time_.keysLeft() > 0; }
    Key fromLink(bool polling);
    void catchUpTurn();
    void keyTaken();
    void moved(double seconds);
    void show(const Screen& s);
    void showText(const Screen& s);
    // Around every wait: the work before it is counted, the wait is not.
    void beforeWait();
    void afterWait();
};
