// What every part of the robot's update shares: the controls held this
// frame, entering a state, the beat of the propeller, the open exit door
// below it, and removal.
#include "frame/asset_ids.h"
#include "sim/robot_internal.h"
#include "world/effects.h"
#include "world/play_state.h"

bool held(const RobotFrame *f, int control) {
    return (f->controls & control) != 0;
}

void enter_state(Entity *r, RobotState state, int anim, int flip) {
    r->state = state;
    r->anim = anim;
    r->anim_tick = 0;
    r->flip = flip;
}

bool even_beat(const RobotFrame *f) {
    return f->hyper ? play.hyper_clock % 2 == 0 : f->frame % 2 == 0;
}

void restart_anim(Entity *r, int anim) {
    r->anim = anim;
    r->anim_tick = 0;
}

void propeller_sound(const RobotFrame *f) {
    if (even_beat(f)) {
        play_effect(f->r, SND_PROPELLER, 1000 - 20 * f->r->param1, 1.0f, false, false);
    }
}

Entity *open_exit_contact(const RobotFrame *f) {
    for (EntityRef *c = f->contacts.head; c; c = c->next) {
        if (c->entity->kind == KIND_EXIT_DOOR && c->entity->state == 78) {
            return c->entity;
        }
    }
    return nullptr;
}

void remove_robot(RobotFrame *f) {
    destroy_entity(f->ref);
    f->r = nullptr;
    f->stop = true;
}
