// Two files that include each other round.
#pragma once
#include "sim/round_b.h"
