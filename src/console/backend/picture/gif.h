#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// An animated GIF of the screen, written picture by picture as the screen is
// shown. Each picture lasts until the next one comes; a picture that looks
// like the one before it only makes that one last longer, and one shown for
// less than two hundredths gives its time to the next (no viewer would show
// it that briefly), or to the one before where the next shows nothing new;
// the last lasts at least two. No frame changes no pixel, but where a
// picture lasts longer than a GIF delay holds. The file keeps
// only the rectangle that changed from one picture to the next, carries a
// changed palette (what colour 0 shows) as a colour table of that picture,
// and loops for ever. It is put in place whole (see nieuwbestand.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "console/screen.h"

class NieuwBestand;

// What the screen shows: its palette indices and the palette.
struct Picture {
    std::array<uint8_t, screenWidth * screenHeight> pixels{};
    std::array<Rgb, 16> palette = vgaPalette;

    static Picture of(const Screen& s) { return Picture{s.pixels, s.palette}; }
    Rgb at(size_t i) const { return palette[pixels[i] & 15]; }
};

// The smallest rectangle holding every pixel whose colour, as shown,
// differs between a and b; empty (w = 0) when they look the same.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Area&) const = default;
};
Area changedArea(const Picture& a, const Picture& b);

class GifRecorder {
public:
    // Starts the file under a temporary name; with exclusive, it is put in
    // place only where path does not exist then. Throws SchrijfFout (a
    // std::runtime_error) naming the path and the cause.
    explicit GifRecorder(const std::string& path, bool exclusive = false);
    // Without finish() the film is given up: nothing appears under path.
    ~GifRecorder();
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    // The picture shown from the given moment on, in seconds on any clock
    // that does not go back.
    void frame(const Picture& p, double seconds);
    void frame(const Screen& s, double seconds) { frame(Picture::of(s), seconds); }
    // The recording ends at the given moment: the last picture lasts until
    // then, and the file is closed and put in place. Throws SchrijfFout
    // when it could not be written; nothing then appears under path.
    void finish(double seconds);

    const std::string& path() const { return path_; }
    bool finished() const { return gif_ == nullptr; }

private:
    std::string path_;
    std::unique_ptr<NieuwBestand> bestand_;
    void* gif_ = nullptr;  // GifFileType, kept out of this header
    std::unique_ptr<Picture> pending_;  // shown, its length not known yet
    std::unique_ptr<Picture> written_;  // what the file shows so far
    std::array<Rgb, 16> global_{};
    double start_ = 0, pendingStart_ = 0;
    long writtenCentiseconds_ = 0;
    bool failed_ = false;
    // The frame last made, not written yet: a picture after it that changes
    // nothing adds its time to it.
    struct Held {
        Area area;
        long delay = 0;
    } held_;

    // Writes the pending picture as lasting until `end`, unless that is too
    // short a time and a picture comes after it (not `last`).
    void writePending(double end, bool last);
    void writeHeld();
    void sluit();  // closes giflib's side
    void writeImage(const Area& a, int delay, bool localPalette);
    void check(int result);
};
