/*
 * Checks the series defaults once a Proef exists: 180 × 2 = 360 degrees, a full turn.
 */
#include <gtest/gtest.h>

#include "state/toestand.h"
#include "state/variant.h"
#include "support/proef.h"

TEST(VariantStart, OneHundredEightyImagesOfTwoDegrees) {
    static_assert(variant, "this test program runs against the variant build");
    Proef p;
    EXPECT_EQ(voorkeur.aantalbeelden, 180);
    EXPECT_EQ(voorkeur.stap, 2);
}
