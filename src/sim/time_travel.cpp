#include "sim/time_travel.h"

#include "frame/fatal.h"
#include "frame/sound.h"
#include "sim/events.h"
#include "sim/hyper_time.h"
#include "sim/track.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <cstdint>

bool perform_departure(int *arrive_x, int *arrive_y, int *arrival_frame) {
    if (play.travel_target <= 0 || world.hyper_robot) {
        return false;
    }
    travel_back(arrive_x, arrive_y, arrival_frame);
    return true;
}

void travel_back(int *arrive_x, int *arrive_y, int *arrival_frame) {
    Entity *r = world.present_robot;
    if (!r) {
        fatal("Fatal error 1212");
    }
    // The traveller comes back exactly where it left.
    *arrive_x = r->x;
    *arrive_y = r->y;
    // Its track ends here: as a past instance it leaves through the pad
    // before this marker, or dissolves on it when something stopped it.
    append_track(r, play.frame_counter + 1, 0, MARK_DEPARTURE | MARK_HYPER_END);
    end_hyper_time(-1);
    world.present_robot = nullptr;
    stop_effects(7); // the warp keeps sounding through the jump
    int target = play.travel_target;
    play.travel_seconds = (play.frame_counter - target + ARRIVAL_DELAY) / 25;
    start_travel_notice();
    // The rewind removes the warping robot with every other persistent
    // entity; its arrival event brings it back as a past instance.
    play.sounds_enabled = false;
    rewind_to(target - ARRIVAL_DELAY);
    play.sounds_enabled = true;
    play.warp_factor = 10.0f;
    *arrival_frame = target;
    play.travel_target = 0;
}

void decay_warp(int arrival_frame) {
    if (arrival_frame <= 0 || play.warp_factor <= 0.0f) {
        return;
    }
    play.warp_factor /= 1.3f;
    if (play.warp_factor < 0.1f) {
        play.warp_factor = 0.0f;
    }
}

int ranked_time(int episode_time, int paradoxes) {
    int64_t t = (int64_t)episode_time + (int64_t)paradoxes * PARADOX_PENALTY_FRAMES;
    return t > INT32_MAX ? INT32_MAX : (int)t;
}

static int due_frame(const ScheduledEvent *ev) {
    if (ev->type == EVENT_DIALOG && ev->arg2 == 1) {
        return play.countdown_end - ev->frame;
    }
    return ev->frame;
}

int run_on_frame_limit() {
    int last = play.frame_counter;
    for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        int due = due_frame(ev);
        if (due > last) {
            last = due;
        }
        for (const TrackRecord *t = ev->track; t; t = t->next) {
            if (t->frame > last) {
                last = t->frame;
            }
        }
    }
    int64_t limit = (int64_t)last + RUN_ON_MARGIN;
    return limit > INT32_MAX ? INT32_MAX : (int)limit;
}

// The HUD replaces these when it is linked in.
__attribute__((weak)) void start_travel_notice() {}
__attribute__((weak)) void place_hyper_burst(int, int) {}
__attribute__((weak)) void start_hyper_burst() {}
