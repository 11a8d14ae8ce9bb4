#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The headless backend: keys from a script, a virtual clock, pictures to files.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend/backend.h"
#include "console/backend/picture/gif.h"
#include "console/backend/picture/png.h"
#include "console/backend/scriptwords.h"

// The whole text of a script file, or of standard input for "-". A script
// that cannot be read to its end (a folder, a read error at the start or
// partway, standard input closed) throws std::runtime_error saying which and
// why, so that nothing runs on part of one.
// A script larger than largestScript is refused whole, before anything runs.
constexpr size_t largestScript = size_t(32) << 20;
std::string readScriptText(const std::string& path);

// The program waits for a key and the script has none left.
struct ScriptExhausted {};

class ScriptBackend : public Backend {
public:
    struct Played {
        double time;  // virtual seconds since midnight when the tune started
        std::string tune;
    };

    // Parses the script (throws ScriptError; a shot or film name used twice,
    // and `shot final`, are errors too). With an empty outdir no files are
    // written; shots are still counted. Files are put in place whole; one
    // that cannot be written throws SchrijfFout.
    explicit ScriptBackend(std::string_view script, std::string outdir = {}, double clockStart = 36000.0);
    ~ScriptBackend() override;

    Key pollKey(const Screen& s) override;
    Key waitKey(const Screen& s) override;
    void sleep(const Screen& s, double seconds) override;
    void frameEnd(const Screen& s) override;
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override;
    double clock() override;
    [[noreturn]] void endProgram(const Screen& s) override;

    // What the program did, for tests.
    const std::vector<Played>& tunes() const { return tunes_; }
    double now() const { return player_.now(); }  // virtual time, not wrapped at midnight
    int keysTaken() const { return keysTaken_; }
    int framesEnded() const { return frames_; }
    size_t keysLeft() const { return player_.keysLeft(); }
    const std::vector<std::string>& shotsTaken() const { return shots_; }
    // Where the program ended with words of the script left: the line of
    // the first of them; else 0.
    int unusedLine() const { return unusedLine_; }

    // Writes NAME.png, NAME.txt and NAME.col of the screen into outdir. Its
    // picture ends a film that is being recorded. tunes.log, the tunes
    // played, is written at the end.
    void shot(const Screen& s, const std::string& name);
    // Where set, a shot writes NAME.svg too, from the screen's record (which
    // must be on), and this hears its path and size.
    std::function<void(const std::string& path, size_t bytes)> svgWritten;

private:
    ScriptPlayer player_;
    std::string outdir_;
    int keysTaken_ = 0;
    int frames_ = 0;
    int unusedLine_ = 0;
    std::vector<Played> tunes_;
    std::vector<std::string> shots_;
    // The film being recorded. Once a shot has given its last picture it
    // is closing: that picture lasts until the next key is taken.
    std::unique_ptr<GifRecorder> movie_;
    bool movieClosing_ = false;

    void takeShots(const Screen& s);
    void end(const Screen& s);
    void startMovies();
    void endMovie(double seconds);
    void showing(const Screen& s);
    Key taken(Key k);
};

// The screen as text: 30 lines of 80 characters in UTF-8, and the colours of
// the cells as hex digits ('.' where a cell shows a space).
std::string screenText(const Screen& s);
std::string screenColours(const Screen& s);

