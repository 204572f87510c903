#include "sim/door.h"

#include "frame/asset_ids.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/ticks.h"

// A new door animation takes over the tick of the one before (the animation
// step wraps a tick past its end); only the opening starts from its first
// frame. So a door that starts closing while its one-picture open animation
// is on its second tick shuts a frame sooner.
static void set_door_anim(Entity *e, int anim) {
    e->anim = anim;
}

static void restart_door_anim(Entity *e, int anim) {
    e->anim = anim;
    e->anim_tick = 0;
}

static void door_closed(Entity *e) {
    if (!signal_opens(heeded_signal(e))) {
        return;
    }
    // A one-shot door queues its own closing: it swings open once and
    // shuts again as soon as it is fully open.
    e->signal = e->link_mode == RECEIVER_ONE_SHOT ? SIGNAL_OFF : SIGNAL_NONE;
    e->state = DOOR_OPENING;
    restart_door_anim(e, ANIM_DOOR_OPENING);
    play_effect(e, SND_DOOR_START, 1100, 1.0f, false, false);
}

static void door_opening(Entity *e) {
    if (!anim_at_end(e)) {
        return;
    }
    e->state = DOOR_OPEN;
    set_door_anim(e, ANIM_DOOR_OPEN);
    e->height = 0;
    play_effect(e, SND_DOOR_OPEN, 800, 0.7f, false, false);
}

static void door_open(Entity *e) {
    if (!signal_closes(heeded_signal(e))) {
        return;
    }
    consume_signal(e);
    e->state = DOOR_CLOSING;
    set_door_anim(e, ANIM_DOOR_CLOSING);
    // The slab drops at once: anything in the doorway, even by a corner,
    // is crushed; walls and lifts are not hittable and stay.
    e->height = DOOR_HEIGHT;
    hit_area(e, true, DEATH_DOOR, false, ModeSolid);
    collect_ticks(e);
    play_effect(e, SND_DOOR_START, 1000, 1.0f, false, false);
}

static void door_closing(Entity *e) {
    if (!anim_at_end(e)) {
        return;
    }
    e->state = DOOR_CLOSED;
    set_door_anim(e, ANIM_DOOR_CLOSED);
    play_effect(e, SND_DOOR_SHUT, 1000, 1.0f, false, false);
}

static void throw_door_debris(const Entity *e) {
    for (int i = 0; i < 2; i++) {
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->image = IMG_DOOR_DEBRIS;
        p->x = e->x;
        p->y = e->y;
        make_debris(p);
    }
}

static void door_broken(Entity *e) {
    if (e->anim == ANIM_DOOR_CLOSING && anim_at_end(e)) {
        set_door_anim(e, ANIM_DOOR_CLOSED);
        play_effect(e, SND_DOOR_SHUT, 1000, 1.0f, false, false);
    }
    // Once burst open the count rests: the door is scenery from then on.
    if (e->param4 >= DOOR_BURST_DONE) {
        return;
    }
    e->param4++;
    if (e->param4 == DOOR_BURST_FRAME) {
        set_door_anim(e, ANIM_DOOR_OPEN);
        e->height = 0;
        e->param4 = DOOR_BURST_DONE;
        play_effect(e, SND_EXPLOSION, 1000, 1.0f, false, false);
        throw_door_debris(e);
    }
}

void update_door(Entity *e) {
    // Break counts whatever the link mode.
    if (e->signal == SIGNAL_BREAK && e->state != DOOR_BROKEN) {
        consume_signal(e);
        e->state = DOOR_BROKEN;
        e->param4 = 0;
    }
    // A broken door runs its course even when unlinked; otherwise a jammed
    // door on channel 0 would block its passage for good.
    if (e->state == DOOR_BROKEN) {
        door_broken(e);
        return;
    }
    if (e->link_mode == RECEIVER_UNLINKED) {
        return;
    }
    switch (e->state) {
    case DOOR_CLOSED:
        door_closed(e);
        break;
    case DOOR_OPENING:
        door_opening(e);
        break;
    case DOOR_OPEN:
        door_open(e);
        break;
    case DOOR_CLOSING:
        door_closing(e);
        break;
    default:
        break;
    }
}
