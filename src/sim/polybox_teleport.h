// The polybox's teleport and the light it leaves: a flash where it was and
// a trail of afterimages where it lands.
#pragma once

struct Entity;

// Frames from a teleport until the polybox may teleport again.
constexpr int POLYBOX_TELEPORT_COOLDOWN = 25;

enum TrailDirection { TRAIL_LEFT, TRAIL_RIGHT, TRAIL_UP };

// Where a teleport goes: a point, or home (any free marker of the
// polybox's id). A point whose x is 0 or less means home.
struct TeleportTarget {
    bool home;
    int x, y;
};

inline TeleportTarget home_target() {
    return TeleportTarget{true, 0, 0};
}
inline TeleportTarget point_target(int x, int y) {
    return TeleportTarget{false, x, y};
}

// Moves the polybox to the target. With nowhere free to land it stays
// where it was and no flash remains; returns whether it went. Unless
// keep_motion, it arrives at rest.
bool teleport_polybox(Entity *p, TeleportTarget target, TrailDirection trail, bool keep_motion);

// Ten afterimages from the polybox's place, 10 px apart along the trail,
// fading from 20 to 200.
void leave_afterimages(const Entity *p, TrailDirection trail);
// The teleport flash at the polybox's place.
Entity *create_teleport_flash(const Entity *p);

// Whether any solid entity but `except` overlaps the w x h area at (x, y).
bool solid_in_area(int x, int y, int w, int h, const Entity *except);
