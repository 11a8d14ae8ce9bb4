#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// A file that appears whole or not at all. It is written under a temporary
// name in the folder of its final name, flushed to the disk and only then
// renamed; on a failure the temporary file goes and whatever stood under the
// final name stays as it was. A symbolic link under the final name is
// replaced, never followed.
#include <cstdio>
#include <stdexcept>
#include <string>

// A file that could not be written: which, and why (strerror's text, or the
// library's).
struct SchrijfFout : std::runtime_error {
    SchrijfFout(const std::string& pad, const std::string& reden);
    std::string pad, reden;
};

class NieuwBestand {
public:
    // Opens the temporary file (throws SchrijfFout). With exclusive, the
    // final name must still be free when the file is put in place.
    explicit NieuwBestand(std::string pad, bool exclusive = false);
    // Removes the temporary file unless klaar() put it in place.
    ~NieuwBestand();
    NieuwBestand(const NieuwBestand&) = delete;
    NieuwBestand& operator=(const NieuwBestand&) = delete;

    std::FILE* file() const { return file_; }
    const std::string& pad() const { return pad_; }

    // Writes bytes (throws SchrijfFout with the system's reason).
    void schrijf(const void* data, size_t size);
    // A write through file() failed with this errno: later failures keep
    // the first reason.
    void mislukt(int fout);
    // Flushes, closes and renames (throws SchrijfFout); the first reason a
    // write failed wins.
    void klaar();
    // Throws SchrijfFout with the reason of the first failed write, or with
    // `anders` where no write failed.
    [[noreturn]] void gooi(const std::string& anders);

private:
    std::string pad_, tijdelijk_;
    std::FILE* file_ = nullptr;
    bool exclusive_;
    int fout_ = 0;
    void weg();
};

// A whole file of text (throws SchrijfFout).
void schrijfBestand(const std::string& pad, const std::string& tekst);
