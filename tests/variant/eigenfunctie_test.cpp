// The typed function drawn whole in the variant build: the same keys as the
// main build's gallery picture, a series of 180 images, silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "figures/figuurlijsten.h"
#include "shell/hoofdlus.h"
#include "state/toestand.h"
#include "support/proef.h"

TEST(VariantEigenfunctie, DrawnWholeWithItsTypedFunction) {
    const std::filesystem::path pad =
        std::filesystem::path(__FILE__).parent_path() / ".." / "figures" / "replay" / "figuur11_eigenfunctie.txt";
    std::ifstream in(pad);
    std::stringstream keys;
    keys << in.rdbuf();
    ASSERT_FALSE(keys.str().empty());
    Proef p(keys.str());
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(toestand.figuurnr, 11);
    EXPECT_EQ(lijsten.eigen.tekst, "(X^2+1)/(X^2-1)");
    EXPECT_EQ(p.script().framesEnded(), 181);
    EXPECT_EQ(tekst(1, 27, 31), "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)");
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_GT(tel(int(kleuren.lijnkleurm)), 200);
    EXPECT_GT(tel(int(kleuren.lijnkleurn)), 200);
    EXPECT_TRUE(p.script().tunes().empty());
}
