// The robot's state rules: one switch on the state code, run once per
// frame after the robot has moved.
#include "frame/asset_ids.h"
#include "frame/fatal.h"
#include "sim/dialog.h"
#include "sim/marker.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "sim/robot_exit.h"
#include "sim/robot_internal.h"
#include "sim/seams.h"
#include "sim/track.h"
#include "world/effects.h"
#include "world/image_size.h"

// Integer division truncates toward zero, so repeated halving settles param2 at 0 within a few
// frames: 6, 3, 1, 0 or -5, -2, -1, 0.
static void halve(Entity *r) {
    r->param2 /= 2;
}

// Returns the first contact of that kind in list order, or nullptr when none matches, so other
// contacts ahead of it in the list do not hide it.
static Entity *contact_of_kind(const RobotFrame *f, int kind) {
    for (EntityRef *c = f->contacts.head; c; c = c->next) {
        if (c->entity->kind == kind) {
            return c->entity;
        }
    }
    return nullptr;
}

// Plays only on frames where the robot is on the ground and even_beat holds; the pitch rises with
// the horizontal distance moved, e.g. moved_x -3 gives 1100 + 150 = 1250.
static void footsteps(const RobotFrame *f) {
    if (f->landed && even_beat(f)) {
        int moved = f->moved_x < 0 ? -f->moved_x : f->moved_x;
        play_effect(f->r, SND_FOOTSTEP, 1100 + 50 * moved, 1.0f, false, false);
    }
}

// Energy warnings as the propeller drains.
static void energy_warnings(const RobotFrame *f) {
    // Called right after link is decremented, so each warning sounds on the one frame the count
    // reaches it, e.g. link 20 plays at 10 * 20 + 400 = 600; reaching 0 plays the empty sound
    // instead.
    int link = f->r->link;
    if (link == 30 || link == 20 || link == 15) {
        play_effect(f->r, SND_ENERGY_LOW, 10 * link + 400, 0.5f, false, false);
    } else if (link == 0) {
        play_effect(f->r, SND_PROPELLER_EMPTY, 1000, 1.0f, false, false);
    }
}

// Checked in priority order: walk toward the facing side, turn away, propeller, action; with
// nothing held the robot stays and its tilt eases back to 0.
static void standing_side(RobotFrame *f, bool facing_left) {
    Entity *r = f->r;
    halve(r);
    int toward = facing_left ? CONTROL_LEFT : CONTROL_RIGHT;
    int away = facing_left ? CONTROL_RIGHT : CONTROL_LEFT;
    int face_flip = facing_left ? 1 : 0;
    RobotState to_viewer = facing_left ? ROBOT_TURNING_LEFT_TO_VIEWER : ROBOT_TURNING_RIGHT_TO_VIEWER;
    if (held(f, toward)) {
        enter_state(r, facing_left ? ROBOT_WALKING_LEFT : ROBOT_WALKING_RIGHT, 2, face_flip);
    } else if (held(f, away)) {
        if (facing_left) {
            enter_state(r, ROBOT_TURNING_LEFT_TO_RIGHT, 4, 0);
        } else {
            enter_state(r, ROBOT_TURNING_RIGHT_TO_LEFT, 3, 0);
        }
    } else if (held(f, CONTROL_PROPELLER)) {
        // At an open exit the propeller turns the robot to the viewer instead of flying; stop is
        // set and the return skips the tilt easing for this frame.
        if (open_exit_contact(f)) {
            enter_state(r, to_viewer, 5, face_flip);
            f->stop = true;
            return;
        }
        // A negative link counts as drained and the robot cannot take off.
        if (r->link >= 0) {
            enter_state(r, facing_left ? ROBOT_FLYING_LEFT : ROBOT_FLYING_RIGHT, 9, face_flip);
        }
    } else if (held(f, CONTROL_ACTION)) {
        enter_state(r, to_viewer, 5, face_flip);
    }
    approach(0, &r->angle, 1);
}

