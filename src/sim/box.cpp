#include "sim/box.h"

#include "sim/movement.h"
#include "world/effects.h"
#include "world/play_state.h"

constexpr int HEAVY_BOX_IMAGE = 106;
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
    int sound = 5;
    int freq = 1000;
    switch (e->image) {
    case 9:
        freq = 750;
        break;
    case 10:
        freq = 500;
        break;
    case HEAVY_BOX_IMAGE:
        sound = 29;
        freq = 400;
        break;
    default:
        break;
    }
    if (sound == 5 && landed_on_jar(contacts)) {
        sound = 50;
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
        if (e->param1 > 2) {
            landing_sound(e, &contacts);
        }
        e->param1 = e->image == HEAVY_BOX_IMAGE ? 0 : -e->param1 / 5;
    }
    ref_clear(&contacts);
}
