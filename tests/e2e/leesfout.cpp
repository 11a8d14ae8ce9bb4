// For the tests, loaded with LD_PRELOAD: read() from standard input fails
// with EIO once FOURVIEW_LEESFOUT_NA bytes have come through, a read error
// partway through a script. With FOURVIEW_GEEN_NAAMLOOS set, open() of an
// unnamed file (O_TMPFILE) fails as on a file system that has none.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    static long left = std::getenv("FOURVIEW_LEESFOUT_NA") ? std::atol(std::getenv("FOURVIEW_LEESFOUT_NA")) : -1;
    if (fd != 0 || left < 0) return real(fd, buffer, size);
    if (left == 0) {
        errno = EIO;
        return -1;
    }
    const ssize_t n = real(fd, buffer, std::min(size, size_t(left)));
    if (n > 0) left -= n;
    return n;
}

namespace {
int openMet(const char* real, const char* path, int flags, va_list more) {
    using Open = int (*)(const char*, int, ...);
    const Open echt = reinterpret_cast<Open>(dlsym(RTLD_NEXT, real));
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("FOURVIEW_GEEN_NAAMLOOS")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(more, int)) : 0;
    return echt(path, flags, mode);
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int fd = openMet("open", path, flags, more);
    va_end(more);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int fd = openMet("open64", path, flags, more);
    va_end(more);
    return fd;
}
