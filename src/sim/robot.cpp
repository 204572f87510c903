/*
 * Runs one frame of one robot instance through a RobotFrame that all steps share. update_robot
 * records the hyper trail, then removes the robot if it is lost, fell or rose out of the top.
 * Otherwise it reads controls: the present instance from the keyboard, which also go to its track,
 * and past instances from their tracks. A solid robot then moves sideways and vertically. After
 * that come the energy effects, the refill and the state rules, and finally its tilt eases back
 * toward level. create_robot numbers instances through param4, which robot_with_instance searches.
 */
#include "sim/robot.h"

#include "frame/asset_ids.h"
#include "frame/fatal.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "sim/dialog.h"
#include "sim/movement.h"
#include "sim/robot_exit.h"
#include "sim/robot_internal.h"
#include "sim/seams.h"
#include "sim/track.h"
#include "world/effects.h"
#include "world/image_size.h"

Entity *robot_with_instance(int instance) {
    // A linear scan of the world list that returns the first robot whose param4 matches.
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && e->param4 == instance) {
            return e;
        }
    }
    return nullptr;
}

Entity *create_robot(int x, int y, TrackRecord *track, int instance) {
    Entity *r = create_entity(KIND_ROBOT);
    r->x = x;
    r->y = y;
    r->width = ROBOT_WIDTH;
    r->height = ROBOT_HEIGHT;
    r->push_x = 0.8f;
    r->push_y = 0.8f;
    r->draw_dx = -49;
    r->draw_dy = -27;
    r->fade = 250;
    r->solid = 1;
    r->anim = 10;
    r->anim_tick = 0;
    r->flip = 0;
    r->frame_image = IMG_ROBOT_MATERIALISE_1;
    r->state = ROBOT_ARRIVING;
    // link holds propeller energy. With the companion flag it starts at the surplus of 70 rather
    // than 60.
    r->link = play.companion_flag ? ENERGY_SURPLUS : ENERGY_FULL;
    // Whatever stands where an instance arrives is destroyed, another
    // instance included.
    hit_area(r, true, DEATH_ARRIVAL, false, ModeSolid);
    // A number from the caller is kept as given. With 0 or less the play counter is bumped, so if
    // instance_count was 3 the new robot becomes 4.
    if (instance > 0) {
        r->param4 = instance;
    } else {
        play.instance_count++;
        r->param4 = play.instance_count;
    }
    // With a null track, track_node keeps whatever create_entity gave it.
    if (track) {
        r->track_node = track;
    }
    return r;
}

int read_keyboard_controls() {
    int c = 0;
    // The arrow keys or the numpad's 4/6/8/2 each count. Down is the action control, and up is the
    // propeller.
    if (platform_key(KEY_LEFT) || platform_key(KEY_4_PAD)) {
        c |= CONTROL_LEFT;
    }
    if (platform_key(KEY_RIGHT) || platform_key(KEY_6_PAD)) {
        c |= CONTROL_RIGHT;
    }
    if (platform_key(KEY_UP) || platform_key(KEY_8_PAD)) {
        c |= CONTROL_PROPELLER;
    }
    if (platform_key(KEY_DOWN) || platform_key(KEY_2_PAD)) {
        c |= CONTROL_ACTION;
    }
    return c;
}

static void record_trail(const Entity *r) {
    // A sample equal to the newest one is skipped, so a robot standing still adds nothing.
    if (play.trail_count > 0) {
        const TrailSample &last = play.hyper_trail[play.trail_count - 1];
        if (last.x == r->x && last.y == r->y) {
            return;
        }
    }
    // When full, the oldest sample is shifted out. The trail keeps the newest TRAIL_LENGTH
    // distinct consecutive positions.
    if (play.trail_count == TRAIL_LENGTH) {
        for (int i = 1; i < TRAIL_LENGTH; i++) {
            play.hyper_trail[i - 1] = play.hyper_trail[i];
        }
        play.trail_count--;
    }
    play.hyper_trail[play.trail_count++] = {r->x, r->y, r->angle, r->frame_image, r->flip};
}

// Hit, or dropped more than 50 px below the room.
static bool lost_or_fallen(RobotFrame *f) {
    Entity *r = f->r;
    bool fell = r->y > play.room_bottom + 50;
    if (r->state != ROBOT_HIT && !fell) {
        return false;
    }
    // Any instance can be lost, but only the present one ends the play. Only when it fell out does
    // the fall sound play and the death cause get set.
    if (f->present) {
        if (fell) {
            play.death_cause = DEATH_FELL;
            play_effect(r, SND_FALL_OUT, 1000, 1.0f, false, false);
        }
        lose_present_robot();
    }
    set_paradox_flag(r);
    remove_robot(f);
    // Losing the hyper-time robot ends hyper time with code -1.
    if (f->hyper) {
        end_hyper_time(-1);
    }
    return true;
}

