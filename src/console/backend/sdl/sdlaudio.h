#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The speaker: tunes as a square wave through SDL's audio queue. The device
// is opened for a tune and closed again a while after the last one ended, so
// that a program that plays none (the variant) never opens it and one that
// waits at a menu holds no running stream. When no device opens, it says so
// once and stays silent.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/tune.h"

// The sound as it is made and queued: 16-bit signed mono.
constexpr int audioRate = 48000;        // samples per second
constexpr int16_t audioAmplitude = 6000;  // of 32767: moderate, a square wave is loud
constexpr double audioRampSeconds = 0.002;  // fade in and out of each sounding part
// How long the device stays open after a tune ended: tunes that follow one
// another (a welcome page's melody, the signal after a series) find it open.
constexpr double audioIdleSeconds = 1.0;

// The samples of a tune: one square wave whose phase runs on through notes
// and silences, so no note starts with a click. Each sounding part fades in
// and out over a short ramp. Note boundaries fall on whole samples counted
// from the start of the tune, so a long tune does not drift.
std::vector<int16_t> synthesize(const std::vector<Note>& notes, int rate = audioRate);

class SdlAudio {
public:
    // Opens nothing yet; a message names the program.
    explicit SdlAudio(std::string program);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return failed_; }  // no device would open
    bool open() const { return device_ != 0; }
    // Opens the device where it is closed and queues the tune; seconds on a
    // clock that does not go back.
    void queue(const std::vector<Note>& notes, double seconds);
    bool draining() const;  // queued samples not yet taken by the device
    void stop();            // forgets whatever is queued
    // Called now and then: closes the device once the last tune has been
    // over for audioIdleSeconds.
    void idle(double seconds);

private:
    std::string program_;
    SDL_AudioDeviceID device_ = 0;
    bool failed_ = false;
    double busyUntil_ = 0;  // no sooner than this has the last tune ended

    bool openDevice();
    void closeDevice();
};

// Where SDL's ALSA driver is tried, libasound writes its own lines on stderr
// for every card it does not find; this silences them, once, before SDL
// loads the library. Does nothing where libasound is missing.
void quietAlsa();
