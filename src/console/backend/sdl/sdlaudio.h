#pragma once
// The speaker: tunes as a square wave through SDL's audio queue. Needs SDL's
// audio subsystem; when no device opens it stays silent and says so once.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "console/tune.h"

// The sound as it is made and queued: 16-bit signed mono.
constexpr int audioRate = 48000;        // samples per second
constexpr int16_t audioAmplitude = 6000;  // of 32767: moderate, a square wave is loud
constexpr double audioRampSeconds = 0.002;  // fade in and out of each sounding part

// The samples of a tune: one square wave whose phase runs on through notes
// and silences, so no note starts with a click. Each sounding part fades in
// and out over a short ramp. Note boundaries fall on whole samples counted
// from the start of the tune, so a long tune does not drift.
std::vector<int16_t> synthesize(const std::vector<Note>& notes, int rate = audioRate);

class SdlAudio {
public:
    SdlAudio();  // opens the default device, or runs silent
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return device_ == 0; }
    void queue(const std::vector<Note>& notes);
    bool draining() const;  // queued samples not yet taken by the device
    void stop();            // forgets whatever is queued

private:
    SDL_AudioDeviceID device_ = 0;
};
