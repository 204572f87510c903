// A whole room in one picture: the background, every entity drawn by the
// game view's own code, and optional robot paths, written as PNG. For the
// tool that shows rooms and solutions.
#pragma once

#include <allegro.h>
#include <vector>

struct RoomPoint {
    int x, y;
};

// A polyline in world coordinates, drawn in colour (r, g, b).
struct RoomPath {
    std::vector<RoomPoint> points;
    int r = 255, g = 255, b = 0;
};

struct RoomRect {
    int left, top, right, bottom; // right and bottom exclusive
};

// The part of the world a room picture covers: the room bounds when the
// room has them, else the box around every entity's picture or box.
RoomRect room_extent();

// A view of the room of w x h pixels around the robot the player steers
// (the room's middle when there is none), moved to lie inside the room; in
// a room smaller than that, the largest view of the same shape.
RoomRect room_view(int w, int h);

// Draws the world list into a new bitmap the size of `area`; null when the
// area is empty or too large. The caller destroys it.
BITMAP *render_room_bitmap(const RoomRect &area, const std::vector<RoomPath> &paths);

// render_room_bitmap over room_extent(), saved as PNG at `path`; false
// when nothing could be drawn or written.
bool render_room(const char *path, const std::vector<RoomPath> &paths);
// The same over any area of the world.
bool render_room_area(const char *path, const RoomRect &area, const std::vector<RoomPath> &paths);
