/*
 * Writes screens to the pictures folder as PNG or SVG and records the window as a GIF, on a worker
 * thread so that drawing need not wait for the disk. The calling side copies the screen into a job
 * and pushes it; work() takes the jobs in order and run() writes them. The queue, its frame count
 * and the busy and quit flags are shared under mutex_, while gif_ is used by the worker alone. A
 * failed recording is reported back through lostTake_, which the caller compares with its own take
 * number.
 */
#include "console/backend/sdl/sdlpictures.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>

#include "console/backend/picture/nieuwbestand.h"
#include "console/backend/picture/png.h"
#include "console/backend/picture/svg.h"
#include "console/taal.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// Frames waiting for the worker, at most: about three seconds of drawing.
// Beyond that a frame is left out and the one before lasts longer.
constexpr size_t longestQueue = 180;

bool isFolder(const std::string& p) {
    std::error_code e;
    return !p.empty() && fs::is_directory(p, e);
}

// HOME wins over the password database; with neither, the current folder serves, so the result is
// never empty.
std::string homeFolder() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// What `xdg-user-dir PICTURES` prints, run as a fixed command (no shell);
// empty where it is missing or fails.
std::string xdgPictures() {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 makes as
    // its standard output does not inherit the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char command[] = "xdg-user-dir";
    char what[] = "PICTURES";
    char* argv[] = {command, what, nullptr};
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, command, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before reading: while it is open, read() never sees
    // the end of the output.
    close(out[1]);
    std::string text;
    if (started == 0) {
        char buffer[4096];
        ssize_t n;
        // A read broken off by a signal is tried again; it is not the end of the text.
        while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) text.append(buffer, size_t(n));
        int status = 0;
        // The child is waited for even when it printed nothing, so that no zombie stays behind and
        // its exit status can be judged.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text.clear();
    }
    close(out[0]);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Local time as 15 characters, eight for the date, a dash and six for the time, so names sort by
// age within one prefix.
std::string stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

std::string picturesFolder() {
    const std::string home = homeFolder();
    // Where the user has not set one, xdg-user-dir names the home folder.
    const std::string xdg = xdgPictures();
    if (isFolder(xdg) && fs::path(xdg).is_absolute() && fs::path(xdg) != fs::path(home)) return xdg;
    if (isFolder(home + "/Pictures")) return home + "/Pictures";
    return home;
}

std::string freeName(const std::string& folder, const std::string& prefix, std::time_t when,
                     const std::string& extension) {
    const std::string base = folder + "/" + prefix + "-" + stamp(when);
    std::string name = base + extension;
    std::error_code e;
    // exists() follows links, so a link to nothing looks absent; is_symlink() makes it count as
    // taken. The second file in the same second gets "-2", the third "-3".
    for (int n = 2; fs::exists(name, e) || fs::is_symlink(name, e); ++n)
        name = base + "-" + std::to_string(n) + extension;
    return name;
}

ScreenSaver::ScreenSaver(std::string program) : program_(std::move(program)) {
    // Started in the body, when all members the thread uses have been built.
    worker_ = std::thread([this] { work(); });
}

