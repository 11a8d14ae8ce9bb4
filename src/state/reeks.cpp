#include "state/reeks.h"

Reeks reeks;
