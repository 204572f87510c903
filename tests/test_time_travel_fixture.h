// Time travel in whole rooms: the play loop's share of it, headless (one
// world step with a past instance's hyper-time run through, the pending
// arrival, episode time, the warp decay, a snapshot every 200 frames and
// the departure), and a small room with a timepad.
#pragma once

#include "play/play_loop.h"
#include "play/loop_steps.h"
#include "play/rewind.h"
#include "sim/time_travel.h"
#include "sim/timepad.h"
#include "sim/track.h"
#include "sim_fixture.h"
#include "world/snapshot.h"

#include <functional>

// The pad room: an upper floor at y 1658 on both sides of a timepad whose
// pad (x 2483..2513) lies 15 px lower between its posts, so a robot walking
// right drops into the slot. The pad's level x is 2400; `b` is its target
// setting, `a` its channel and start state; the robot starts standing at
// (robot_x, robot_y).
constexpr int PAD_LEVEL_X = 2400;
constexpr int UPPER_FLOOR_Y = 1658;
constexpr int PAD_TOP = 1673;
constexpr int ON_PAD_Y = PAD_TOP - 65;
constexpr int SLOT_LEFT = 2475; // a robot's x on the pad: 2475..2482
constexpr int SLOT_RIGHT = 2482;
constexpr int ON_PAD_X = 2478;

inline std::string pad_room(int b, int a = 0, int robot_x = 2300, int robot_y = UPPER_FLOOR_Y - 65) {
    std::string s = "31 2000 1000 0 0\n32 3024 1768 0 0\n";
    for (int x = 2000; x < 2455; x += 80) {
        s += "96 " + std::to_string(x < 2375 ? x : 2375) + " 1658 0 0\n";
    }
    for (int x = 2542; x < 3024; x += 80) {
        s += "96 " + std::to_string(x) + " 1658 0 0\n";
    }
    s += "96 2460 1688 0 0\n"; // the ground under the pad
    s += "5 " + std::to_string(PAD_LEVEL_X) + " 1558 " + std::to_string(a) + " " + std::to_string(b) + "\n";
    s += "1 " + std::to_string(robot_x - 50) + " " + std::to_string(robot_y - 55) + " 0 0\n";
    return s;
}

class TravelTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        free_snapshots();
        reset_play_loop();
    }
    void TearDown() override {
        free_snapshots();
        reset_play_loop();
        SimTest::TearDown();
    }

    // The room and its frame-0 snapshot, as the episode start makes them.
    static void start(const std::string &script, int episode = 1) {
        load(script, episode);
        take_snapshot();
    }

    // One loop iteration as far as time travel is concerned.
    static void tick(int controls = 0) {
        platform_set_key(KEY_LEFT, controls & CONTROL_LEFT);
        platform_set_key(KEY_RIGHT, controls & CONTROL_RIGHT);
        platform_set_key(KEY_UP, controls & CONTROL_PROPELLER);
        platform_set_key(KEY_DOWN, controls & CONTROL_ACTION);
        for (long n = 0; n < HYPER_RUN_THROUGH_LIMIT; n++) {
            update_world(loop.arrival_x, loop.arrival_y, loop.arrival_frame, false);
            if (!world.hyper_robot || world.hyper_robot == world.present_robot) {
                break;
            }
        }
        if (loop.arrival_frame > 0 && play.frame_counter >= loop.arrival_frame) {
            loop.arrival_frame = -1;
        }
        if (world.present_robot) {
            play.episode_time++;
        }
        if (loop.arrival_frame > 0 && play.warp_factor > 0.0f) {
            play.warp_factor /= 1.3f;
            if (play.warp_factor < 0.1f) {
                play.warp_factor = 0.0f;
            }
        }
        if (play.frame_counter % 200 == 0 && !world.hyper_robot) {
            take_snapshot();
        }
        if (play.travel_target > 0 && !world.hyper_robot) {
            travel_back();
        }
    }
    static void ticks(int n, int controls = 0) {
        for (int i = 0; i < n; i++) {
            tick(controls);
        }
    }
    // Ticks while `more` holds, at most `limit`; returns how many ran.
    static int tick_while(const std::function<bool()> &more, int controls = 0, int limit = 2000) {
        int n = 0;
        while (n < limit && more()) {
            tick(controls);
            n++;
        }
        return n;
    }

    static Entity *pad() { return of_kind(KIND_TIMEPAD)[0]; }
    static Entity *instance(int n) {
        for (Entity *e = world.head; e; e = e->next) {
            if (e->kind == KIND_ROBOT && e->param4 == n) {
                return e;
            }
        }
        return nullptr;
    }

    // Walks the present robot right from the upper floor until it has
    // dropped onto the pad and stands facing the viewer.
    static void walk_onto_pad() {
        tick_while([] { return robot()->y < ON_PAD_Y; }, CONTROL_RIGHT);
        tick_while([] { return robot()->state != ROBOT_STANDING_RIGHT; });
        tick(CONTROL_ACTION); // turn to face the viewer
        tick_while([] { return robot()->state != ROBOT_STANDING; });
    }

    // Holds action on the pad until it selects, for `extra` more frames of
    // selection, then lets go: the robot leaves and the departure follows.
    // Returns the frame of the departure (the loop's travel_back).
    static int use_pad(int extra = 5) {
        tick_while([] { return pad()->state != PAD_SELECTING; }, CONTROL_ACTION);
        ticks(extra, CONTROL_ACTION);
        int departure = 0;
        for (int n = 0; n < 500 && loop.arrival_frame < 0; n++) {
            departure = play.frame_counter + 1;
            tick();
        }
        return departure;
    }

    // The present robot rises out of the room: its own rule for leaving
    // through the top ends the play like the exit.
    static void leave_through_top() {
        robot()->y = play.room_top - 200;
        tick();
    }

    static int flags_set() { return count_set_paradox_flags(); }
};
