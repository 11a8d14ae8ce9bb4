// Key storms through the whole program, in the build this file is linked into.
//
//   tests_storm                       the storms of FOURVIEW_STORM_FIRST (1) on,
//                                     FOURVIEW_STORMS (200) of them, of
//                                     FOURVIEW_STORM_KEYS (3000) keys each
//   tests_storm --script SEED [KEYS]  prints the keys of a seed for
//                                     fourview-replay (with the --clock its
//                                     first line names); the storm itself, with
//                                     its restarts after " -> END" and its
//                                     impatient Escape, is FOURVIEW_STORM_FIRST=SEED
//                                     FOURVIEW_STORMS=1 tests_storm
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/backend/script/script.h"
#include "storm.h"

namespace {
long getal(const char* naam, long standaard) {
    const char* s = std::getenv(naam);
    return s && *s ? std::strtol(s, nullptr, 10) : standaard;
}

constexpr int stormtoetsen = 3000;

const char* beschrijf(Stormuitslag::Einde e) {
    switch (e) {
        case Stormuitslag::wachtopToets: return "waiting for a key";
        case Stormuitslag::beeindigd: return "ended";
        case Stormuitslag::hangt: return "hangs";
        case Stormuitslag::fout: return "failed";
    }
    return "?";
}

// One script: the program must be at a page or a frame waiting for a key, or
// have ended through " -> END", with its run state in its ranges.
Stormuitslag verwacht(uint64_t seed, int toetsen) {
    const Stormuitslag u = storm(seed, toetsen);
    const bool goed = u.einde == Stormuitslag::wachtopToets || u.einde == Stormuitslag::beeindigd;
    EXPECT_TRUE(goed) << "seed " << seed << ": " << beschrijf(u.einde) << ": " << u.wat << " (after " << u.toetsen
                      << " keys, " << u.beelden << " frames)";
    const std::string fout = toestandsfout();
    EXPECT_EQ(fout, "") << "seed " << seed;
    if (std::getenv("FOURVIEW_STORM_VERBOSE"))
        std::printf(
            "seed %llu: %s, %d starts, %d keys, %d frames (of up to %.0f images, networks up to %.0f points), "
            "%d impatient, %.0f s virtual (keys %.0f), %.2f s wall\n",
            static_cast<unsigned long long>(seed), beschrijf(u.einde), u.starts, u.toetsen, u.beelden,
            double(u.meestebeelden), u.grootstenet, u.ongeduldig, u.virtueel, u.sleuteltijd, u.wand);
    return u;
}
}  // namespace

// The scripts are what the storms claim: the script backend reads every one,
// with exactly its number of keys, and a seed always gives the same script.
TEST(Storm, ScriptsHoldTheirKeys) {
    for (uint64_t seed : {1u, 2u, 77u, 4000000000u}) {
        const Stormscript s = stormscript(seed, stormtoetsen);
        ScriptBackend b(s.tekst, "", s.klokbegin);
        EXPECT_EQ(b.keysLeft(), size_t(stormtoetsen)) << "seed " << seed;
        EXPECT_EQ(stormscript(seed, stormtoetsen).tekst, s.tekst) << "seed " << seed;
    }
    EXPECT_NE(stormscript(1, 100).tekst, stormscript(2, 100).tekst);
}

TEST(Storm, RandomKeys) {
    const long eerste = getal("FOURVIEW_STORM_FIRST", 1);
    const long aantal = getal("FOURVIEW_STORMS", 200);
    const int toetsen = int(getal("FOURVIEW_STORM_KEYS", stormtoetsen));
    int starts = 0, beelden = 0, ongeduldig = 0;
    double grootstenet = 0, wand = 0;
    for (long seed = eerste; seed < eerste + aantal; ++seed) {
        const Stormuitslag u = verwacht(uint64_t(seed), toetsen);
        starts += u.starts;
        beelden += u.beelden;
        ongeduldig += u.ongeduldig;
        grootstenet = std::max(grootstenet, u.grootstenet);
        wand += u.wand;
    }
    std::printf("storm: seeds %ld to %ld, %d keys each: %d starts, %d frames, networks up to %.0f points, "
                "%d impatient Escapes, %.1f s\n",
                eerste, eerste + aantal - 1, toetsen, starts, beelden, grootstenet, ongeduldig, wand);
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--script") == 0) {
        const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
        const int toetsen = argc >= 4 ? std::atoi(argv[3]) : stormtoetsen;
        std::fputs(stormscript(seed, toetsen).tekst.c_str(), stdout);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
