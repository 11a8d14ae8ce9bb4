#pragma once
// The page backend of fourview: a canvas, the browser's keys, its clock and
// Web Audio. The program's waits yield to the browser (the build unwinds
// and rewinds the program's stack around them), so a page that waits for a
// key runs no code at all; the page's side is in page.js.
#include <string>

#include "console/backend/backend.h"

class WebBackend : public Backend {
public:
    WebBackend();

    Key pollKey(const Screen& s) override;
    Key waitKey(const Screen& s) override;
    void sleep(const Screen& s, double seconds) override;
    void frameEnd(const Screen& s) override;
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override;
    double clock() override;
    [[noreturn]] void endProgram(const Screen& s) override;

    // The language the page chose for its texts, from its address (#taal=)
    // or the browser's languages: "nl", "en", ...
    std::string language() const;

private:
    static constexpr double refresh_ = 1.0 / 60.0;  // seconds; the page's frames come at about this rate
    double lastPresent_ = -1e9;  // seconds on the page's clock
    double lastYield_ = 0;
    // The program's own work since the last frame ended, in seconds: the
    // time between its waits, the presents left out. The page keeps the
    // figure per frame for the benchmark.
    double resumed_ = 0;
    double work_ = 0;

    void show(const Screen& s);
    // Around every wait: the work before it is counted, the wait is not.
    void beforeWait();
    void afterWait();
};
