#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// A file that appears whole or not at all. It is written as an unnamed file
// in the folder of its final name (O_TMPFILE, where the file system allows
// it), or else under a hidden temporary name there, flushed to the disk and
// only then given its name; on a failure the temporary file goes and
// whatever stood under the final name stays as it was. A symbolic link under
// the final name is replaced, never followed.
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
    bool naamloos_ = false;  // O_TMPFILE: no name until it is done
    int plek_ = -1;          // where a signal finds tijdelijk_
    int fout_ = 0;
    void weg();
    int geefNaam();
};

// Removes the temporary files under a name that are open now; safe in a
// signal handler.
void verwijderTijdelijkeBestanden() noexcept;
// SIGINT and SIGTERM remove them, then end the process as the signal would.
void verwijderBijSignaal();
// Removes the temporary files that a process of this program left in the
// folder and that it cannot remove any more, as it is gone (killed, or a
// file system without unnamed files); the number removed.
int ruimOudeTijdelijkeOp(const std::string& map);

// A whole file of text (throws SchrijfFout).
void schrijfBestand(const std::string& pad, const std::string& tekst);
