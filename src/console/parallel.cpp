#include "console/parallel.h"

#include "console/taal.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if FOURVIEW_PARALLEL && !defined(__EMSCRIPTEN__)
#define FOURVIEW_WITH_THREADS 1
#include <thread>
#else
#define FOURVIEW_WITH_THREADS 0
#endif

namespace {
#if FOURVIEW_WITH_THREADS
constexpr int mostThreads = 256;
#endif
constexpr long long defaultPieceMinimum = 50000;

std::atomic<int> chosenThreads{0};
std::atomic<long long> chosenMinimum{0};

int fromEnvironment() {
#if FOURVIEW_WITH_THREADS
    const char* text = std::getenv("FOURVIEW_THREADS");
    const unsigned hardware = std::thread::hardware_concurrency();
    const int n = threadsFor(text, hardware);
    sayThreadsComplaint();
    return n;
#else
    return 1;
#endif
}

#if FOURVIEW_WITH_THREADS
// Whether FOURVIEW_THREADS holds a whole number of threads, 1 and up.
bool aNumberOfThreads(const char* text, long& n) {
    char* end = nullptr;
    errno = 0;
    n = std::strtol(text, &end, 10);
    // Too large for a long is a number too: it is capped like any other.
    return end != text && *end == '\0' && (errno == 0 || (errno == ERANGE && n > 0)) && n >= 1;
}
#endif
}  // namespace

void sayThreadsComplaint() {
#if FOURVIEW_WITH_THREADS
    // Said once, however often a test makes the count be read again.
    static std::atomic<bool> said{false};
    const char* text = std::getenv("FOURVIEW_THREADS");
    if (const std::string why = threadsComplaint(text, std::thread::hardware_concurrency());
        !why.empty() && !said.exchange(true))
        std::fprintf(stderr, "%s", vertaalmet("%s: %s\n", {program_invocation_short_name, why}).c_str());
#endif
}

std::string threadsComplaint(const char* text, unsigned hardware) {
#if FOURVIEW_WITH_THREADS
    long n = 0;
    if (!text || aNumberOfThreads(text, n)) return {};
    // A line for the terminal, the value put in by hand: it is the user's, never a format.
    if (hardware == 0) return vertaalmet("FOURVIEW_THREADS='%s' is geen aantal threads; 1 thread wordt gebruikt", {text});
    return vertaalmet("FOURVIEW_THREADS='%s' is geen aantal threads; alle %s hardwarethreads worden gebruikt",
                      {text, std::to_string(threadsFor(nullptr, hardware))});
#else
    (void)text;
    (void)hardware;
    return {};
#endif
}

int threadsFor(const char* text, unsigned hardware) {
#if FOURVIEW_WITH_THREADS
    // Each thread keeps a layer of the screen's size: more threads than the
    // machine runs at once would cost memory and win nothing.
    const long most = hardware == 0 ? mostThreads : std::min<long>(hardware, mostThreads);
    // Anything but a whole number from 1 up means the default.
    if (long n = 0; text && aNumberOfThreads(text, n)) return int(std::min(n, most));
    return hardware == 0 ? 1 : int(most);
#else
    (void)text;
    (void)hardware;
    return 1;
#endif
}

int threadCount() {
    int n = chosenThreads.load(std::memory_order_relaxed);
    if (n == 0) {
        n = fromEnvironment();
        chosenThreads.store(n, std::memory_order_relaxed);
    }
    return n;
}

void setThreadCount(int n) {
#if FOURVIEW_WITH_THREADS
    chosenThreads.store(n <= 0 ? 0 : std::min(n, mostThreads), std::memory_order_relaxed);
#else
    (void)n;
#endif
}

long long pieceMinimum() {
    const long long n = chosenMinimum.load(std::memory_order_relaxed);
    return n > 0 ? n : defaultPieceMinimum;
}

void setPieceMinimum(long long n) { chosenMinimum.store(n > 0 ? n : 0, std::memory_order_relaxed); }

int piecesFor(long long count) {
    const int threads = threadCount();
    if (threads <= 1) return 1;
    // A few pieces a thread: one that loses its core for a while holds up
    // the others less, as they take the rest.
    return int(std::clamp<long long>(count / pieceMinimum(), 1, 4LL * threads));
}

void runPieces(int pieces, const std::function<void(int)>& piece) {
#if FOURVIEW_WITH_THREADS
    const int threads = std::min(pieces, threadCount());
    if (threads > 1) {
        std::atomic<int> next{0};
        const auto work = [&] {
            for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < pieces;) piece(i);
        };
        std::vector<std::jthread> helpers;
        helpers.reserve(size_t(threads - 1));
        for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
        return;  // the helpers join as they go out of scope
    }
#endif
    for (int i = 0; i < pieces; ++i) piece(i);
}
