/*
 * Runs one frame of a box: it is removed once hit or fallen out; otherwise it falls, sounds its
 * landing and takes its rebound speed. fall_step, shared with the other falling objects, keeps the
 * vertical speed in param1 and eases a negative fade back up to 0.
 */
#include "sim/box.h"

#include "frame/asset_ids.h"
#include "sim/movement.h"
#include "world/effects.h"
#include "world/play_state.h"

constexpr int STATE_HIT = 74;

bool fallen_out(const Entity *e) {
    return e->y > play.room_bottom + FALLEN_OUT_DEPTH;
}

bool fall_step(Entity *e, EntityRefList *contacts) {
    if (e->fade < 0) {
        e->fade += 10;
        if (e->fade > 0) {
            e->fade = 0;
        }
    }
    if (e->param1 < TERMINAL_SPEED) {
        e->param1++;
    }
    int32_t allowed = sweep_vertical(e, e->param1, ModeSolid, contacts);
    e->y += allowed;
    return allowed != e->param1;
}

static bool landed_on_jar(const EntityRefList *contacts) {
    for (EntityRef *r = contacts->head; r; r = r->next) {
        if (r->entity->kind == KIND_SPECIMEN_JAR) {
            return true;
        }
    }
    return false;
}

// Small, medium and large boxes thud at falling pitches; the heavy box
// clanks. Landing on a specimen jar rings its glass instead.
static void landing_sound(Entity *e, const EntityRefList *contacts) {
    int sound = SND_THUD;
    int freq = 1000;
    switch (e->image) {
    case IMG_MEDIUM_BOX:
        freq = 750;
        break;
    case IMG_LARGE_BOX:
        freq = 500;
        break;
    case IMG_HEAVY_BOX:
        sound = SND_HEAVY_THUMP;
        freq = 400;
        break;
    default:
        break;
    }
    if (sound == SND_THUD && landed_on_jar(contacts)) {
        sound = SND_GLASS_CLINK;
    }
    play_effect(e, sound, freq, 1.0f, false, false);
}

void update_box(Entity **ref) {
    Entity *e = *ref;
    if (e->state == STATE_HIT || fallen_out(e)) {
        destroy_entity(ref);
        return;
    }
    if (!e->solid) {
        return;
    }
    EntityRefList contacts;
    if (fall_step(e, &contacts)) {
        // A box resting on a floor reaches speed 1 and is blocked every frame, so this threshold
        // keeps it silent.
        if (e->param1 > 2) {
            landing_sound(e, &contacts);
        }
        // Integer division: landing at 12 gives -2, a small hop upward, and any landing slower
        // than 5 gives 0 and no bounce.
        e->param1 = e->image == IMG_HEAVY_BOX ? 0 : -e->param1 / 5;
    }
    ref_clear(&contacts);
}