ScreenSaver::~ScreenSaver() {
    // The stop must be queued before quit_ is set. The worker leaves only when the queue is empty,
    // so a running film is finished and pending pictures are written before join() returns.
    if (recording_) push({Job::Kind::stop, nullptr, lastSeconds_, 0});
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

// Stamps the job with the current take and queues it. Only frames can be refused, when 180 are
// waiting already; a start, stop or picture always gets in, so a recording cannot lose its end.
void ScreenSaver::push(Job job) {
    job.take = take_;
    {
        std::lock_guard lock(mutex_);
        if (job.kind == Job::Kind::frame) {
            if (queuedFrames_ >= longestQueue) return;
            ++queuedFrames_;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ScreenSaver::savePicture(const Screen& s) {
    // The picture is a copy and the time is that of the key press, so neither changes however late
    // the worker gets to it.
    push({Job::Kind::picture, std::make_unique<Picture>(Picture::of(s)), 0, std::time(nullptr)});
}

// Ends the recording on the caller's side once the worker has given it up; otherwise the next
// toggle would stop a film that is already gone. Comparing take numbers keeps the failure of an
// earlier take from ending a later one.
void ScreenSaver::forgetLost() {
    if (recording_ && lostTake_ == take_) recording_ = false;
}

void ScreenSaver::saveDrawing(const Screen& s) {
    Job job{Job::Kind::drawing, nullptr, 0, std::time(nullptr)};
    job.drawing = std::make_unique<Screen>(s);
    push(std::move(job));
}

void ScreenSaver::toggleRecording(const Screen& s, double seconds) {
    lastSeconds_ = seconds;
    forgetLost();
    if (!recording_) {
        // Raised before the push, which copies the number into the job.
        ++take_;
        push({Job::Kind::start, std::make_unique<Picture>(Picture::of(s)), seconds, std::time(nullptr)});
    } else {
        push({Job::Kind::frame, std::make_unique<Picture>(Picture::of(s)), seconds, 0});
        push({Job::Kind::stop, nullptr, seconds, 0});
    }
    recording_ = !recording_;
}

void ScreenSaver::endRecording(double seconds) {
    forgetLost();
    if (!recording_) return;
    // The end never lies before the last time noted, even if the caller passes an earlier one.
    lastSeconds_ = std::max(lastSeconds_, seconds);
    push({Job::Kind::stop, nullptr, lastSeconds_, 0});
    recording_ = false;
}

// Costs a copy of the picture only while recording.
void ScreenSaver::shown(const Screen& s, double seconds) {
    forgetLost();
    if (!recording_) return;
    lastSeconds_ = seconds;
    push({Job::Kind::frame, std::make_unique<Picture>(Picture::of(s)), seconds, 0});
}

void ScreenSaver::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the worker takes a job off before running it, and busy_ covers
    // that last one.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ScreenSaver::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            if (quit_) return;
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (job.kind == Job::Kind::frame) --queuedFrames_;
        busy_ = true;
        // Unlocked while writing, so that push() does not have to wait for the disk.
        lock.unlock();
        run(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) done_.notify_all();
    }
}

void ScreenSaver::run(Job& job) {
    // Temporary files that an earlier window, killed, left in the pictures
    // folder go before this one writes there.
    if (!tidied_ && (job.kind == Job::Kind::picture || job.kind == Job::Kind::drawing || job.kind == Job::Kind::start)) {
        // Done once, before the first file; frames and stops need no check, since a start has gone
        // before them.
        ruimOudeTijdelijkeOp(picturesFolder());
        tidied_ = true;
    }
    switch (job.kind) {
        case Job::Kind::picture: {
            const std::string path = freeName(picturesFolder(), program_, job.when, ".png");
            // writePng takes a Screen, so one is filled with the two parts the job kept.
            Screen s;
            s.pixels = job.picture->pixels;
            s.palette = job.picture->palette;
            try {
                writePng(path, s, true);
                std::fprintf(stderr, vertaalformaat("%s: het scherm is bewaard als %s\n").c_str(), program_.c_str(), path.c_str());
            } catch (const SchrijfFout& e) {
                std::fprintf(stderr, vertaalformaat("%s: kan het scherm niet bewaren als %s: %s\n").c_str(), program_.c_str(),
                             path.c_str(), e.reden.c_str());
            }
            return;
        }
        case Job::Kind::drawing: {
            const std::string path = freeName(picturesFolder(), program_, job.when, ".svg");
            try {
                const size_t bytes = writeSvg(path, *job.drawing, true);
                std::fprintf(stderr, vertaalformaat("%s: het scherm is bewaard als %s\n").c_str(), program_.c_str(), path.c_str());
                // The size is rounded to the nearest 2^20 bytes by adding half of that first:
                // 5,800,000 bytes reads as 6 MB.
                if (bytes > largeSvg)
                    std::fprintf(stderr, vertaalformaat("%s: %s is groot (%zu MB): niet elk programma toont het vlot\n").c_str(),
                                 program_.c_str(), path.c_str(), (bytes + (size_t(1) << 19)) >> 20);
            } catch (const SchrijfFout& e) {
                std::fprintf(stderr, vertaalformaat("%s: kan het scherm niet bewaren als %s: %s\n").c_str(), program_.c_str(),
                             path.c_str(), e.reden.c_str());
            }
            return;
        }
        case Job::Kind::start: {
            const std::string path = freeName(picturesFolder(), program_, job.when, ".gif");
            try {
                gif_ = std::make_unique<GifRecorder>(path, true);
                gif_->frame(*job.picture, job.seconds);
                std::fprintf(stderr, vertaalformaat("%s: het venster wordt opgenomen in %s\n").c_str(), program_.c_str(), path.c_str());
            } catch (const SchrijfFout& e) {
                // Without gif_ the frames and the stop still queued for this take pass without
                // effect, and the failure is told once.
                gif_.reset();
                lostTake_ = job.take;
                cannotRecord(e);
            }
            return;
        }
        case Job::Kind::frame:
            if (gif_) {
                try {
                    gif_->frame(*job.picture, job.seconds);
                } catch (const SchrijfFout& e) {
                    gif_.reset();  // the film is given up; nothing appears under its name
                    lostTake_ = job.take;
                    cannotRecord(e);
                }
            }
            return;
        case Job::Kind::stop:
            if (gif_) {
                const std::string path = gif_->path();
                try {
                    gif_->finish(job.seconds);
                    std::fprintf(stderr, vertaalformaat("%s: het venster is opgenomen als %s\n").c_str(), program_.c_str(), path.c_str());
                } catch (const SchrijfFout& e) {
                    // lostTake_ stays as it is: the caller ended this recording when it queued the
                    // stop.
                    cannotRecord(e);
                }
                gif_.reset();
            }
            return;
    }
}

// The path comes from the error, because after a failed start or frame gif_ has already been
// dropped.
void ScreenSaver::cannotRecord(const SchrijfFout& e) {
    std::fprintf(stderr, vertaalformaat("%s: kan het venster niet opnemen als %s: %s\n").c_str(), program_.c_str(), e.pad.c_str(),
                 e.reden.c_str());
}
