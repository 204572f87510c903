/*
 * Makes the aphasia wreck at an arrival point and runs it each frame. Its fade value drops by 10 a
 * frame from 250, and a cosmetic spark is thrown on even frames until its state becomes 74, when
 * it removes itself.
 */
#include "sim/wreck.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "world/entity.h"
#include "world/image_size.h"
#include "world/play_state.h"

Entity *create_aphasia_wreck(int x, int y) {
    Entity *w = create_entity(KIND_APHASIA_WRECK);
    w->x = x;
    w->y = y;
    w->width = 40;
    w->height = 65;
    w->draw_dx = -49;
    w->draw_dy = -27;
    w->image = w->frame_image = IMG_APHASIA_WRECK;
    w->solid = 1;
    w->fade = 250;
    return w;
}

// The sparks are only shown: they come from the cosmetic generator.
static void spark(const Entity *w) {
    reseed_from_clock();
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->image = p->frame_image = IMG_SPARKLE_A + cosmetic_below(2); // sparkle A or B
    image_size(p->image, &p->width, &p->height);
    p->x = w->x - 8 + cosmetic_below(20);
    p->y = w->y - 8 + cosmetic_below(40);
    p->param2 = cosmetic_below(3) - 1;
    p->param1 = cosmetic_below(3) - 1;
    p->state = 35;
}

void update_aphasia_wreck(Entity **ref) {
    Entity *w = *ref;
    // On state 74 the wreck goes at once, with no fade or spark that frame.
    if (w->state == 74) {
        destroy_entity(ref);
        return;
    }
    // From 250 the fade reaches 0 after 25 frames and stays there.
    if (w->fade > 0) {
        w->fade -= 10;
    }
    if (play.frame_counter % 2 == 0) {
        spark(w);
    }
}
