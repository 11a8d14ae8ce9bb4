/*
 * Flushes stdout and reports a failure, of this flush or an earlier write, on stderr.
 */
#include "console/uitvoer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/taal.h"

int uitvoerstatus(const char* programma) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Where errno is 0, EIO still gives the message a reason.
    std::fprintf(stderr, "%s",
                 vertaalmet("%s: kan niet naar de standaarduitvoer schrijven: %s\n",
                            {programma, std::strerror(errno ? errno : EIO)})
                     .c_str());
    return 1;
}
