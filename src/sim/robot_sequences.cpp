// The robot facing the viewer (where it uses pads, chambers, the exit and
// the memory game) and the two scripted start sequences.
#include "frame/asset_ids.h"
#include "sim/dialog.h"
#include "sim/hyper_chamber.h"
#include "sim/memory_game.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "sim/robot_exit.h"
#include "sim/robot_internal.h"
#include "sim/track.h"
#include "world/effects.h"
#include "world/image_size.h"

static Entity *first_contact(const RobotFrame *f) {
    // The first of this frame's contacts, or null if there are none.
    return f->contacts.head ? f->contacts.head->entity : nullptr;
}

static void use_hyper_chamber(const RobotFrame *f, Entity *chamber) {
    ScheduledEvent *ev = push_event(f->frame, EVENT_HYPER_TIME);
    ev->instance = f->r->param4;
    // With a chamber param3 of 4, hyper time lasts 100 ticks.
    ev->arg1 = chamber->param3 * 25; // hyper-time length in ticks
    ev->arg2 = chamber->counter1;    // dialog
    // With counter3 at 0, lepton_inhibitor will not count until the action control has been
    // released once.
    f->r->counter3 = 0;
}

// Returns false when the robot stepped off through the pad.
static bool use_timepad(RobotFrame *f, Entity *pad, bool *landed) {
    // Letting go at state 25 abandons the spin-up, and letting go at 26 steps off through the pad.
    // Holding at 23 starts the spin-up. Other states are left as they are here.
    if (!held(f, CONTROL_ACTION)) {
        if (pad->state == 25) {
            pad->state = 27; // spin-up abandoned
        } else if (pad->state == 26) {
            pad->state = 29;
            enter_state(f->r, ROBOT_LEAVING_BY_PAD, 11, 0);
            f->stop = true;
            return false;
        }
    } else if (pad->state == 23) {
        pad->state = 24; // spin-up starts
    }
    if (pad->state == 24 || pad->state == 25 || pad->state == 26) {
        *landed = false; // it cannot turn away from a spinning pad
    }
    return true;
}

static Entity *milp_following(int instance) {
    for (Entity *e = world.head; e; e = e->next) {
        // A Milp stores the instance number of the robot it follows in push_x, as a float.
        if (e->kind == KIND_MILP && e->push_x == (float)instance) {
            return e;
        }
    }
    return nullptr;
}

static void leave_through_exit(RobotFrame *f, Entity *door) {
    Entity *r = f->r;
    door->state = 80;
    Entity *fx = create_entity(KIND_ANIMATION_EFFECT);
    fx->x = door->x - 60;
    fx->y = door->y - 120;
    fx->frame_image = IMG_EXIT_DEPARTURE_1;
    image_size(IMG_EXIT_DEPARTURE_1, &fx->width, &fx->height);
    fx->anim = 38;
    play_effect(r, SND_WHOOSH, 1300, 1.0f, false, false);
    if (f->present) {
        reach_exit(f->frame);
    } else {
        set_paradox_flag(r);
    }
    // Setting push_x to -1 unties the rescued Milp from every instance, and the door's push_y
    // marks the rescue.
    if (Entity *milp = milp_following(r->param4)) {
        play.milp_rescued = true;
        milp->push_x = -1.0f;
        door->push_y = 1.0f;
    }
    if (f->hyper) {
        // Hyper time ends with -3 when it was shown, that is, for the present robot or a replay
        // view not skipping hyper time. Otherwise it ends with -2.
        bool shown = f->present || (world.replay_view && !play.skip_hyper_time);
        end_hyper_time(shown ? -3 : -2);
    }
    remove_robot(f);
}

static void lepton_inhibitor(const RobotFrame *f) {
    Entity *r = f->r;
    if (!held(f, CONTROL_ACTION)) {
        // counter3 is 1 once the action control is released, which arms the count. Holding then
        // counts up with clicks at 2, 12 and 22. At 32, which takes 31 held frames, it fires and
        // goes back to 0, so the control must be released again.
        r->counter3 = 1;
        return;
    }
    if (r->counter3 < 1) {
        return;
    }
    r->counter3++;
    switch (r->counter3) {
    case 2:
        play_effect(nullptr, SND_CLICK, 1200, 1.0f, true, false);
        break;
    case 12:
        play_effect(nullptr, SND_CLICK, 1000, 1.0f, true, false);
        break;
    case 22:
        play_effect(nullptr, SND_CLICK, 800, 1.0f, true, false);
        break;
    case 32:
        r->counter3 = 0;
        play.inhibitor_fired = true;
        break;
    }
}

