#include "sim/gamma.h"

#include "frame/asset_ids.h"
#include "sim/hazards.h"
#include "sim/movement.h"
#include "world/effects.h"
#include "world/play_state.h"

// The wave is gone once its top is this far below the room.
constexpr int WAVE_GONE_DEPTH = 50;
// Frames the wave flashes after it kills.
constexpr int KILL_FLASH = 10;

int gamma_wave_speed(int episode) {
    return episode == 27 || episode == 34 ? 1 : 2;
}

static bool robot_inside(const Entity *trigger) {
    EntityRefList inside = collect_overlapping(trigger, ModeSolid);
    bool found = false;
    for (EntityRef *r = inside.head; r; r = r->next) {
        if (r->entity->kind == KIND_ROBOT) {
            found = true;
        }
    }
    ref_clear(&inside);
    return found;
}

// param3 is the delay. The countdown is the level's one: once set, no
// trigger starts another, and the wave comes as a scheduled event so that
// it comes again on every pass after a rewind.
void update_gamma_trigger(Entity **ref, int frame) {
    Entity *t = *ref;
    if (play.countdown_end != 0 || !robot_inside(t)) {
        return;
    }
    play.countdown_end = frame + t->param3;
    push_event(play.countdown_end, EVENT_GAMMA_WAVE);
}

void update_gamma_wave(Entity **ref, int frame) {
    Entity *w = *ref;
    if (w->param1 > 0) {
        w->param1--;
    }
    if (strike_area(w, HAZARD_GAMMA_WAVE)) {
        w->param1 = KILL_FLASH;
    }
    const Entity *watched = world.replay_view ? world.selected_robot : world.present_robot;
    if (watched && frame % 5 == 0) {
        // A hum that grows as the band comes nearer above or below.
        play_effect(w, SND_GAMMA_HUM, 1000, 0.5f, false, true);
    }
    w->y += gamma_wave_speed(session.current_episode);
    if (w->y > play.room_bottom + WAVE_GONE_DEPTH) {
        destroy_entity(ref);
    }
}
