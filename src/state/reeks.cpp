#include "state/reeks.h"

#include "console/console.h"

Reeks reeks;

Key reekstoets() {
    if (reeks.pauzeren || reeks.gepauzeerd) return {};
    const Key k = pollKey();
    // Space is the pause's alone: the frame, its scan included, goes on as if
    // no key had come.
    if (k == " ") {
        reeks.pauzeren = true;
        return {};
    }
    return k;
}
