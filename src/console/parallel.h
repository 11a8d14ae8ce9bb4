#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Work shared over threads: a range cut into consecutive pieces that the
// threads, the calling one among them, take in turn, and a wait for all.
// FOURVIEW_THREADS=N in the environment chooses how many threads (default,
// and at most: the hardware's thread count). A build without threads (the browser, or FOURVIEW_PARALLEL
// off) runs every piece in turn on the calling thread.
#include <algorithm>
#include <functional>
#include <string>

// Threads the work may use, 1 and up.
int threadCount();
// What FOURVIEW_THREADS given as text (or none) means on a machine that
// runs this many threads at once (0: unknown): 1 in a build without threads.
int threadsFor(const char* text, unsigned hardware);
// What is said on stderr, once, for a FOURVIEW_THREADS that is no whole
// number from 1 up (0, -1, abc, 4x, empty): that it is none and what is used
// instead, in the chosen language; empty where nothing needs saying. A
// number above the hardware's is capped without a word.
std::string threadsComplaint(const char* text, unsigned hardware);
// Says the complaint about this process's FOURVIEW_THREADS on stderr, once:
// every program calls it at start-up, once its language is chosen.
void sayThreadsComplaint();
// Overrides the environment's choice (tests, benchmarks); 0 restores it.
void setThreadCount(int n);

// Below this many items a piece of work is not worth a thread of its own.
// Tests lower it to send small networks down the parallel paths.
long long pieceMinimum();
void setPieceMinimum(long long n);  // 0 restores the default

// Runs piece(i) for i = 0 .. pieces-1 on up to threadCount() threads, each
// taking the next piece not yet taken, and returns when all are done. Pieces
// must not throw.
void runPieces(int pieces, const std::function<void(int)>& piece);

// How many pieces count items make: a few for each thread, never one of
// fewer than pieceMinimum() items, and 1 with one thread or when not worth
// splitting.
int piecesFor(long long count);

// Cuts [0, count) into piecesFor(count) consecutive ranges of nearly equal
// size and runs part(begin, end, piece) on each at once.
template <class Part>
void splitRange(long long count, Part part) {
    const int pieces = piecesFor(count);
    if (pieces <= 1) {
        part(0LL, count, 0);
        return;
    }
    runPieces(pieces, [&](int i) {
        part(count * i / pieces, count * (i + 1) / pieces, i);
    });
}

// The same for the rows 0 .. rows-1 of a grid of perRow items a row, in
// whole rows: part(firstRow, endRow, piece).
inline int piecesForRows(int rows, long long perRow) {
    if (rows <= 0 || perRow <= 0) return 1;
    return std::min(piecesFor(rows * perRow), rows);
}

template <class Part>
void splitRows(int rows, long long perRow, Part part) {
    const int pieces = piecesForRows(rows, perRow);
    if (pieces <= 1) {
        part(0, std::max(rows, 0), 0);
        return;
    }
    runPieces(pieces, [&](int i) {
        part(int((long long)rows * i / pieces), int((long long)rows * (i + 1) / pieces), i);
    });
}
