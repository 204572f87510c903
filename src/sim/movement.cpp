// Overlap rule, collision modes and the small numeric helpers.
#include "sim/movement.h"

bool overlaps_x(const Entity *a, const Entity *b) {
    return a->x < b->x + b->width && b->x < a->x + a->width;
}

bool overlaps_y(const Entity *a, const Entity *b) {
    return a->y < b->y + b->height && b->y < a->y + a->height;
}

bool overlaps(const Entity *a, const Entity *b) {
    return overlaps_x(a, b) && overlaps_y(a, b);
}

bool rests_on(const Entity *a, const Entity *b) {
    return a->y + a->height == b->y && overlaps_x(a, b);
}

bool passes_mode(const Entity *e, int mode) {
    (void)e;
    (void)mode;
    return false;
}

EntityRefList collect_overlapping(const Entity *obj, int mode) {
    (void)obj;
    (void)mode;
    return EntityRefList{};
}

int approach(int target, int *value, int step) {
    (void)target;
    (void)step;
    return *value;
}
