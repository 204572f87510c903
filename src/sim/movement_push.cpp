// Push chains and carries: shoving sideways, lifting up, pushing down, and
// taking riders along.
#include "sim/movement.h"

int32_t probe_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    (void)obj;
    (void)pushed;
    return dx;
}

void apply_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    (void)pushed;
    obj->x += dx;
}

void carry_riders_sideways(Entity *mover, int32_t dx, const EntityRefList *excluded,
                           bool full_share, bool use_stamp, int32_t stamp) {
    (void)mover;
    (void)dx;
    (void)excluded;
    (void)full_share;
    (void)use_stamp;
    (void)stamp;
}

int32_t probe_carry_up(Entity *obj, int32_t dy, int mode, EntityRefList *carried, float *factor) {
    (void)mode;
    (void)carried;
    if (factor) {
        *factor = obj->push_y;
    }
    return dy;
}

void apply_carry_up(Entity *obj, int32_t dy, EntityRefList *carried, bool in_hyper_time) {
    (void)carried;
    (void)in_hyper_time;
    obj->y += dy;
}

int32_t probe_push_down(Entity *obj, int32_t dy, int mode, EntityRefList *pushed) {
    (void)obj;
    (void)mode;
    (void)pushed;
    return dy;
}

void apply_push_down(Entity *obj, int32_t dy, EntityRefList *pushed) {
    (void)pushed;
    obj->y += dy;
}

EntityRefList collect_riders(const Entity *obj) {
    (void)obj;
    return EntityRefList{};
}

void drop_riders(const EntityRefList *riders, int32_t dy) {
    (void)riders;
    (void)dy;
}
