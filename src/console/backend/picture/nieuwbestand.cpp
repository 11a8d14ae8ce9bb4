#include "console/backend/picture/nieuwbestand.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include "console/taal.h"

namespace {
// The longest name in a folder on the usual file systems.
constexpr size_t langsteNaam = 255;

// The temporary name: hidden, beside the final one, unique to this process
// and this file: ".NAME.PID-N-TRY.tmp", NAME cut short where the whole would
// be longer than a name can be, so that every final name that fits has a
// temporary name that fits too.
std::string tijdelijkeNaam(const std::string& pad, unsigned poging) {
    static std::atomic<unsigned> teller{0};
    const size_t slash = pad.rfind('/');
    const std::string map = slash == std::string::npos ? "" : pad.substr(0, slash + 1);
    std::string naam = slash == std::string::npos ? pad : pad.substr(slash + 1);
    const std::string staart = "." + std::to_string(getpid()) + "-" + std::to_string(teller++) + "-" +
                               std::to_string(poging) + ".tmp";
    if (1 + naam.size() + staart.size() > langsteNaam) naam.resize(langsteNaam - 1 - staart.size());
    return map + "." + naam + staart;
}

// The temporary files under a name that this process has open, for a
// signal to remove: fixed places, so that a handler can read them without
// taking a lock or memory. 0 free, 1 being filled in, 2 a name.
struct Plek {
    std::atomic<int> staat{0};
    char pad[PATH_MAX];
};
constexpr int plekken = 64;
Plek open_[plekken];
static_assert(std::atomic<int>::is_always_lock_free);

int onthoud(const std::string& pad) {
    if (pad.size() >= PATH_MAX) return -1;
    for (int i = 0; i < plekken; ++i) {
        int vrij = 0;
        if (!open_[i].staat.compare_exchange_strong(vrij, 1)) continue;
        std::memcpy(open_[i].pad, pad.c_str(), pad.size() + 1);
        open_[i].staat.store(2);
        return i;
    }
    return -1;  // more at once than there are places: a signal leaves this one
}

void vergeet(int plek) {
    if (plek >= 0) open_[plek].staat.store(0);
}

void naSignaal(int signaal) {
    verwijderTijdelijkeBestanden();
    ::signal(signaal, SIG_DFL);
    ::raise(signaal);
}

// An unnamed file (O_TMPFILE) is given its name through /proc.
bool naamloosKan() {
    static const bool kan = ::access("/proc/self/fd", X_OK) == 0;
    return kan;
}

// The folder of a path, for openat and O_TMPFILE.
std::string mapVan(const std::string& pad) {
    const size_t slash = pad.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : pad.substr(0, slash);
}

// Whether the name is one that tijdelijkeNaam gives, and of which process.
bool tijdelijkVan(const char* naam, long& pid) {
    const size_t n = std::strlen(naam);
    if (n < 10 || naam[0] != '.' || std::strcmp(naam + n - 4, ".tmp") != 0) return false;
    size_t eind = n - 4;
    long getallen[3] = {0, 0, 0};
    for (int g = 2; g >= 0; --g) {
        size_t begin = eind;
        while (begin > 0 && naam[begin - 1] >= '0' && naam[begin - 1] <= '9') --begin;
        if (begin == eind || eind - begin > 9 || begin == 0) return false;
        getallen[g] = std::strtol(std::string(naam + begin, eind - begin).c_str(), nullptr, 10);
        const char voor = naam[begin - 1];
        if (voor != (g == 0 ? '.' : '-')) return false;
        eind = begin - 1;
    }
    pid = getallen[0];
    return eind >= 1 && pid > 0;
}
}  // namespace

void verwijderTijdelijkeBestanden() noexcept {
    for (Plek& p : open_)
        if (p.staat.load() == 2) ::unlink(p.pad);
}

