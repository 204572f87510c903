#include "sim/dispenser.h"

#include "frame/asset_ids.h"
#include "sim/canister.h"
#include "sim/movement.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/image_size.h"

// New things come out lit and fade to normal as they fall.
constexpr int FRESH_FADE = -254;

// An on restarts the interval; off and toggle both switch it off.
static void heed_signal(Entity *d) {
    if (d->link_mode == RECEIVER_UNLINKED) {
        return;
    }
    if (signal_closes(d->signal)) {
        consume_signal(d);
        d->state = DISPENSER_OFF;
    } else if (d->signal == SIGNAL_ON) {
        consume_signal(d);
        d->state = DISPENSER_ON;
        d->param2 = d->param1;
    }
}

static bool mouth_blocked(const Entity *d) {
    EntityRefList in_the_way = collect_overlapping(d, ModeSolid);
    bool blocked = in_the_way.head != nullptr;
    ref_clear(&in_the_way);
    return blocked;
}

static void drop(const Entity *d, int frame) {
    play_effect(d, SND_DROP, 1000, 0.5f, false, false);
    if (d->counter3 == 1) {
        create_canister(d->x, d->y, frame)->fade = FRESH_FADE;
        return;
    }
    Entity *b = create_entity(KIND_BOX);
    b->x = d->x;
    b->y = d->y;
    b->image = b->frame_image = IMG_SMALL_BOX;
    image_size(IMG_SMALL_BOX, &b->width, &b->height);
    b->push_x = b->push_y = 0.9f;
    b->solid = 1;
    b->link = frame;
    b->fade = FRESH_FADE;
}

// param1: the interval; param2: frames to the next drop. A linked
// dispenser with interval 0, or a one-shot one, switches itself off with
// the drop it makes.
void update_dispenser(Entity **ref, int frame) {
    Entity *d = *ref;
    heed_signal(d);
    if (d->state != DISPENSER_ON) {
        return;
    }
    if (d->link_mode != RECEIVER_UNLINKED && (d->param1 == 0 || d->link_mode == RECEIVER_ONE_SHOT)) {
        d->state = DISPENSER_OFF;
    }
    if (d->param2 > 0 && d->link_mode != RECEIVER_ONE_SHOT) {
        d->param2--;
        return;
    }
    d->param2 = d->param1;
    if (!mouth_blocked(d)) {
        drop(d, frame);
    }
}
