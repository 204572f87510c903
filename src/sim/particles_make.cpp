// Making effect particles: one of a state and picture, a spray of sparks,
// and a bolt of lightning. The behaviours that spawn them and the particles'
// own updates call these.
#include "sim/particles.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "world/image_size.h"
#include "world/play_state.h"

Entity *create_particle(int state, int image, int x, int y) {
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->state = state;
    p->x = x;
    p->y = y;
    p->image = image;
    p->frame_image = image;
    if (image != NO_IMAGE) {
        image_size(image, &p->width, &p->height);
    }
    return p;
}

void throw_sparks(int count, int x, int y) {
    for (int i = 0; i < count; i++) {
        Entity *s = create_particle(PARTICLE_SPARK, SPARK_IMAGE, x, y);
        s->param2 = rand_below(21) - 10;
        s->param1 = rand_below(10) - 6;
    }
}

Entity *throw_cosmetic_spark(int x, int y) {
    Entity *s = create_particle(PARTICLE_SPARK, SPARK_IMAGE, x, y);
    s->param2 = cosmetic_below(21) - 10;
    s->param1 = cosmetic_below(10) - 6;
    return s;
}

Entity *create_lightning(int sx, int sy, int tx, int ty, int progress) {
    Entity *l = create_particle(PARTICLE_LIGHTNING, NO_IMAGE, play.room_left, play.room_top);
    // The box covers the room so that the view always draws it.
    l->width = play.room_right - play.room_left;
    l->height = play.room_bottom - play.room_top;
    l->subtype = 11;
    l->link = sx;
    l->param3 = sy;
    l->param2 = tx;
    l->param1 = ty;
    l->param4 = progress;
    return l;
}
