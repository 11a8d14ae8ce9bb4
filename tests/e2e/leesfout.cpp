// For the tests, loaded with LD_PRELOAD: read() from standard input fails
// with EIO once FOURVIEW_LEESFOUT_NA bytes have come through, a read error
// partway through a script.
#include <dlfcn.h>
#include <unistd.h>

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
