// The type table of level scripts: what each line of a room's script builds
// (one object or a small group of objects with fixed constants). The level
// loader (world/level_loader.h) reads and checks the lines and hands each to
// build_level_line.
#pragma once

#include "world/level_loader.h"

void build_level_line(const LevelLine &line);
