#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// Saving the window's screen: F12 writes it as a PNG, Ctrl+F12 as an SVG
// drawing (from the screen's record, which the window keeps), Shift+F12 starts and
// stops a GIF of everything shown, both in the user's pictures folder. The
// files are written by a thread of their own, from copies of the screen, so
// that drawing never waits for them. A file appears whole or not at all.
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "console/backend/picture/gif.h"
#include "console/screen.h"

struct SchrijfFout;

// The user's pictures folder: what `xdg-user-dir PICTURES` names, else
// ~/Pictures where it exists, else the home folder.
std::string picturesFolder();

// folder/prefix-YYYYMMDD-HHMMSS.extension for the local time, with -2, -3 ...
// before the extension where such a file exists.
std::string freeName(const std::string& folder, const std::string& prefix, std::time_t when,
                     const std::string& extension);

class ScreenSaver {
public:
    // Files are named after the program; each one saved, or not, is told
    // in one line on stderr.
    explicit ScreenSaver(std::string program);
    // Ends a recording at the moment of the last picture shown (see
    // endRecording) and writes what is still waiting.
    ~ScreenSaver();
    ScreenSaver(const ScreenSaver&) = delete;
    ScreenSaver& operator=(const ScreenSaver&) = delete;

    void savePicture(const Screen& s);
    void saveDrawing(const Screen& s);
    // Starts a recording with this screen, or ends it; seconds on a clock
    // that does not go back.
    void toggleRecording(const Screen& s, double seconds);
    bool recording() const { return recording_ && lostTake_ != take_; }
    // Ends a recording at this moment, the picture shown last lasting until
    // then (the window closes).
    void endRecording(double seconds);
    // The window shows this screen now: a frame while recording.
    void shown(const Screen& s, double seconds);
    // Blocks until every file asked for is written (for tests).
    void flush();

private:
    struct Job {
        enum class Kind { picture, start, frame, stop, drawing } kind;
        std::unique_ptr<Picture> picture;
        double seconds = 0;
        std::time_t when = 0;
        unsigned take = 0;  // the recording it belongs to
        std::unique_ptr<Screen> drawing{};  // a drawing's screen, its record with it
    };
    std::string program_;
    bool recording_ = false;
    double lastSeconds_ = 0;  // the latest moment given
    // Recordings are counted (take_, the main thread's); the worker sets
    // lostTake_ to the one that could not start or was given up: that one
    // is no recording any more, and the next Shift+F12 starts one.
    unsigned take_ = 0;
    std::atomic<unsigned> lostTake_{0};
    void forgetLost();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    size_t queuedFrames_ = 0;
    bool busy_ = false, quit_ = false;
    bool tidied_ = false;  // the worker's: stale temporary files removed
    std::thread worker_;

    // Owned by the worker.
    std::unique_ptr<GifRecorder> gif_;

    void push(Job job);
    void work();
    void run(Job& job);
    void cannotRecord(const SchrijfFout& e);
};
