#include "console/backend/picture/nieuwbestand.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "console/taal.h"

namespace {
// The temporary name: hidden, beside the final one, unique to this process
// and this file.
std::string tijdelijkeNaam(const std::string& pad, unsigned poging) {
    static std::atomic<unsigned> teller{0};
    const size_t slash = pad.rfind('/');
    const std::string map = slash == std::string::npos ? "" : pad.substr(0, slash + 1);
    const std::string naam = slash == std::string::npos ? pad : pad.substr(slash + 1);
    return map + "." + naam + "." + std::to_string(getpid()) + "-" + std::to_string(teller++) + "-" +
           std::to_string(poging) + ".tmp";
}
}  // namespace

SchrijfFout::SchrijfFout(const std::string& p, const std::string& r)
    : std::runtime_error(vertaalmet("kan %s niet schrijven: %s", {p, r})), pad(p), reden(r) {}

NieuwBestand::NieuwBestand(std::string pad, bool exclusive) : pad_(std::move(pad)), exclusive_(exclusive) {
    int fd = -1;
    for (unsigned poging = 0; fd < 0 && poging < 100; ++poging) {
        tijdelijk_ = tijdelijkeNaam(pad_, poging);
        // O_EXCL: never through a link or into a file someone else made.
        fd = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw SchrijfFout(pad_, std::strerror(errno));
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        const int fout = errno;
        ::close(fd);
        ::unlink(tijdelijk_.c_str());
        throw SchrijfFout(pad_, std::strerror(fout));
    }
}

NieuwBestand::~NieuwBestand() { weg(); }

void NieuwBestand::weg() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        ::unlink(tijdelijk_.c_str());
    }
}

void NieuwBestand::mislukt(int fout) {
    if (fout_ == 0) fout_ = fout ? fout : EIO;
}

void NieuwBestand::gooi(const std::string& anders) {
    const std::string reden = fout_ ? std::strerror(fout_) : anders;
    weg();
    throw SchrijfFout(pad_, reden);
}

void NieuwBestand::schrijf(const void* data, size_t size) {
    if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
        mislukt(errno);
        gooi("");
    }
}

void NieuwBestand::klaar() {
    if (!file_) throw SchrijfFout(pad_, "written already");
    if (fout_) gooi("");
    // Flushed and on the disk before the name is given: a crash leaves the
    // old file or the new one, never half of one.
    if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) {
        mislukt(errno);
        gooi("");
    }
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) {
        const int fout = errno;
        ::unlink(tijdelijk_.c_str());
        throw SchrijfFout(pad_, std::strerror(fout));
    }
    // A new name only: link() fails where the name is taken. Otherwise
    // rename() replaces what is there, a symbolic link itself included.
    const int gelukt = exclusive_ ? ::link(tijdelijk_.c_str(), pad_.c_str()) : ::rename(tijdelijk_.c_str(), pad_.c_str());
    const int fout = errno;
    if (gelukt != 0 || exclusive_) ::unlink(tijdelijk_.c_str());
    if (gelukt != 0) throw SchrijfFout(pad_, std::strerror(fout));
}

void schrijfBestand(const std::string& pad, const std::string& tekst) {
    NieuwBestand b(pad);
    b.schrijf(tekst.data(), tekst.size());
    b.klaar();
}
