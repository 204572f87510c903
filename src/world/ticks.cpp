/*
 * Scatters the collectible Ticks over a jittered grid with a fixed seed, skipping any spot an
 * entity blocks. It collects a Tick when a moving entity overlaps it and steps every Tick's
 * animation. The Ticks live in play.ticks, newest first. Each Tick's index is its placement order
 * and selects its slot in tick_flags.
 */
#include "world/ticks.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstddef>

// Kinds a Tick may overlap: doors of light, effects, decor behind the
// room, invisible zones and everything above the pod.
static bool kind_lets_ticks_through(int kind) {
    switch (kind) {
    case KIND_EXIT_DOOR:
    case KIND_ANIMATION_EFFECT:
    case KIND_THEME_OVERLAY:
    case KIND_LIFT_STOPPER:
    case KIND_EFFECT_PARTICLE:
    case KIND_DIALOG_ZONE:
    case KIND_TURRET:
    case KIND_ROOM_LABEL:
    case KIND_BACK_DECOR:
    case KIND_SENSOR_BEAM:
    case KIND_GAMMA_WAVE:
    case KIND_GAMMA_TRIGGER:
    case KIND_APHASIA_WRECK:
    case KIND_CHECKPOINT_ZONE:
    case KIND_MILP:
    case KIND_LIFT_CORE:
    case KIND_LOGIC_NODE:
    case KIND_MARKER:
        return true;
    default:
        // Any kind not listed lets Ticks through when its number is above KIND_POD.
        return kind > KIND_POD;
    }
}

static bool square_overlaps(const Entity *e, int x, int y, int size) {
    // The test is half-open, so edges that only touch do not count: an entity at x 0, 10 wide,
    // misses a square at x 10.
    return x < e->x + e->width && e->x < x + size && y < e->y + e->height && e->y < y + size;
}

bool tick_spot_free(int x, int y) {
    for (const Entity *e = world.head; e; e = e->next) {
        if (!kind_lets_ticks_through(e->kind) && square_overlaps(e, x, y, TICK_SIZE)) {
            return false;
        }
    }
    return true;
}

void place_ticks() {
    play.ticks_collected = 0;
    play.ticks_total = 0;
    // all_ticks_collected is not reset here; its current value is copied into the three flags.
    for (bool &copy : play.all_ticks_copies) {
        copy = play.all_ticks_collected;
    }
    create_entity(KIND_TICK_LAYER);
    play.ticks.clear();
    // Every play of an episode gets the same Ticks.
    sim_srand(100);
    for (bool &flag : play.tick_flags) {
        flag = false;
    }
    // Columns outside, rows inside; x drawn before y.
    for (int x0 = play.room_left + 35; x0 < play.room_right - 50; x0 += 80) {
        for (int y0 = play.room_top + 35; y0 < play.room_bottom - 50; y0 += 80) {
            // The x and y draws happen even when the spot is refused, but variant and phase are
            // drawn only for accepted spots. The random sequence therefore depends on the room's
            // blockers. With room_left 0, x0 runs 35, 115 and so on, and px falls in 35..84.
            int px = x0 + sim_rand() % 50;
            int py = y0 + sim_rand() % 50;
            if (!tick_spot_free(px, py)) {
                continue;
            }
            Tick t;
            t.index = play.ticks_total;
            t.x = px;
            t.y = py;
            t.variant = 1 + sim_rand() % 8;
            t.phase = sim_rand() % 255;
            // Inserting at the front keeps the list newest first while index keeps the placement
            // order.
            play.ticks.insert(play.ticks.begin(), t);
            play.ticks_total++;
            if (play.ticks_total >= MAX_TICKS) {
                return;
            }
        }
    }
}

void collect_ticks(Entity *e) {
    // A watched replay collects nothing.
    if (!play.ticks_mode || world.replay_view) {
        return;
    }
    for (Tick &t : play.ticks) {
        if (t.collected || !square_overlaps(e, t.x, t.y, TICK_SIZE)) {
            continue;
        }
        play.ticks_collected++;
        t.collected = true;
        t.variant = 0;
        if (t.index >= 0 && t.index < MAX_TICKS) {
            play.tick_flags[t.index] = true;
        }
        if (!play.all_ticks_collected && play.ticks_total > 0 &&
            play.ticks_collected * 100 / play.ticks_total == 100) {
            play.all_ticks_collected = true;
            play_effect(nullptr, SND_ALL_TICKS, 1000, 1.0f, true, false);
        }
        // The pitch is cosmetic: a watched replay collects nothing and must
        // draw the same simulation values as the play.
        play_effect(e, SND_TICK_PICKUP, 1000 + cosmetic_below(500), 1.0f, false, false);
    }
}

void animate_ticks() {
    auto &ticks = play.ticks;
    for (size_t i = 0; i < ticks.size();) {
        Tick &k = ticks[i];
        k.variant++;
        if (k.collected) {
            // A collected Tick starts from variant 0 and is erased on the tenth step, when variant
            // reaches 10.
            k.phase = (k.phase + 4) & 255;
            if (k.variant > 9) {
                ticks.erase(ticks.begin() + i);
                // No i++ here, because the erase moves the next Tick into slot i.
                continue;
            }
        } else {
            // A spinning Tick cycles through variants 1..8: 8 becomes 9, which is reset to 1.
            if (k.variant >= 9) {
                k.variant = 1;
            }
            k.phase += 5;
            // The phase resets to 0 instead of wrapping: 253 + 5 = 258 becomes 0.
            if (k.phase > 255) {
                k.phase = 0;
            }
        }
        i++;
    }
}