void robot_facing_viewer(RobotFrame *f) {
    Entity *r = f->r;
    // Integer halving brings the sideways speed to rest: 7, 3, 1, 0, or -3, -1, 0.
    r->param2 /= 2;
    bool landed = true; // standing still counts as landed
    bool busy = false;
    Entity *first = first_contact(f);
    // Only the present robot, outside hyper time, starts an idle chamber, and only while the
    // action control is held.
    if (first && !f->hyper && f->present && first->kind == KIND_HYPER_CHAMBER && first->state == CHAMBER_IDLE &&
        held(f, CONTROL_ACTION)) {
        use_hyper_chamber(f, first);
    }
    if (first && !f->hyper && first->kind == KIND_TIMEPAD) {
        if (!use_timepad(f, first, &landed)) {
            return;
        }
    }
    // The memory game runs while the action control is held against a contact that passes
    // ModeSolidNoPads. Any other frame ends the game and returns to the facing animation.
    if (held(f, CONTROL_ACTION) && first && passes_mode(first, ModeSolidNoPads) && !f->hyper) {
        memory_game_step(r, f->controls, f->frame, f->present);
        busy = true;
    } else {
        memory_game_end(r, f->present);
        restart_anim(r, 1);
        r->flip = 0;
        Entity *door = open_exit_contact(f);
        // Propeller over an open exit door takes the robot out, and the update ends.
        if (held(f, CONTROL_PROPELLER) && door) {
            leave_through_exit(f, door);
            return;
        }
    }
    if (landed && !busy) {
        // Left turns it to the left with flip set. Right or the propeller turns it to the right.
        if (held(f, CONTROL_LEFT)) {
            enter_state(r, ROBOT_TURNING_VIEWER_TO_LEFT, 5, 1);
        } else if (held(f, CONTROL_RIGHT) || held(f, CONTROL_PROPELLER)) {
            enter_state(r, ROBOT_TURNING_VIEWER_TO_RIGHT, 5, 0);
        }
    }
    // The lepton inhibitor works only for the present robot in hyper time, from episode 23 on.
    if (f->hyper && f->present && session.current_episode >= 23) {
        lepton_inhibitor(f);
    }
    approach(0, &r->angle, 1);
}

// State 17: the robot wakes up lying upside down in a booth and rights
// itself with a few propeller strokes.
static void booth_start(RobotFrame *f) {
    Entity *r = f->r;
    // param3 steps through four phases: wait for a contact, tip over, right itself with the
    // propeller, then stand.
    switch (r->param3) {
    case 0:
        // Phase 0 waits until the robot touches something.
        if (f->contacts.head) {
            bool on_jar = f->contacts.head->entity->kind == KIND_SPECIMEN_JAR;
            play_effect(r, on_jar ? SND_GLASS_CLINK : SND_THUD, 1000, 0.2f, false, false);
            r->param3 = 1;
            r->anim = 5; // the steps of the sequence keep the tick
            r->angle -= 15;
            r->param1 = -2;
        }
        break;
    case 1:
        r->angle -= 15;
        r->param1 -= 2;
        if (anim_at_end(r)) {
            r->anim = 9;
            r->param3 = 2;
        }
        break;
    case 2:
        propeller_sound(f);
        if (r->angle >= 31) {
            r->angle -= 15;
            approach(0, &r->angle, 1);
            r->param1 -= 2;
            if (r->param2 < 4) {
                r->param2++;
            }
        } else if (held(f, CONTROL_LEFT | CONTROL_RIGHT | CONTROL_PROPELLER)) {
            r->param3 = 0;
            r->state = ROBOT_FLYING_RIGHT; // animation unchanged
        } else {
            r->param3 = 3;
            r->anim = 5;
            r->flip = 0;
        }
        break;
    case 3:
        if (anim_at_end(r)) {
            r->param3 = 0;
            enter_state(r, ROBOT_STANDING, 1, 0);
        }
        break;
    }
}