void verwijderBijSignaal() {
    struct sigaction sa {};
    sa.sa_handler = naSignaal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (const int signaal : {SIGINT, SIGTERM}) {
        // A signal the process was started to ignore (nohup, a background
        // job of a shell) stays ignored.
        struct sigaction was {};
        if (sigaction(signaal, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
        sigaction(signaal, &sa, nullptr);
    }
}

int ruimOudeTijdelijkeOp(const std::string& map) {
    DIR* d = ::opendir(map.c_str());
    if (!d) return 0;
    int weg = 0;
    while (const dirent* e = ::readdir(d)) {
        long pid = 0;
        if (!tijdelijkVan(e->d_name, pid) || pid == long(getpid())) continue;
        // A process that is gone; one that lives (or that is not ours to ask) keeps its file.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        if (::unlinkat(dirfd(d), e->d_name, 0) == 0) ++weg;
    }
    ::closedir(d);
    return weg;
}

SchrijfFout::SchrijfFout(const std::string& p, const std::string& r)
    : std::runtime_error(vertaalmet("kan %s niet schrijven: %s", {p, r})), pad(p), reden(r) {}

NieuwBestand::NieuwBestand(std::string pad, bool exclusive) : pad_(std::move(pad)), exclusive_(exclusive) {
    // Unnamed where the file system allows it: a process that is killed
    // leaves nothing behind.
    int fd = naamloosKan() ? ::open(mapVan(pad_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    naamloos_ = fd >= 0;
    for (unsigned poging = 0; fd < 0 && poging < 100; ++poging) {
        tijdelijk_ = tijdelijkeNaam(pad_, poging);
        plek_ = onthoud(tijdelijk_);
        // O_EXCL: never through a link or into a file someone else made.
        fd = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int fout = errno;
            vergeet(plek_);
            plek_ = -1;
            errno = fout;
            if (fout != EEXIST) break;
        }
    }
    if (fd < 0) throw SchrijfFout(pad_, std::strerror(errno));
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        const int fout = errno;
        ::close(fd);
        if (!naamloos_) ::unlink(tijdelijk_.c_str());
        vergeet(plek_);
        throw SchrijfFout(pad_, std::strerror(fout));
    }
}

NieuwBestand::~NieuwBestand() { weg(); }

void NieuwBestand::weg() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        if (!naamloos_) ::unlink(tijdelijk_.c_str());
        vergeet(plek_);
        plek_ = -1;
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

// The unnamed file gets its name: the final one where that is free; else
// (replacing) a temporary one beside it, renamed over it. Returns errno, 0
// when it is in place.
int NieuwBestand::geefNaam() {
    const std::string bron = "/proc/self/fd/" + std::to_string(fileno(file_));
    if (::linkat(AT_FDCWD, bron.c_str(), AT_FDCWD, pad_.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST || exclusive_) return errno;
    int fout = EEXIST;
    for (unsigned poging = 0; fout == EEXIST && poging < 100; ++poging) {
        tijdelijk_ = tijdelijkeNaam(pad_, poging);
        plek_ = onthoud(tijdelijk_);
        fout = ::linkat(AT_FDCWD, bron.c_str(), AT_FDCWD, tijdelijk_.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        if (fout != 0) {
            vergeet(plek_);
            plek_ = -1;
        }
    }
    if (fout != 0) return fout;
    fout = ::rename(tijdelijk_.c_str(), pad_.c_str()) == 0 ? 0 : errno;
    if (fout != 0) ::unlink(tijdelijk_.c_str());
    vergeet(plek_);
    plek_ = -1;
    return fout;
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
    if (naamloos_) {
        const int fout = geefNaam();
        // Everything is on the disk: closing has nothing left to fail on.
        std::fclose(file_);
        file_ = nullptr;
        if (fout != 0) throw SchrijfFout(pad_, std::strerror(fout));
        return;
    }
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) {
        const int fout = errno;
        ::unlink(tijdelijk_.c_str());
        vergeet(plek_);
        throw SchrijfFout(pad_, std::strerror(fout));
    }
    // A new name only: link() fails where the name is taken. Otherwise
    // rename() replaces what is there, a symbolic link itself included.
    const int gelukt = exclusive_ ? ::link(tijdelijk_.c_str(), pad_.c_str()) : ::rename(tijdelijk_.c_str(), pad_.c_str());
    const int fout = errno;
    if (gelukt != 0 || exclusive_) ::unlink(tijdelijk_.c_str());
    vergeet(plek_);
    if (gelukt != 0) throw SchrijfFout(pad_, std::strerror(fout));
}

void schrijfBestand(const std::string& pad, const std::string& tekst) {
    NieuwBestand b(pad);
    b.schrijf(tekst.data(), tekst.size());
    b.klaar();
}
