#include "sim/turret.h"

#include "frame/asset_ids.h"
#include "sim/particles.h"
#include "sim/signals.h"
#include "world/effects.h"

// A new turret animation takes over the tick of the one before (the
// animation step wraps a tick past its end); only the raising starts from
// its first frame.
static void set_anim(Entity *t, int anim) {
    t->anim = anim;
}

static void restart_anim(Entity *t, int anim) {
    t->anim = anim;
    t->anim_tick = 0;
}

static void start_lowering(Entity *t, int offset) {
    play_effect(t, SND_MACHINE_STOP, 1000, 1.0f, false, false);
    consume_signal(t);
    t->state = TURRET_LOWERING + offset;
    set_anim(t, TURRET_ANIM_MOVING);
}

static void fire(const Entity *t, bool right) {
    play_effect(t, SND_TURRET_SHOT, 1000, 0.5f, false, false);
    Entity *s = create_particle(right ? PARTICLE_SHOT_RIGHT : PARTICLE_SHOT_LEFT, NO_IMAGE,
                                right ? t->x + 20 : t->x + 5, t->y + 14);
    s->width = 20;
    s->height = 20;
    s->link = 10;
}

// param2 counts frames since the last shot, push_y holds the interval. The
// shot falls due even on the frame an off signal starts the lowering.
static void update_firing(Entity *t, int offset) {
    bool linked = t->link_mode != RECEIVER_UNLINKED;
    bool one_shot = t->link_mode == RECEIVER_ONE_SHOT;
    if (linked && signal_closes(t->signal)) {
        start_lowering(t, offset);
    }
    t->param2++;
    if ((float)t->param2 == t->push_y || one_shot) {
        t->param2 = 0;
        fire(t, offset != 0);
        if (one_shot && t->state != TURRET_LOWERING + offset) {
            start_lowering(t, offset);
        }
    }
}

void update_turret(Entity **ref) {
    Entity *t = *ref;
    int offset = t->state >= TURRET_LOWERING + RIGHT_FIRING_OFFSET ? RIGHT_FIRING_OFFSET : 0;
    switch (t->state - offset) {
    case TURRET_IDLE:
        if (t->link_mode != RECEIVER_UNLINKED && signal_opens(t->signal)) {
            play_effect(t, SND_MACHINE_START, 1000, 1.0f, false, false);
            // A one-shot turret leaves itself an off: its first firing
            // frame fires once and lowers it again.
            t->signal = t->link_mode == RECEIVER_ONE_SHOT ? SIGNAL_OFF : SIGNAL_NONE;
            t->state = TURRET_RAISING + offset;
            restart_anim(t, TURRET_ANIM_MOVING);
        }
        break;
    case TURRET_RAISING:
        if (anim_at_end(t)) {
            t->state = TURRET_FIRING + offset;
            set_anim(t, TURRET_ANIM_FIRING);
            // So that the first shot comes on the first firing frame.
            t->param2 = (int)(t->push_y - 1.0f);
        }
        break;
    case TURRET_FIRING:
        update_firing(t, offset);
        break;
    case TURRET_LOWERING:
        if (anim_at_end(t)) {
            t->state = TURRET_IDLE + offset;
            set_anim(t, TURRET_ANIM_IDLE);
        }
        break;
    default:
        break;
    }
}