// One thrust pulse of the fly-in: short bursts that hold the height.
static void fly_in_pulse(RobotFrame *f) {
    Entity *r = f->r;
    // A pulse starts once the fall speed reaches 4. Each pulse frame takes 2 off param1, clamped
    // at -6, so -5 becomes -6. Reaching -6 ends the pulse.
    if (r->param1 >= 4) {
        r->counter2 = 1;
        r->anim = 9; // a thrust pulse keeps the tick
    }
    if (r->counter2 != 1) {
        return;
    }
    if (r->param1 >= -5) {
        r->param1 -= 2;
        if (r->param1 < -6) {
            r->param1 = -6;
        }
    }
    if (r->param1 == -6) {
        r->anim = 0;
        r->counter2 = 0;
    }
    propeller_sound(f);
}

static void fly_in_sway(Entity *r) {
    // counter2 sets the swing direction. counter3 swings past -12 or to 13 before it flips, and
    // param2 stays within -6 to 6. The tilt follows param2 times 4.
    if (r->counter2 != 1) {
        r->counter3--;
        if (r->param2 >= -5) {
            r->param2--;
        }
        if (r->counter3 < -12) {
            r->counter2 = 1;
        }
    } else {
        r->counter3++;
        if (r->param2 < 6) {
            r->param2++;
        }
        if (r->counter3 >= 13) {
            r->counter2 = 0;
        }
    }
    approach(r->param2 * 4, &r->angle, 2);
}

// State 18: the robot flies in from below the room and settles.
static void fly_in(RobotFrame *f) {
    Entity *r = f->r;
    // For 100 frames the robot waits below the room. The propeller volume (param3 - 50) / 50 is
    // positive from 51 and reaches 1.0 at 100.
    if (r->param3 < 100) {
        r->param3++;
        r->y = play.room_bottom + 40;
        r->param1 = 0;
        r->link = ENERGY_SURPLUS;
        r->anim = 9;
        float volume = (r->param3 - 50) / 50.0f;
        if (f->frame % 2 == 0 && volume > 0.0f) {
            play_effect(r, SND_PROPELLER, 1120, volume, false, false);
        }
        r->counter2 = 1;
        r->counter3 = 0;
        return;
    }
    switch (r->param3) {
    case 100:
        r->param1 = -6;
        propeller_sound(f);
        fly_in_sway(r);
        // It climbs at -6 until it is more than 400 px above the room's bottom.
        if (r->y < play.room_bottom - 400) {
            r->param3 = 101;
            r->counter2 = 0;
            r->counter3 = 20;
        }
        break;
    case 101:
        fly_in_pulse(f);
        // The sway keeps going for 20 frames before the sideways speed is eased to 0.
        if (r->counter3 != 0) {
            r->counter3--;
        } else {
            approach(0, &r->param2, 1);
        }
        approach(r->param2 * 4, &r->angle, 2);
        if (r->param2 == 0) {
            r->param3 = 102;
        }
        break;
    case 102:
        fly_in_pulse(f);
        // Energy drains by 1 per frame, from 70 to empty in 70 frames, with warnings at 30, 20 and
        // 15. The robot then stands.
        r->link--;
        if (r->link == 30 || r->link == 20 || r->link == 15) {
            play_effect(r, SND_ENERGY_LOW, 10 * r->link + 400, 0.5f, false, false);
        } else if (r->link == 0) {
            play_effect(r, SND_PROPELLER_EMPTY, 1000, 1.0f, false, false);
        }
        if (r->link <= 0) {
            r->param3 = 0;
            r->counter2 = 0;
            r->counter3 = 0;
            enter_state(r, ROBOT_STANDING_RIGHT, 0, 0);
            dialog_robot_settled();
        }
        break;
    }
}

void robot_start_step(RobotFrame *f) {
    // Any state other than the booth start is run as the fly-in.
    if (f->r->state == ROBOT_BOOTH_START) {
        booth_start(f);
    } else {
        fly_in(f);
    }
}
