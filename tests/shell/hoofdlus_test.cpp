/*
 * Checks the start values that a fresh Proef leaves in toestand and voorkeur, on which the other
 * tests build.
 */
#include <gtest/gtest.h>

#include "state/toestand.h"
#include "support/proef.h"

TEST(Beginwaarden, StartValues) {
    Proef p;
    EXPECT_EQ(toestand.figuurnr, 0);
    EXPECT_EQ(toestand.figuurtitel, "X en Y -eenheidsassen");
    EXPECT_EQ(toestand.rotatienr, 4);
    EXPECT_EQ(voorkeur.aantalbeelden, 9);
    // 360 degrees over 9 images.
    EXPECT_EQ(voorkeur.stap, 40);
    EXPECT_EQ(voorkeur.scanbeurten, 3);
    EXPECT_EQ(voorkeur.schermkleur, 1);
    EXPECT_EQ(voorkeur.kenmelodie, 1);
    // Items count from 1; element 0 is not checked.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(voorkeur.optiekleur[i], 7);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(voorkeur.scanmodikleur[i], 7);
    EXPECT_FLOAT_EQ(toestand.pi, 3.1415927f);
}
