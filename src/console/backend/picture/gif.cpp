#include "console/backend/picture/gif.h"

#include "console/backend/picture/nieuwbestand.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {
// A GIF delay is a 16-bit count of hundredths.
constexpr long longestDelay = 65535;
// Viewers and browsers show a picture of 0 or 1 hundredth for a tenth of a
// second; a picture that would be shorter than this is not written, its
// time going to the next one, which shows over the rectangle of both.
constexpr long shortestDelay = 2;

GifFileType* file(void* p) { return static_cast<GifFileType*>(p); }

std::vector<GifColorType> colours(const std::array<Rgb, 16>& palette) {
    std::vector<GifColorType> c(palette.size());
    for (size_t i = 0; i < palette.size(); ++i) c[i] = {palette[i].r, palette[i].g, palette[i].b};
    return c;
}

bool rowsDiffer(const Picture& a, const Picture& b, int y, bool samePalette) {
    const size_t at = size_t(y) * screenWidth;
    if (samePalette) return std::memcmp(&a.pixels[at], &b.pixels[at], screenWidth) != 0;
    for (size_t i = at; i < at + screenWidth; ++i)
        if (a.at(i) != b.at(i)) return true;
    return false;
}
}  // namespace

Area changedArea(const Picture& a, const Picture& b) {
    const bool samePalette = a.palette == b.palette;
    int top = 0, bottom = screenHeight - 1;
    while (top < screenHeight && !rowsDiffer(a, b, top, samePalette)) ++top;
    if (top == screenHeight) return {};
    while (!rowsDiffer(a, b, bottom, samePalette)) --bottom;
    int left = screenWidth, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const size_t row = size_t(y) * screenWidth;
        for (int x = 0; x < left; ++x)
            if (a.at(row + size_t(x)) != b.at(row + size_t(x))) {
                left = x;
                break;
            }
        for (int x = screenWidth - 1; x > right; --x)
            if (a.at(row + size_t(x)) != b.at(row + size_t(x))) {
                right = x;
                break;
            }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// giflib writes through this, into the file being made, so that a failed
// write keeps the system's reason.
static int schrijfGif(GifFileType* gif, const GifByteType* data, int size) {
    NieuwBestand& b = *static_cast<NieuwBestand*>(gif->UserData);
    if (!b.file()) return 0;  // given up already
    const size_t n = std::fwrite(data, 1, size_t(size), b.file());
    if (n != size_t(size)) b.mislukt(errno);
    return int(n);
}

GifRecorder::GifRecorder(const std::string& path, bool exclusive)
    : path_(path), bestand_(std::make_unique<NieuwBestand>(path, exclusive)) {
    int error = 0;
    GifFileType* gif = EGifOpen(bestand_.get(), schrijfGif, &error);
    if (!gif) bestand_->gooi(GifErrorString(error));
    EGifSetGifVersion(gif, true);
    gif_ = gif;
}

// Without finish() nothing is put in place: the temporary file goes.
GifRecorder::~GifRecorder() {
    failed_ = true;  // so that closing throws nothing
    sluit();
}

void GifRecorder::sluit() {
    if (!gif_) return;
    int error = 0;
    const int result = EGifCloseFile(file(gif_), &error);
    gif_ = nullptr;
    pending_.reset();
    if (result != GIF_OK && !failed_) {
        failed_ = true;
        bestand_->gooi(GifErrorString(error));
    }
}

void GifRecorder::check(int result) {
    if (result == GIF_OK) return;
    failed_ = true;
    bestand_->gooi(GifErrorString(file(gif_)->Error));
}

void GifRecorder::frame(const Picture& p, double seconds) {
    if (!gif_ || failed_) return;
    if (!pending_) {
        if (!written_) start_ = seconds;
        pending_ = std::make_unique<Picture>(p);
        pendingStart_ = seconds;
        return;
    }
    if (changedArea(*pending_, p).w == 0) return;  // looks the same: it lasts longer
    writePending(seconds, false);
    pending_ = std::make_unique<Picture>(p);
    pendingStart_ = seconds;
}

void GifRecorder::finish(double seconds) {
    if (!gif_) return;
    try {
        if (!failed_) {
            if (pending_) writePending(std::max(seconds, pendingStart_), true);
            if (!written_) {
                // Nothing was shown: the file still opens, one empty screen.
                global_ = vgaPalette;
                pending_ = std::make_unique<Picture>();
                writePending(start_, true);
            }
            writeHeld();
        }
    } catch (const std::runtime_error&) {
        sluit();
        throw;
    }
    sluit();
    if (failed_) bestand_->gooi("an earlier write failed");
    bestand_->klaar();
}

void GifRecorder::writePending(double end, bool last) {
    // Delays are whole hundredths: each picture ends at its moment rounded
    // from the start, so the rounding never adds up.
    long target = std::lround(std::max(0.0, end - start_) * 100.0);
    long delay = std::max(0L, target - writtenCentiseconds_);
    if (delay < shortestDelay) {
        if (!last) return;  // the next picture takes its place and its time
        // The last one has no next: it lasts the shortest delay, at most
        // that much longer than it was shown.
        delay = shortestDelay;
        target = writtenCentiseconds_ + delay;
    }

    if (!written_) {
        global_ = pending_->palette;
        const std::vector<GifColorType> c = colours(global_);
        ColorMapObject* map = GifMakeMapObject(int(c.size()), c.data());
        const int result = map ? EGifPutScreenDesc(file(gif_), screenWidth, screenHeight, 8, 0, map) : GIF_ERROR;
        GifFreeMapObject(map);
        check(result);
        // Loop for ever: the application extension browsers know.
        static const char netscape[] = "NETSCAPE2.0";
        static const unsigned char loop[3] = {1, 0, 0};
        check(EGifPutExtensionLeader(file(gif_), APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(file(gif_), 11, netscape));
        check(EGifPutExtensionBlock(file(gif_), 3, loop));
        check(EGifPutExtensionTrailer(file(gif_)));
        written_ = std::make_unique<Picture>(*pending_);
        held_ = {{0, 0, screenWidth, screenHeight}, delay};
    } else {
        // A picture that shows what the file shows already (a short one
        // between them was left out) is no frame: its time goes to the one
        // before.
        const Area area = changedArea(*written_, *pending_);
        if (area.w == 0) {
            held_.delay += delay;
        } else {
            writeHeld();
            *written_ = *pending_;
            held_ = {area, delay};
        }
    }
    writtenCentiseconds_ = target;
}

void GifRecorder::writeHeld() {
    if (held_.area.w == 0) return;
    const bool local = written_->palette != global_;
    long delay = held_.delay;
    writeImage(held_.area, int(std::min(delay, longestDelay)), local);
    // A picture longer than the longest delay goes on in pictures of one
    // unchanged pixel.
    for (delay -= std::min(delay, longestDelay); delay > 0; delay -= std::min(delay, longestDelay))
        writeImage({0, 0, 1, 1}, int(std::min(delay, longestDelay)), local);
    held_ = {};
}

void GifRecorder::writeImage(const Area& a, int delay, bool localPalette) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    gcb.DelayTime = delay;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    check(EGifPutExtension(file(gif_), GRAPHICS_EXT_FUNC_CODE, int(length), extension));

    ColorMapObject* map = nullptr;
    if (localPalette) {
        const std::vector<GifColorType> c = colours(written_->palette);
        map = GifMakeMapObject(int(c.size()), c.data());
        if (!map) check(GIF_ERROR);
    }
    const int result = EGifPutImageDesc(file(gif_), a.x, a.y, a.w, a.h, false, map);
    GifFreeMapObject(map);
    check(result);
    std::vector<GifPixelType> line(size_t(a.w));
    for (int y = a.y; y < a.y + a.h; ++y) {
        const uint8_t* from = &written_->pixels[size_t(y) * screenWidth + size_t(a.x)];
        for (int x = 0; x < a.w; ++x) line[size_t(x)] = from[x] & 15;
        check(EGifPutLine(file(gif_), line.data(), a.w));
    }
}
