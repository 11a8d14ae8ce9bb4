/*
 * Holds the figures' shared parameter lists and bounds their loop indices.
 */
#include "figures/figuurlijsten.h"

#include <algorithm>

#include "console/getal.h"

Figuurlijsten lijsten;

int lushoogste(float telling, int rasterhoogste) { return std::min(geheel(telling), rasterhoogste); }