// Risen more than 150 px above the room: out through the top.
static bool left_through_top(RobotFrame *f) {
    Entity *r = f->r;
    if (r->y >= play.room_top - 150) {
        return false;
    }
    if (f->hyper) {
        // The present robot marks the end of hyper time in its track one hyper tick later, before
        // hyper time ends.
        if (f->present) {
            append_track(r, play.frame_counter, play.hyper_clock + 1, MARK_HYPER_END);
        }
        end_hyper_time(-1);
    }
    // Only the present instance reaches the exit. A past instance leaving this way sets the
    // paradox flag instead.
    if (f->present) {
        reach_exit(f->frame);
    } else {
        set_paradox_flag(r);
    }
    remove_robot(f);
    return true;
}

static void touch_dialog_zones(Entity *r) {
    EntityRefList zones = collect_overlapping(r, ModeAny);
    for (EntityRef *z = zones.head; z; z = z->next) {
        if (z->entity->kind == KIND_DIALOG_ZONE) {
            touch_dialog_zone(z->entity, r);
        }
    }
    // The list from collect_overlapping must be freed with ref_clear.
    ref_clear(&zones);
}

static bool read_controls(RobotFrame *f) {
    Entity *r = f->r;
    int controls;
    if (f->present) {
        controls = read_keyboard_controls();
        // Only frames with some control held are appended. The hyper clock is stored during hyper
        // time and 0 otherwise.
        if (controls) {
            append_track(r, f->frame, f->hyper ? play.hyper_clock : 0, controls);
        }
        touch_dialog_zones(r);
    } else {
        controls = read_past_controls(r, f->frame);
        // A replay that has run past its hyper time stops the update for this frame before any
        // movement.
        if (controls == TRACK_HYPER_OVER) {
            return false;
        }
    }
    // The track keeps the raw controls; the masking repeats on replay.
    if (play.input_mode == 1 || f->frame < 2) {
        controls = 0;
    } else if (play.input_mode == 2) {
        controls &= ~CONTROL_PROPELLER;
    }
    f->controls = controls;
    return true;
}

static void nudge_pushed_pod(const RobotFrame *f, const EntityRefList *pushed) {
    for (EntityRef *p = pushed->head; p; p = p->next) {
        if (p->entity->kind == KIND_POD) {
            // Only the first pod among the pushed entities is nudged: by -1 when the robot's
            // sideways speed is below 1, otherwise by +1.
            p->entity->param2 += f->r->param2 < 1 ? -1 : 1;
            return;
        }
    }
}

static void move_sideways(RobotFrame *f) {
    Entity *r = f->r;
    if (r->param2 == 0) {
        return;
    }
    EntityRefList pushed;
    // The probe returns how far the robot may go and fills the pushed list. The apply step moves
    // the robot and everything in that list.
    int allowed = probe_push_sideways(r, r->param2, &pushed);
    apply_push_sideways(r, allowed, &pushed);
    f->moved_x = allowed;
    nudge_pushed_pod(f, &pushed);
    ref_clear(&pushed);
}

static void fall(RobotFrame *f) {
    Entity *r = f->r;
    // param1 is the vertical speed, with positive values pointing down.
    int speed = r->param1;
    int allowed = sweep_vertical(r, speed, ModeSolid, &f->contacts);
    EntityRefList riders = collect_riders(r);
    r->y += allowed;
    // Being blocked counts as landing. With a speed of 10 and 4 allowed, y grows by 4, the thud
    // plays because 10 is at least 3, and param1 becomes (int)(-2.0), which is -2.
    if (allowed != speed) {
        if (speed >= 3) {
            bool on_jar = f->contacts.head && f->contacts.head->entity->kind == KIND_SPECIMEN_JAR;
            play_effect(r, on_jar ? SND_GLASS_CLINK : SND_THUD, 1000, 0.2f, false, false);
        }
        // A bounce of a fifth; below 5 px per frame it dies out.
        r->param1 = (int)(speed * -0.2);
        f->landed = true;
    }
    // Riders are carried down only outside hyper time.
    if (!f->hyper) {
        drop_riders(&riders, allowed);
    }
    ref_clear(&riders);
}

