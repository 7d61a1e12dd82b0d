#pragma once
// The measure of each simple filter kind (1 to 21 and 41 to 69), the one rule
// that the kind's ticket predicate and its drawing calculator both apply.
#include "measures/Measure.h"

// nullptr for a kind that is no simple kind.
MeasureFn MeasureOfKind(int kind);
