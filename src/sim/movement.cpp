// Overlap rule, collision modes, overlap collection and approach.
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

// Floor-like kinds: what debris bounces off and what the horizontal sweep
// stops at, solid or not.
static bool is_structure_kind(int kind) {
    switch (kind) {
    case KIND_LIFT:
    case KIND_WALL:
    case KIND_TIMEPAD:
    case KIND_FLOOR_BUTTON:
    case KIND_CONVEYOR:
    case KIND_HYPER_CHAMBER:
    case KIND_SPECIMEN_JAR:
    case KIND_TIME_BOMB:
        return true;
    default:
        return false;
    }
}

bool passes_mode(const Entity *e, int mode) {
    switch (mode) {
    case ModeSolid:
        return e->solid;
    case ModeStructure:
        return is_structure_kind(e->kind);
    case ModeSolidOrStopper:
        return e->solid || e->kind == KIND_LIFT_STOPPER;
    case ModeAny:
        return true;
    case ModeSolidOrNode:
        return e->solid || e->kind == KIND_LOGIC_NODE;
    case ModeSolidNoPads:
        return e->solid && e->kind != KIND_TIMEPAD && e->kind != KIND_HYPER_CHAMBER;
    default:
        return false;
    }
}

EntityRefList collect_overlapping(const Entity *obj, int mode) {
    EntityRefList found;
    for (Entity *e = world.head; e; e = e->next) {
        if (e != obj && passes_mode(e, mode) && overlaps(obj, e)) {
            ref_append(&found, e);
        }
    }
    return found;
}

int approach(int target, int *value, int step) {
    int stepped = *value;
    if (*value > target) {
        stepped = *value - step;
        *value = stepped < target ? target : stepped;
    } else if (*value < target) {
        stepped = *value + step;
        *value = stepped > target ? target : stepped;
    }
    return stepped;
}