static void rise(RobotFrame *f) {
    Entity *r = f->r;
    float factor = 1.0f;
    int allowed = probe_carry_up(r, r->param1, ModeSolid, &f->contacts, &factor);
    int scaled = (int)(r->param1 * factor);
    // Both values are negative, so the larger one is the smaller climb. With param1 -6, factor 0.5
    // and 6 allowed, scaled is -3 and the robot rises 3.
    int move = allowed > scaled ? allowed : scaled;
    // Rising while already inside something above gives a downward
    // "allowed" move; a rise never pushes the robot down, it just stops.
    if (move > 0) {
        move = 0;
    }
    apply_carry_up(r, move, &f->contacts, f->hyper);
}

static void move_robot(RobotFrame *f) {
    Entity *r = f->r;
    move_sideways(f);
    // Gravity adds 1 per frame up to 30. A robot at rest goes from 0 to 1, its sweep allows 0, and
    // the bounce is (int)(-0.2), which is 0. So standing sets landed on every frame.
    if (r->param1 < 30) {
        r->param1++;
    }
    if (r->param1 >= 1) {
        fall(f);
    } else if (r->param1 <= -1) {
        rise(f);
    }
}

static void emit_spark(const RobotFrame *f) {
    Entity *r = f->r;
    // Seeded from the frame and place, so every replay throws the same sparks.
    sim_srand((uint32_t)(f->frame + r->y + r->x));
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->x = sim_rand() % 10 + r->x + 10;
    p->y = r->y - 5;
    p->param2 = sim_rand() % 5 - 2;
    p->param1 = sim_rand() % 5 - 7;
    p->state = 46;
    p->image = p->frame_image = IMG_SURPLUS_SPARK;
    image_size(IMG_SURPLUS_SPARK, &p->width, &p->height);
    p->fade = r->fade;
    // Reseeding from the clock afterwards keeps the fixed seed from reaching other random draws.
    reseed_from_clock();
}

static void emit_smoke(const RobotFrame *f) {
    Entity *r = f->r;
    sim_srand((uint32_t)f->frame);
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->x = r->x;
    p->y = r->y - 15;
    p->param2 = sim_rand() % 3 - 1;
    p->param1 = sim_rand() % 3 - 1;
    p->image = p->frame_image = IMG_SPARKLE_A + sim_rand() % 2; // puff A or B
    image_size(p->image, &p->width, &p->height);
    p->state = 35;
    reseed_from_clock();
}

static void energy_effects(const RobotFrame *f) {
    Entity *r = f->r;
    bool even = f->frame % 2 == 0;
    // Energy of 61 or more is clamped to the surplus of 70. Sparks show on even frames outside
    // hyper time, and smoke shows on even frames below 10.
    if (r->link >= 61) {
        r->link = ENERGY_SURPLUS;
        if (!f->hyper && even) {
            emit_spark(f);
        }
    } else if (!f->hyper && r->link < 10 && even) {
        emit_smoke(f);
    }
}

// Landing refills the propeller; holding it then cancels the bounce.
static void refill(const RobotFrame *f) {
    Entity *r = f->r;
    // Only energy from 0 to 59 is refilled, so a surplus is never lowered to full.
    if (f->landed && r->link >= 0 && r->link <= 59) {
        r->link = ENERGY_FULL;
        if (held(f, CONTROL_PROPELLER)) {
            r->param1 = 0;
        }
    }
}

void update_robot(Entity **ref, int frame) {
    RobotFrame f{};
    f.r = *ref;
    f.ref = ref;
    f.frame = frame;
    f.hyper = world.hyper_robot != nullptr;
    f.present = f.r == world.present_robot;
    // While hyper time runs, only the hyper-time robot may be updated. Any other robot reaching
    // this point is fatal.
    if (f.hyper && world.hyper_robot != f.r) {
        fatal("Fatal error 56473");
    }
    if (f.hyper && play.hyper_clock % 2 == 0) {
        record_trail(f.r);
    }
    if (lost_or_fallen(&f) || left_through_top(&f)) {
        return;
    }
    if (!read_controls(&f)) {
        return;
    }
    // A non-solid robot skips movement but still runs its effects and state rules.
    if (f.r->solid) {
        move_robot(&f);
    }
    energy_effects(&f);
    refill(&f);
    robot_state_step(&f);
    ref_clear(&f.contacts);
    // stop is set by remove_robot or by the state rules. The robot pointer may then be null.
    if (f.stop) {
        return;
    }
    Entity *r = f.r;
    // Each frame the tilt eases toward 0. The booth start is left out because it drives the angle
    // itself.
    if (r->solid && r->state != ROBOT_BOOTH_START) {
        approach(0, &r->angle, 1);
    }
}
