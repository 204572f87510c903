// The invisible walls the loader puts around every room (left, right and,
// without a big lift, on top): this thick, outside the room, reaching this
// far below its bottom. Shots past them are gone for good.
#pragma once

#include <cstdint>

constexpr int32_t BORDER_WALL_THICKNESS = 20;
constexpr int32_t BORDER_WALL_DEPTH = 280;
