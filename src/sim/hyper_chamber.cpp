#include "sim/hyper_chamber.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/dialog.h"
#include "sim/movement.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"

constexpr int ANIM_CHAMBER_REFORM = 20;
// The re-forming animation runs at triple speed: two ticks on top of the
// frame update's own.
constexpr int REFORM_EXTRA_TICKS = 2;
constexpr int GLOW_STEP = 5;
constexpr int GLOW_FLARE = 250; // the glow it comes back with
constexpr int GLOW_SETTLE_STEP = 10;

// The glass flies from anywhere in the 90x90 square over the pad.
constexpr int PIECE_SPREAD = 90;

static void glow(Entity *e) {
    if (e->link == 1) {
        e->param4 += GLOW_STEP;
        if (e->param4 > CHAMBER_GLOW_HIGH) {
            e->link = 0;
        }
    } else {
        e->param4 -= GLOW_STEP;
        if (e->param4 < CHAMBER_GLOW_LOW) {
            e->link = 1;
        }
    }
}

// In pieces for 75 frames, then the pieces fly back together, then the glow
// flares and settles. A chamber with a dialog on use (counter1) stays in
// pieces: its count never runs.
static void reform(Entity *e) {
    switch (e->counter3) {
    case CHAMBER_PIECES_FRAMES:
        e->counter3 = CHAMBER_REFORMING;
        e->image = NO_IMAGE;
        e->anim = ANIM_CHAMBER_REFORM;
        e->anim_tick = 0;
        e->frame_image = IMG_CHAMBER_REFORM_1;
        play_effect(e, SND_DROP, 700, 1.0f, false, false);
        break;
    case CHAMBER_REFORMING:
        e->anim_tick += REFORM_EXTRA_TICKS;
        if (anim_at_end(e)) {
            e->counter3 = CHAMBER_GLOWING_UP;
            e->param4 = GLOW_FLARE;
            e->link = 0;
            e->subtype = CHAMBER_BREAKABLE;
            e->anim = NO_ANIM;
            e->image = e->frame_image = IMG_HYPER_CHAMBER_IDLE;
        }
        break;
    case CHAMBER_GLOWING_UP:
        e->param4 -= GLOW_SETTLE_STEP;
        if (e->param4 <= CHAMBER_GLOW_HIGH) {
            e->state = CHAMBER_IDLE;
            e->counter3 = 0;
        }
        break;
    default:
        if (e->counter1 == 0) {
            e->counter3++;
        }
        break;
    }
}

static void throw_glass_piece(const Entity *e, int image) {
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->image = image;
    p->x = e->x - 50 + rand_below(PIECE_SPREAD);
    p->y = e->y - 120 + rand_below(PIECE_SPREAD);
    make_debris(p);
    p->param4 = 1; // glass: tinkles when it bounces
}

static void shatter(Entity *e) {
    static const int GLASS[3][2] = {{IMG_GLASS_LARGE, 5}, {IMG_GLASS_MEDIUM, 10}, {IMG_GLASS_SMALL, 15}};
    e->signal = SIGNAL_NONE;
    e->state = CHAMBER_SHATTERED;
    e->counter3 = 0;
    e->subtype = CHAMBER_NO_GLOW;
    e->image = e->frame_image = IMG_CHAMBER_SHATTERED;
    sim_srand((uint32_t)(e->counter1 + e->y + e->x));
    for (const auto &g : GLASS) {
        for (int i = 0; i < g[1]; i++) {
            throw_glass_piece(e, g[0]);
        }
    }
    reseed_from_clock();
    play_effect(e, SND_GLASS_SHATTER, 1500, 1.0f, false, false);
    play_effect(e, SND_GLASS_SHATTER, 1200, 1.0f, false, false);
    if (e->counter2 > 0 && world.present_robot) {
        try_start_dialog(e->counter2, 0, 0, true);
        e->counter2 = 0;
    }
}

void update_hyper_chamber(Entity *e) {
    if (e->state == CHAMBER_IDLE) {
        glow(e);
    }
    if (e->subtype == CHAMBER_UNBREAKABLE && e->signal == SIGNAL_BREAK) {
        e->signal = SIGNAL_NONE;
    }
    if (e->state == CHAMBER_SHATTERED) {
        reform(e);
    }
    if (e->signal == SIGNAL_BREAK && e->state != CHAMBER_SHATTERED) {
        shatter(e);
    }
}
