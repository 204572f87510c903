/*
 * Runs hyper-time for one robot at a time. start_hyper_time fires from a scheduled event, looks
 * for an idle chamber under the robot, sends it a break and records the robot in
 * world.hyper_robot. hyper_step then advances that robot one step per call until its length runs
 * out or it ends hyper-time itself. On that last step it leaves afterimages, plays the end sound
 * and may restart the music.
 */
#include "sim/hyper_time.h"

#include "frame/asset_ids.h"
#include "frame/music.h"
#include "sim/dialog.h"
#include "sim/hyper_chamber.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "sim/seams.h"
#include "sim/signals.h"
#include "sim/time_travel.h"
#include "sim/track.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/image_size.h"
#include "world/play_state.h"
#include "world/ticks.h"

static bool hyper_time_shown() {
    return world.replay_view && !play.skip_hyper_time;
}

// The episode's track falls silent while the world stands still and comes
// back, looping, when time runs again.
static void stop_music_stream() {
    stop_music();
}

static void restart_episode_music() {
    play_music(play.music_track, play.music_volume, true);
}

// The HUD's burst is centred on the robot's picture.
static void centre_burst_on(const Entity *r) {
    request_hyper_burst_at(r->x + r->draw_dx + 70, r->y + r->draw_dy + 50);
}

static void mark_silent_hyper_time(Entity *r) {
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->x = r->x;
    p->y = r->y;
    p->draw_dx = r->draw_dx;
    p->draw_dy = r->draw_dy;
    p->state = 40;
    p->anim = 19;
    p->frame_image = IMG_HYPER_FLASH_1;
    play_effect(r, SND_WHOOSH, 1200, 1.0f, false, false);
}

void start_hyper_time(ScheduledEvent *ev) {
    if (world.hyper_robot) {
        // Only one robot can be in hyper-time: the event is postponed by a frame, and the event
        // keeps that new frame.
        ev->frame++;
        return;
    }
    Entity *r = robot_with_instance(ev->instance);
    if (!r) {
        // The instance is gone: as if it had found no chamber.
        end_hyper_time(-1);
        return;
    }
    bool present = r == world.present_robot;
    world.hyper_robot = r;
    play.hyper_length = ev->arg1;
    play.hyper_clock = 0;
    if (present && ev->arg2 > 0) {
        try_start_dialog(ev->arg2);
    }
    EntityRefList contacts;
    // The first thing met by a vertical sweep of 1 from the robot counts as the chamber; it must
    // be idle, not lying in pieces.
    sweep_vertical(r, 1, ModeSolid, &contacts);
    Entity *chamber = contacts.head ? contacts.head->entity : nullptr;
    ref_clear(&contacts);
    if (!chamber || chamber->state != CHAMBER_IDLE) {
        end_hyper_time(-1);
        return;
    }
    // The chamber shatters on its own update. A robot that is not present gets either the burst or
    // the flash particle below, never both, because the two conditions are opposites.
    chamber->signal = SIGNAL_BREAK;
    if (present) {
        stop_music_stream();
    }
    if (present || hyper_time_shown()) {
        centre_burst_on(r);
        request_hyper_burst();
        play_effect(r, SND_HYPER_START, 700, 1.0f, false, false);
    }
    if (!present && (!world.replay_view || play.skip_hyper_time)) {
        mark_silent_hyper_time(r);
    }
}

static bool moves_for_ticks(int kind) {
    switch (kind) {
    case KIND_BOX:
    case KIND_ROBOT:
    case KIND_CANISTER:
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
    case KIND_POLYBOX:
    case KIND_POD:
        return true;
    default:
        return false;
    }
}

static void collect_ticks_in_hyper_time() {
    for (Entity *e = world.head; e; e = e->next) {
        // Every entity's previous place is renewed each step, so movement is measured against the
        // last hyper step.
        if (moves_for_ticks(e->kind) && (e->x != e->prev_x || e->y != e->prev_y)) {
            collect_ticks(e);
        }
        e->prev_x = e->x;
        e->prev_y = e->y;
    }
}

// The trail turns into fading afterimages, oldest first.
static void leave_afterimages(const Entity *r_offsets) {
    for (int i = 0; i < play.trail_count; i++) {
        const TrailSample &s = play.hyper_trail[i];
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->x = s.x;
        p->y = s.y;
        p->angle = s.angle;
        p->flip = s.flip;
        p->frame_image = s.frame_image;
        image_size(s.frame_image, &p->width, &p->height);
        p->draw_dx = r_offsets->draw_dx;
        p->draw_dy = r_offsets->draw_dy;
        // Sample 0 starts at 230 and each later sample 20 fainter, so sample 5 starts at 130.
        p->fade = 230 - 20 * i;
        p->state = 41;
        if (i == 0) {
            play_effect(p, SND_WHOOSH, 1200, 1.0f, false, false);
        }
    }
}

void hyper_step() {
    Entity *r = world.hyper_robot;
    bool present = r == world.present_robot;
    // The copy is taken before update_robot, which may destroy the robot and clear ref.
    Entity offsets = *r; // draw offsets survive the robot's removal
    if (present) {
        stop_music_stream();
    }
    play.hyper_clock++;
    if (present) {
        int left = play.hyper_length - play.hyper_clock;
        // With hyper_length 400, the beep sounds at clock 258 and the second cue at clock 275.
        if (left == 142) {
            play_effect(r, SND_WARNING_BEEP, 1500, 1.0f, false, false);
        } else if (left == 125) {
            play_effect(r, SND_HYPER_FIVE_SECONDS, 1000, 1.0f, false, false);
        }
    }
    centre_burst_on(r);
    Entity *ref = r;
    update_robot(&ref, play.frame_counter);
    if (play.ticks_mode) {
        collect_ticks_in_hyper_time();
    }
    // The robot may have ended its hyper-time itself: gone, out at the exit,
    // or (a past instance) at the end of its recorded hyper-time.
    if (ref && world.hyper_robot == ref) {
        // Only the present robot is ended here, by its length or by the inhibitor; a past instance
        // ends from its own track.
        bool over = present && (play.hyper_clock >= play.hyper_length || play.inhibitor_fired);
        if (!over) {
            step_animation(ref);
            return;
        }
        play.inhibitor_fired = false;
        append_track(ref, play.frame_counter, play.hyper_clock + 1, MARK_HYPER_END);
        end_hyper_time(-1);
    }
    // Reached only on the step that hyper-time ends, either here or by the robot itself; a clock
    // of -3 suppresses the afterimages.
    if (play.hyper_clock != -3) {
        bool afterimages = (!present && world.present_robot) || (world.replay_view && play.skip_hyper_time) ||
                           play.end_counter > 0 || (play.dead && !present);
        if (afterimages) {
            leave_afterimages(&offsets);
        }
    }
    play.trail_count = 0;
    if (present || hyper_time_shown()) {
        play_effect(nullptr, SND_HYPER_END, 1000, 1.0f, true, false);
        // A clock of -2 or -3, or a dead play, resets the clock to -1 and skips the closing burst.
        if (play.hyper_clock == -2 || play.hyper_clock == -3 || play.dead) {
            play.hyper_clock = -1;
        } else {
            request_hyper_burst();
        }
        if (present && session.current_episode != 21 && play.music_cue > 250) {
            restart_episode_music();
        }
    }
}
