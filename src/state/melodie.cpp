/*
 * Passes tunes on to playTune; the variant test is made at compile time, so callers need none of
 * their own.
 */
#include "state/melodie.h"

#include "console/console.h"
#include "state/toestand.h"
#include "state/variant.h"

void signaaltoon() {
    if constexpr (!variant) playTune("o4l12d");
}

void melodie(const char* tune) {
    if constexpr (!variant) {
        if (voorkeur.kenmelodie == 1) playTune(tune);
    }
}
