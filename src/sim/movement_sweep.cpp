// Vertical and horizontal sweeps: how far a box may move before it meets
// the first obstacle, and what it meets there.
//
// Every candidate already reaches into the displaced box, so its distance
// is always nearer than the asked move and the first candidate always
// replaces it; later ones replace the contacts when nearer and join them
// when equally near. A candidate that already overlaps the mover gives a
// distance past zero, which moves the mover back out of it.
#include "frame/fatal.h"
#include "sim/movement.h"

// Vertical span of b meets a's span moved by dy, strictly.
static bool meets_moved_y(const Entity *a, int32_t dy, const Entity *b) {
    return b->y < a->y + a->height + dy && a->y + dy < b->y + b->height;
}

static bool meets_moved_x(const Entity *a, int32_t dx, const Entity *b) {
    return b->x < a->x + a->width + dx && a->x + dx < b->x + b->width;
}

// Keeps the contacts at the nearest distance. nearer says whether d beats
// the current allowed move in the sweep's direction.
static void take_candidate(Entity *e, int32_t d, bool nearer, int32_t *allowed, EntityRefList *contacts,
                           int *count, const char *tie_fault) {
    if (nearer) {
        *allowed = d;
        ref_clear(contacts);
        ref_append(contacts, e);
        *count = 1;
    } else if (d == *allowed) {
        if (*count == 0) {
            fatal(tie_fault);
        }
        ref_append(contacts, e);
        *count += 1;
    }
}

int32_t sweep_vertical(const Entity *obj, int32_t dy, int mode, EntityRefList *contacts) {
    EntityRefList scratch;
    EntityRefList *list = contacts ? contacts : &scratch;
    ref_clear(list);
    if (dy == 0) {
        return 0;
    }
    int32_t allowed = dy;
    int count = 0;
    for (Entity *e = world.head; e; e = e->next) {
        // The box tests first: they turn away nearly every entity.
        if (e == obj || !overlaps_x(obj, e) || !meets_moved_y(obj, dy, e) || !passes_mode(e, mode)) {
            continue;
        }
        if (dy < 0) {
            int32_t d = e->y + e->height - obj->y;
            take_candidate(e, d, d > allowed, &allowed, list, &count, "Fatal error 2275");
        } else {
            int32_t d = e->y - (obj->y + obj->height);
            take_candidate(e, d, d < allowed, &allowed, list, &count, "Fatal error 5234");
        }
    }
    ref_clear(&scratch);
    return allowed;
}

int32_t sweep_horizontal(const Entity *obj, int32_t dx, EntityRefList *contacts) {
    EntityRefList scratch;
    EntityRefList *list = contacts ? contacts : &scratch;
    ref_clear(list);
    if (dx == 0) {
        return 0;
    }
    int32_t allowed = dx;
    int count = 0;
    for (Entity *e = world.head; e; e = e->next) {
        if (e == obj || !overlaps_y(obj, e) || !meets_moved_x(obj, dx, e) || !passes_mode(e, ModeStructure)) {
            continue;
        }
        if (dx < 0) {
            int32_t d = e->x + e->width - obj->x;
            take_candidate(e, d, d > allowed, &allowed, list, &count, "Fatal error 8874");
        } else {
            int32_t d = e->x - (obj->x + obj->width);
            take_candidate(e, d, d < allowed, &allowed, list, &count, "Fatal error 6452");
        }
    }
    ref_clear(&scratch);
    return allowed;
}
