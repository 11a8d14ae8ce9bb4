/*
 * Turns a tune into square-wave samples and feeds them to an SDL audio device that opens on
 * demand. SdlAudio::queue notes when the tune will end, opens the device if needed and hands it
 * the output of synthesize. The caller then has to keep calling idle, which closes the device
 * after a stretch of silence; the next queue opens it again. The first failure to open is
 * remembered, and later tunes are only timed.
 */
#include "console/backend/sdl/sdlaudio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/taal.h"

namespace {
// Negative, NaN and infinite durations count as zero, so the sample positions computed from them
// stay finite and never run backwards.
double lengthOf(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }
void alsaSaysNothing(const char*, int, const char*, int, const char*, ...) {}
bool sounds(const Note& n) { return n.frequency > 0 && std::isfinite(n.frequency) && lengthOf(n.soundSeconds) > 0; }
}  // namespace

std::vector<int16_t> synthesize(const std::vector<Note>& notes, int rate) {
    std::vector<int16_t> out;
    double elapsed = 0;  // seconds from the start of the tune
    double phase = 0;    // in periods, 0..1
    const long ramp = std::max(1L, std::lround(audioRampSeconds * rate));
    // Rounds the running time, not each length: three touching notes of 1.44 samples end at
    // samples 1, 3 and 4.
    auto at = [&](double seconds) { return long(std::llround(seconds * rate)); };
    bool joined = false;  // the previous note sounded up to this one, with no silence between

    for (size_t k = 0; k < notes.size(); ++k) {
        const Note& n = notes[k];
        const double sound = lengthOf(n.soundSeconds), silent = lengthOf(n.silentSeconds);
        const long begin = at(elapsed), soundEnd = at(elapsed + sound), end = at(elapsed + sound + silent);
        elapsed += sound + silent;
        // A rest, or a note too short to reach a next sample, still fills its time with zeros and
        // makes the following note fade in.
        if (!sounds(n) || soundEnd <= begin) {
            out.resize(size_t(end), int16_t(0));
            joined = false;
            continue;
        }
        // Only an edge next to silence fades; two notes that touch meet at
        // full strength, their wave running on.
        const bool joinsNext = end == soundEnd && k + 1 < notes.size() && sounds(notes[k + 1]);
        const double step = n.frequency / rate;
        const long length = soundEnd - begin;
        // Half the length at most, so the two fades never overlap. At 48000 Hz the ramp is 96
        // samples; a lone note of 100 gets an edge of 50, its gain rising from 1/51 to 50/51 and
        // falling back likewise.
        const long edge = std::min(ramp, length / 2);
        for (long i = 0; i < length; ++i) {
            double gain = 1;
            if (!joined && i < edge) gain = double(i + 1) / double(edge + 1);
            if (!joinsNext && length - i <= edge) gain = std::min(gain, double(length - i) / double(edge + 1));
            out.push_back(int16_t(std::lround((phase < 0.5 ? 1.0 : -1.0) * audioAmplitude * gain)));
            phase += step;
            phase -= std::floor(phase);
        }
        out.resize(size_t(end), int16_t(0));
        joined = joinsNext;
    }
    return out;
}

void quietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // The library stays loaded: SDL opens the same copy, whose error
    // handler is then ours.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(alsaSaysNothing);
}

SdlAudio::SdlAudio(std::string program) : program_(std::move(program)) {}

SdlAudio::~SdlAudio() { closeDevice(); }

bool SdlAudio::openDevice() {
    if (device_) return true;
    if (failed_) return false;
    quietAlsa();
    SDL_AudioSpec want{}, have{};
    want.freq = audioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 11 ms: a tune ends when it is heard to end
    // With no format changes allowed in the open call, SDL converts for the hardware itself and
    // the queued samples fit as they are.
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        failed_ = true;
        std::fprintf(stderr, vertaalformaat("%s: geen geluid (%s); de melodie\x89n houden hun tijd in stilte\n").c_str(), program_.c_str(),
                     SDL_GetError());
        return false;
    }
    return true;
}

void SdlAudio::closeDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudio::queue(const std::vector<Note>& notes, double seconds) {
    const double length = tuneSeconds(notes);
    busyUntil_ = std::max(busyUntil_, seconds + (std::isfinite(length) ? length : 0.0));
    if (!openDevice()) return;
    const std::vector<int16_t> samples = synthesize(notes);
    // SDL copies the samples, so the vector may go at return; the size is in bytes.
    if (!samples.empty()) SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
    // A newly opened device starts paused.
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudio::draining() const { return device_ && SDL_GetQueuedAudioSize(device_) > 0; }

void SdlAudio::stop() {
    if (device_) SDL_ClearQueuedAudio(device_);
}

void SdlAudio::idle(double seconds) {
    if (!device_) return;
    if (draining()) {
        // While samples remain the end moves along: last seen draining at 10.0, the device closes
        // at the first call from 11.0 on.
        busyUntil_ = std::max(busyUntil_, seconds);
        return;
    }
    if (seconds - busyUntil_ >= audioIdleSeconds) closeDevice();
}
