#include "sim/exit_door.h"

#include "frame/asset_ids.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"

// Every exit-door animation takes over the tick of the one before; the
// animation step wraps a tick that lies past the new animation's end.
static void set_exit_anim(Entity *e, int anim) {
    e->anim = anim;
}

// push_x is the hold countdown; it rests at 0 while a Milp is still on
// its way in, so the door opens the frame the Milp is through.
static void exit_holding(Entity *e) {
    if (e->push_x > 0.0f) {
        e->push_x -= 1.0f;
    }
    if (e->push_x <= 0.0f && e->push_y == 0.0f) {
        e->state = EXIT_OPEN;
    }
}

void update_exit_door(Entity *e) {
    switch (e->state) {
    case EXIT_CLOSED:
        if (signal_opens(e->signal)) {
            consume_signal(e);
            e->state = EXIT_OPENING;
            set_exit_anim(e, ANIM_EXIT_OPENING);
            play_effect(e, SND_DOOR_START, 800, 1.0f, false, false);
        }
        break;
    case EXIT_OPENING:
        if (anim_at_end(e)) {
            e->state = EXIT_OPEN;
            set_exit_anim(e, ANIM_EXIT_OPEN);
        }
        break;
    case EXIT_OPEN:
        if (signal_closes(e->signal)) {
            consume_signal(e);
            e->state = EXIT_CLOSING;
            set_exit_anim(e, ANIM_EXIT_CLOSING);
            play_effect(e, SND_DOOR_START, 700, 1.0f, false, false);
        }
        break;
    case EXIT_CLOSING:
        if (anim_at_end(e)) {
            e->state = EXIT_CLOSED;
            set_exit_anim(e, ANIM_EXIT_CLOSED);
        }
        break;
    case EXIT_DEPARTED:
        e->state = EXIT_HOLDING;
        e->push_x = (float)EXIT_HOLD_FRAMES;
        break;
    case EXIT_HOLDING:
        exit_holding(e);
        break;
    default:
        break;
    }
}

Entity *find_exit_door() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_EXIT_DOOR) {
            return e;
        }
    }
    return nullptr;
}
