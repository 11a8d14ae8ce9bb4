#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// A long computation by rows of a grid that can be stopped: the rows go over
// the threads, and between its rows the calling thread looks for Escape and
// tells how far it is.
#include <chrono>
#include <functional>

// The busy line on row 30 of one computation, which may take several passes
// over rows: from half a second after its start on, it shows how far the
// whole is, whenever that has moved on by a percent, and it is blank again
// when the computation ends.
class Bezigregel {
public:
    Bezigregel();
    ~Bezigregel();
    Bezigregel(const Bezigregel&) = delete;
    Bezigregel& operator=(const Bezigregel&) = delete;
    // The next pass is the share van .. tot (percent) of the whole.
    void deel(int van, int tot);
    // rijen of the pass's totaal rows are done.
    void klaar(int rijen, int totaal);

private:
    std::chrono::steady_clock::time_point start_;
    int van_ = 0, tot_ = 100;
    int getoond_ = -1;
};

// Computes rij(m) for m = 0 .. rijen-1, each row on one thread; false when
// Escape ended it, within a row of each thread. The program's end (the
// window closed, Ctrl+C) ends it the same way and goes on to the end of the
// program. Once the rows take longer than half a second, row 30 shows how
// far they are, and is blank again at the end; with bezig, the pass is its
// share of a longer computation, which keeps the line.
bool rekenrijen(int rijen, long long perrij, const std::function<void(int)>& rij, Bezigregel* bezig = nullptr);

// Seconds from the start of a computation to its first "busy" line.
inline constexpr double bezigna = 0.5;
