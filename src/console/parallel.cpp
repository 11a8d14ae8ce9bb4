#include "console/parallel.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <vector>

#if FOURVIEW_PARALLEL && !defined(__EMSCRIPTEN__)
#define FOURVIEW_WITH_THREADS 1
#include <thread>
#else
#define FOURVIEW_WITH_THREADS 0
#endif

namespace {
constexpr int mostThreads = 256;
constexpr long long defaultPieceMinimum = 50000;

std::atomic<int> chosenThreads{0};
std::atomic<long long> chosenMinimum{0};

int fromEnvironment() {
#if FOURVIEW_WITH_THREADS
    if (const char* text = std::getenv("FOURVIEW_THREADS")) {
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(text, &end, 10);
        // Anything but a whole number from 1 up means the default.
        if (end != text && *end == '\0' && errno == 0 && n >= 1) return int(std::min<long>(n, mostThreads));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(std::min<unsigned>(cores, mostThreads));
#else
    return 1;
#endif
}
}  // namespace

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
    const long long byWork = count / pieceMinimum();
    return int(std::clamp<long long>(byWork, 1, threadCount()));
}

void runPieces(int pieces, const std::function<void(int)>& piece) {
#if FOURVIEW_WITH_THREADS
    if (pieces > 1) {
        std::vector<std::jthread> helpers;
        helpers.reserve(size_t(pieces - 1));
        for (int i = 1; i < pieces; ++i) helpers.emplace_back([&piece, i] { piece(i); });
        piece(0);
        return;  // the helpers join as they go out of scope
    }
#endif
    for (int i = 0; i < pieces; ++i) piece(i);
}