// param2 ramps one step a frame toward the walking limit: to -6 leftward and 6 rightward while
// charged, or to 2 rightward while drained.
static void walking(RobotFrame *f, bool left) {
    Entity *r = f->r;
    bool drained = r->link < 0;
    if (left) {
        // Drained: at most 1 px per frame to the left.
        if (drained ? r->param2 >= 0 : r->param2 >= -5) {
            r->param2--;
        }
    } else if (drained) {
        if (r->param2 < 2) {
            r->param2++;
        }
        // Only a drained robot walking right checks for a parking marker; any overlap with one
        // sends it into the cabin and skips the rest of the walking rules.
        EntityRefList over = collect_overlapping(r, ModeAny);
        bool at_cabin = false;
        for (EntityRef *o = over.head; o; o = o->next) {
            at_cabin |= o->entity->kind == KIND_MARKER && o->entity->counter3 == MARKER_PARKING;
        }
        // The overlap list is released before any return so it is not kept past this frame.
        ref_clear(&over);
        if (at_cabin) {
            enter_state(r, ROBOT_ENTERING_CABIN, 5, 0);
            approach(0, &r->angle, 1);
            return;
        }
    } else if (r->param2 < 6) {
        r->param2++;
    }
    int face_flip = left ? 1 : 0;
    // Letting go of the walking direction stops the walk but keeps the facing through flip.
    if (!held(f, left ? CONTROL_LEFT : CONTROL_RIGHT)) {
        enter_state(r, left ? ROBOT_STANDING_LEFT : ROBOT_STANDING_RIGHT, 0, face_flip);
    } else {
        footsteps(f);
        if (held(f, CONTROL_PROPELLER)) {
            if (open_exit_contact(f)) {
                enter_state(r, ROBOT_TURNING_RIGHT_TO_VIEWER, 5, face_flip);
                f->stop = true;
                return;
            }
            if (r->link >= 0) {
                enter_state(r, left ? ROBOT_FLYING_LEFT : ROBOT_FLYING_RIGHT, 9, face_flip);
            }
        }
    }
    approach(0, &r->angle, 1);
}

// The turning states only wait: speed is halved each frame and the next state begins when the turn
// animation has played to its end.
static void turning(RobotFrame *f, RobotState to_state, int anim, int flip) {
    Entity *r = f->r;
    halve(r);
    if (anim_at_end(r)) {
        enter_state(r, to_state, anim, flip);
    }
}

// The flying argument only sets the drawn facing; left and right input steer param2 either way,
// left winning when both are held, and with neither it eases toward 0.
static void flying(RobotFrame *f, bool left) {
    Entity *r = f->r;
    bool l = held(f, CONTROL_LEFT);
    bool rt = held(f, CONTROL_RIGHT);
    if (!l && !rt) {
        approach(0, &r->param2, 1);
    } else if (l) {
        if (r->param2 >= -5) {
            r->param2--;
        }
    } else if (r->param2 < 6) {
        r->param2++;
    }
    // Each frame with the propeller held costs one unit of link, so it takes at least 1 to keep
    // lifting.
    if (held(f, CONTROL_PROPELLER) && r->link >= 1) {
        propeller_sound(f);
        r->link--;
        energy_warnings(f);
        // Upward speed grows by 2 a frame to at most -6: -5 becomes -7 and is clamped to -6, while
        // -6 is left as it is.
        if (r->param1 >= -5) {
            r->param1 -= 2;
            if (r->param1 < -6) {
                r->param1 = -6;
            }
        }
        // The propeller animation is restarted only when it is not already playing, so holding the
        // control does not reset it each frame.
        if (r->anim != 9) {
            restart_anim(r, 9);
        }
    } else if (f->landed) {
        enter_state(r, left ? ROBOT_STANDING_LEFT : ROBOT_STANDING_RIGHT, 0, left ? 1 : 0);
        approach(r->param2 * 4, &r->angle, 2);
        return;
    } else {
        // Without thrust the upward speed drains toward 0 one step a frame, and the propeller
        // animation is switched off.
        if (r->param1 < 0) {
            approach(0, &r->param1, 1);
        }
        if (r->anim == 9) {
            r->anim = 0;
        }
    }
    r->flip = left ? 1 : 0;
    // The tilt follows speed at 2 a frame, e.g. param2 6 tilts toward 24.
    approach(r->param2 * 4, &r->angle, 2);
}

