#include "sim/time_bomb.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/hazards.h"
#include "sim/particles.h"
#include "world/effects.h"

constexpr int STATE_ARMED = 74;
constexpr int BURST_AT = -1;
constexpr int BLAST_AT = -6;

// A beep on every whole second still to go but the last, higher as the
// end comes near.
static void beep(const Entity *b) {
    int left = b->link;
    if (left <= 5 || (left - 5) % 25 != 0) {
        return;
    }
    int freq = 2000 - 20 * (left / 25);
    if (freq < 1000) {
        freq = 1000;
    }
    play_effect(b, SND_BEEP, freq, 0.7f, false, false);
}

static void burst(Entity *b, int frame) {
    sim_srand((uint32_t)(b->x + b->y + frame));
    throw_sparks(10, b->x - 20, b->y - 20);
    play_effect(b, SND_EXPLOSION, 1000, 1.0f, false, false);
    b->image = b->frame_image = NO_IMAGE;
    b->subtype = 6;
    b->push_x = b->push_y = 0.0f;
    b->solid = 0;
    reseed_from_clock();
}

// link holds the countdown; param4 is the swell the view draws, easing
// from 50 towards 150 once armed.
void update_time_bomb(Entity **ref, int frame) {
    Entity *b = *ref;
    if (b->state != STATE_ARMED) {
        return;
    }
    b->link--;
    b->param4 += (150 - b->param4) / 10;
    beep(b);
    if (b->link == BURST_AT) {
        burst(b, frame);
    } else if (b->link <= BLAST_AT) {
        strike_area(b, HAZARD_TIME_BOMB_BLAST);
        destroy_entity(ref);
    }
}
