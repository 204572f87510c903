/*
 * Moves a polybox by teleport and draws the light around it. teleport_polybox starts the cooldown
 * and drops a flash where the box stands. It then moves the box onto the target point, or onto
 * each of its home markers in turn, and asks solid_in_area whether anything solid but the box
 * itself overlaps it there. If no spot is free, it puts the box back and removes the flash. If one
 * is, it plays the whoosh and lays afterimages from the landing spot.
 */
#include "sim/polybox_teleport.h"

#include "frame/asset_ids.h"
#include "sim/marker.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "world/effects.h"
#include "world/entity.h"

constexpr int ANIM_TELEPORT_FLASH = 13;
constexpr int TELEPORT_PITCH = 1200;
constexpr int AFTERIMAGES = 10;
constexpr int AFTERIMAGE_STEP = 10;
constexpr int AFTERIMAGE_FADE_STEP = 20;

// The stack Entity is only a rectangle for overlaps. Just its position and size are set.
bool solid_in_area(int x, int y, int w, int h, const Entity *except) {
    Entity area;
    area.x = x;
    area.y = y;
    area.width = w;
    area.height = h;
    for (const Entity *e = world.head; e; e = e->next) {
        if (e != except && e->solid && overlaps(&area, e)) {
            return true;
        }
    }
    return false;
}

static bool lands_free(const Entity *p) {
    // The box is passed as the exception, so its own solidity never blocks its landing.
    return !solid_in_area(p->x, p->y, p->width, p->height, p);
}

Entity *create_teleport_flash(const Entity *p) {
    Entity *f = create_particle(PARTICLE_TELEPORT_FLASH, IMG_TELEPORT_FLASH, p->x, p->y);
    f->anim = ANIM_TELEPORT_FLASH;
    f->draw_dx = p->draw_dx;
    f->draw_dy = p->draw_dy;
    return f;
}

void leave_afterimages(const Entity *p, TrailDirection trail) {
    // For TRAIL_RIGHT, dx is 10 and the afterimages stand at x, x+10, …, x+90. TRAIL_UP steps y by
    // -10 instead, and TRAIL_LEFT steps x by -10.
    int dx = trail == TRAIL_LEFT ? -AFTERIMAGE_STEP : trail == TRAIL_RIGHT ? AFTERIMAGE_STEP : 0;
    int dy = trail == TRAIL_UP ? -AFTERIMAGE_STEP : 0;
    for (int k = 0; k < AFTERIMAGES; k++) {
        Entity *a = create_particle(PARTICLE_AFTERIMAGE, IMG_TELEPORT_FLASH, p->x + k * dx, p->y + k * dy);
        a->draw_dx = p->draw_dx;
        a->draw_dy = p->draw_dy;
        a->fade = (k + 1) * AFTERIMAGE_FADE_STEP;
    }
}

// The first of its home markers, in list order, where nothing solid is in
// the way.
static bool land_at_home(Entity *p) {
    for (const Entity *m = world.head; m; m = m->next) {
        if (m->kind != KIND_MARKER || m->counter3 != p->counter3) {
            continue;
        }
        // Each marker is tried by moving the box itself onto it, so lands_free tests the box's own
        // size there. After a failed search the box is left on the last marker, and the caller
        // restores it.
        p->x = m->x;
        p->y = m->y;
        if (lands_free(p)) {
            return true;
        }
    }
    return false;
}

bool teleport_polybox(Entity *p, TeleportTarget target, TrailDirection trail, bool keep_motion) {
    // The cooldown is set before the landing is known, so a failed teleport restarts it too.
    p->param3 = POLYBOX_TELEPORT_COOLDOWN;
    Entity *flash = create_teleport_flash(p);
    int from_x = p->x;
    int from_y = p->y;
    bool landed = false;
    if (target.home || target.x <= 0) {
        landed = land_at_home(p);
    } else {
        p->x = target.x;
        p->y = target.y;
        // A spot taken since it was checked is treated like a home with
        // every marker taken, rather than a box stuck inside a wall.
        landed = lands_free(p);
    }
    if (!landed) {
        p->x = from_x;
        p->y = from_y;
        // The flash was made at the departure point before the move. Destroying it here means a
        // failed teleport leaves no light behind.
        destroy_entity(&flash);
        return false;
    }
    if (!keep_motion) {
        // These three fields are the motion that the box drops on arrival.
        p->counter2 = 0;
        p->param2 = 0;
        p->param1 = 0;
    }
    play_effect(p, SND_WHOOSH, TELEPORT_PITCH, 1.0f, false, false);
    play_effect(p, SND_WHOOSH, TELEPORT_PITCH, 1.0f, false, false);
    leave_afterimages(p, trail);
    return true;
}