// Motion stops at once and fade rises 10 a frame; from 0 the robot is removed on the 25th frame,
// when fade passes 240.
static void dissolving(RobotFrame *f) {
    Entity *r = f->r;
    r->param2 = 0;
    r->param1 = 0;
    r->fade += 10;
    if (r->fade <= 240) {
        return;
    }
    // Only the present robot's loss records the death cause and plays the sound.
    if (f->present) {
        play.death_cause = DEATH_DISSOLVED;
        play_effect(nullptr, SND_DISSOLVE, 1000, 1.0f, true, false);
        lose_present_robot();
    }
    // Every dissolving instance sets its paradox flag before removal, and a robot in hyper-time
    // also ends it.
    set_paradox_flag(r);
    remove_robot(f);
    if (f->hyper) {
        end_hyper_time(-1);
    }
}

static void arriving(RobotFrame *f) {
    Entity *r = f->r;
    // Fades in 10 a frame while still partly faded; the materialise sound plays only at animation
    // tick 0.
    if (r->fade >= 1) {
        r->fade -= 10;
    }
    if (r->anim_tick == 0) {
        play_effect(r, SND_MATERIALISE, 500, 1.0f, false, false);
    }
    if (anim_at_end(r)) {
        r->fade = 0;
        // With its own animation, so the arrival picture is not shown for
        // one more frame.
        enter_state(r, ROBOT_STANDING, 1, 0);
    }
}

static void leaving(RobotFrame *f) {
    Entity *r = f->r;
    // The fade-out starts at tick 16, one frame after the sound at tick 15.
    if (r->fade < 240 && r->anim_tick >= 16) {
        r->fade += 10;
    }
    if (r->anim_tick == 15) {
        play_effect(r, SND_DEMATERIALISE, 500, 1.0f, false, false);
    }
    if (!anim_at_end(r)) {
        return;
    }
    // The pad is looked for among all contacts: a box landing beside it
    // must not hide it.
    Entity *pad = contact_of_kind(f, KIND_TIMEPAD);
    if (!pad) {
        // Without a pad the present robot is restored, while a past instance is made non-solid and
        // dissolves.
        if (f->present) {
            enter_state(r, ROBOT_STANDING, 1, 0);
            r->fade = 0; // back in full view, not stuck half faded
        } else {
            r->state = ROBOT_DISSOLVING;
            r->solid = 0;
        }
        return;
    }
    // A past instance that reaches its pad leaves as recorded, so its paradox flag is cleared
    // before removal.
    if (!f->present) {
        clear_paradox_flag(r);
        if (f->hyper) {
            end_hyper_time(-1);
        }
        remove_robot(f);
        return;
    }
    // The present robot becomes invisible and non-solid, and the pad's param1 is kept in param3
    // for warping to hand on.
    r->state = ROBOT_WARPING;
    play.warp_factor = 0.1f;
    r->image = NO_IMAGE;
    r->anim = NO_ANIM;
    r->anim_tick = 0;
    r->solid = 0;
    r->param3 = pad->param1;
    play_effect(nullptr, SND_TIME_WARP, 1000, 1.0f, true, false);
}

static void warping(RobotFrame *f) {
    if (!f->present) {
        fatal("Fatal error 0010");
    }
    // Growing by 1.3 a frame from 0.1, the factor passes 10 on the 18th frame; it is then clamped
    // and param3 is moved into travel_target and cleared.
    play.warp_factor *= 1.3f;
    if (play.warp_factor > 10.0f) {
        play.warp_factor = 10.0f;
        play.travel_target = f->r->param3;
        f->r->param3 = 0;
    }
}

