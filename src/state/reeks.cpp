/*
 * Polls keys during a series; Space sets pauzeren, which stops further polling.
 */
#include "state/reeks.h"

#include "console/console.h"

Reeks reeks;

Key reekstoets() {
    if (reeks.pauzeren || reeks.gepauzeerd) return {};
    const Key k = pollKey();
    if (k == " ") reeks.pauzeren = true;
    return k;
}
