#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The refined segments of the network: where the typed function bends too
// much between two neighbouring points of its grid for a straight line, or
// jumps, the segment between them is drawn through points in between, and
// broken where it jumps. Only the typed function refines; every other
// figure leaves this empty and draws every segment straight.
#include <cstdint>
#include <vector>

struct Fijnpunt {
    float x1, x2, y1, y2;  // all NaN: a break, no line to or from it
};

struct Fijnlijnen {
    // A segment of family m runs from (m, n) to (m, n + 1), one of family n
    // from (m, n) to (m + 1, n).
    struct Segment {
        uint64_t sleutel;      // sleutel(familiem, m, n)
        uint32_t begin, eind;  // its points in punten, in order from (m, n)
    };
    int kolommen = 0;  // points of a line m of the grid the segments belong to
    std::vector<Segment> segmenten;  // ordered by sleutel
    std::vector<Fijnpunt> punten;
    std::vector<float> u, v;  // the points projected, every frame

    static uint64_t sleutel(bool familiem, int m, int n, int kolommen) {
        return (uint64_t(m) * uint64_t(kolommen) + uint64_t(n)) * 2 + (familiem ? 0 : 1);
    }
    bool leeg() const { return segmenten.empty(); }
    // The refined segment, or nullptr for one that is drawn straight.
    const Segment* segment(bool familiem, int m, int n) const {
        if (segmenten.empty()) return nullptr;
        return zoek(sleutel(familiem, m, n, kolommen));
    }
    void wis();

private:
    std::vector<uint64_t> bits_;  // a bit for each sleutel, set for a refined segment
    const Segment* zoek(uint64_t s) const;
    friend void zetfijnlijnen(Fijnlijnen& f, int kolommen, int rijen, std::vector<Segment> segmenten,
                              std::vector<Fijnpunt> punten);
};

struct Projectie;
// The refined points projected with the images of p: a point that does not
// project finite is NaN, a break. They do not size the window.
void projecteerfijn(Fijnlijnen& f, const Projectie& p);

// Takes the refined segments of a grid of rijen by kolommen points, ordered
// by sleutel, with their points.
void zetfijnlijnen(Fijnlijnen& f, int kolommen, int rijen, std::vector<Fijnlijnen::Segment> segmenten,
                   std::vector<Fijnpunt> punten);
