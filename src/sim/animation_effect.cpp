#include "sim/animation_effect.h"

Entity *create_animation_effect(int x, int y, int image, int anim) {
    Entity *e = create_entity(KIND_ANIMATION_EFFECT);
    e->x = x;
    e->y = y;
    e->frame_image = image;
    e->anim = anim;
    e->anim_tick = 0;
    return e;
}

// Two ticks here and the frame update's own one: three frames of the
// animation's ticks pass each world frame. It ends where the animation
// would wrap.
void update_animation_effect(Entity **ref) {
    Entity *e = *ref;
    e->anim_tick += 2;
    if (e->anim != NO_ANIM && e->anim_tick >= ANIM_FRAME_TICKS * animation(e->anim).frame_count - 1) {
        destroy_entity(ref);
    }
}
