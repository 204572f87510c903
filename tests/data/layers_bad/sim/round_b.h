#pragma once
#include "sim/round_a.h"
