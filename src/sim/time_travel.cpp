#include "sim/time_travel.h"

#include "frame/fatal.h"
#include "frame/sound.h"
#include "sim/hyper_time.h"
#include "sim/track.h"
#include "view/hud.h"
#include "world/entity.h"
#include "world/play_loop.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <cstdint>

void travel_back() {
    Entity *r = world.present_robot;
    if (!r) {
        fatal("Fatal error 1212");
    }
    // The traveller comes back exactly where it left.
    int x = r->x;
    int y = r->y;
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
    loop.arrival_x = x;
    loop.arrival_y = y;
    loop.arrival_frame = target;
    play.travel_target = 0;
}

int ranked_time(int episode_time, int paradoxes) {
    int64_t t = (int64_t)episode_time + (int64_t)paradoxes * PARADOX_PENALTY_FRAMES;
    return t > INT32_MAX ? INT32_MAX : (int)t;
}