// Speed is zeroed every frame so the robot stays put; counter3 starts at 0 for the shut-count kept
// in inside_cabin.
static void entering_cabin(RobotFrame *f) {
    Entity *r = f->r;
    r->param2 = 0;
    if (anim_at_end(r)) {
        enter_state(r, ROBOT_IN_CABIN, 1, 0);
        r->counter3 = 0;
        play_effect(r, SND_MACHINE_START, 800, 1.0f, false, false);
    }
}

static void inside_cabin(RobotFrame *f) {
    Entity *r = f->r;
    // Every shutter closes; the count runs while the first is fully shut.
    Entity *first = nullptr;
    // Every cabin shutter in the world receives SIGNAL_ON each frame; only the first in list order
    // is checked for being fully lowered to 208.
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_SENSOR_BEAM && e->subtype == 4) {
            e->signal = 71;
            if (!first) {
                first = e;
            }
        }
    }
    if (first && first->height == 208) {
        r->counter3++;
    }
    // The robot leaves after 51 frames counted with the first shutter shut.
    if (r->counter3 < 51) {
        return;
    }
    if (f->present) {
        reach_exit(f->frame);
    } else {
        set_paradox_flag(r); // a past instance never left this way
    }
    // A shell entity is left in the robot's place with its position, animation and draw offsets,
    // and is sized from the front image.
    Entity *shell = create_entity(KIND_ROBOT_SHELL);
    shell->x = r->x;
    shell->y = r->y;
    shell->anim = r->anim;
    shell->anim_tick = 0;
    shell->draw_dx = r->draw_dx;
    shell->draw_dy = r->draw_dy;
    shell->frame_image = IMG_ROBOT_FRONT;
    image_size(IMG_ROBOT_FRONT, &shell->width, &shell->height);
    remove_robot(f);
}

void robot_start_step(RobotFrame *f);
void robot_facing_viewer(RobotFrame *f);

void robot_state_step(RobotFrame *f) {
    // The turning cases share handlers by the side they end on; ROBOT_HIT and any unlisted code do
    // nothing here.
    switch (f->r->state) {
    case ROBOT_STANDING_LEFT:
        standing_side(f, true);
        break;
    case ROBOT_STANDING_RIGHT:
        standing_side(f, false);
        break;
    case ROBOT_STANDING:
        robot_facing_viewer(f);
        break;
    case ROBOT_WALKING_LEFT:
        walking(f, true);
        break;
    case ROBOT_WALKING_RIGHT:
        walking(f, false);
        break;
    case ROBOT_TURNING_LEFT_TO_RIGHT:
    case ROBOT_TURNING_VIEWER_TO_RIGHT:
        turning(f, ROBOT_STANDING_RIGHT, 0, 0);
        break;
    case ROBOT_TURNING_RIGHT_TO_LEFT:
    case ROBOT_TURNING_VIEWER_TO_LEFT:
        turning(f, ROBOT_STANDING_LEFT, 0, 1);
        break;
    case ROBOT_TURNING_RIGHT_TO_VIEWER:
    case ROBOT_TURNING_LEFT_TO_VIEWER:
        turning(f, ROBOT_STANDING, 1, 0);
        break;
    case ROBOT_FLYING_RIGHT:
        flying(f, false);
        break;
    case ROBOT_FLYING_LEFT:
        flying(f, true);
        break;
    case ROBOT_DISSOLVING:
        dissolving(f);
        break;
    case ROBOT_ARRIVING:
        arriving(f);
        break;
    case ROBOT_LEAVING_BY_PAD:
        leaving(f);
        break;
    case ROBOT_WARPING:
        warping(f);
        break;
    case ROBOT_BOOTH_START:
    case ROBOT_FLYING_IN:
        robot_start_step(f);
        break;
    case ROBOT_ENTERING_CABIN:
        entering_cabin(f);
        break;
    case ROBOT_IN_CABIN:
        inside_cabin(f);
        break;
    default:
        break;
    }
}
