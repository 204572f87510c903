// Push chains and carries: shoving sideways, lifting up, pushing down, and
// taking riders along. Each move is a probe, which asks the chain how far
// it gives way, then an apply, which moves the chain front first.
#include "frame/fatal.h"
#include "sim/movement.h"

static bool meets_moved_x(const Entity *a, int32_t dx, const Entity *b) {
    return b->x < a->x + a->width + dx && a->x + dx < b->x + b->width;
}

static bool meets_moved_y(const Entity *a, int32_t dy, const Entity *b) {
    return b->y < a->y + a->height + dy && a->y + dy < b->y + b->height;
}

static bool ref_contains(const EntityRefList *list, const Entity *e) {
    if (!list) {
        return false;
    }
    for (const EntityRef *r = list->head; r; r = r->next) {
        if (r->entity == e) {
            return true;
        }
    }
    return false;
}

// The entities a push or carry is passing through right now, from the
// first mover on. Boxes left overlapping each other would otherwise shove
// each other round forever, so a chain passes over its own members when it
// meets them again: they are already moving with it. In a world without
// overlaps a chain can never meet a member again, so this changes nothing
// there. Past MAX_CHAIN an entity counts as a fixed obstacle.
constexpr int MAX_CHAIN = 256;

enum ChainKind {
    CHAIN_PROBE_SIDEWAYS,
    CHAIN_APPLY_SIDEWAYS,
    CHAIN_PROBE_UP,
    CHAIN_APPLY_UP,
    CHAIN_PROBE_DOWN,
    CHAIN_APPLY_DOWN,
    CHAIN_KIND_COUNT,
};

struct Chain {
    const Entity *members[MAX_CHAIN];
    int depth;
};

static Chain chains[CHAIN_KIND_COUNT];

static bool on_chain(int kind, const Entity *e) {
    const Chain *c = &chains[kind];
    for (int i = 0; i < c->depth; i++) {
        if (c->members[i] == e) {
            return true;
        }
    }
    return false;
}

static bool chain_enter(int kind, const Entity *e) {
    Chain *c = &chains[kind];
    if (c->depth >= MAX_CHAIN || on_chain(kind, e)) {
        return false;
    }
    c->members[c->depth++] = e;
    return true;
}

static void chain_leave(int kind) {
    chains[kind].depth--;
}

// A pushed entity passes on only the truncated share of how deep the mover
// would enter it; the mover then gets as far as contact plus what the chain
// in front gave way.
static int32_t probe_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    if (dx == 0) {
        return 0;
    }
    int32_t allowed = dx;
    for (Entity *n = world.head; n; n = n->next) {
        if (n == obj || !n->solid || !overlaps_y(obj, n) || !meets_moved_x(obj, dx, n) ||
            on_chain(CHAIN_PROBE_SIDEWAYS, n)) {
            continue;
        }
        ref_append(pushed, n);
        if (dx > 0) {
            int32_t g = obj->x + obj->width + dx - n->x;
            int32_t h = dx - g;
            int32_t passed = (int32_t)(n->push_x * (float)g);
            if (n->push_x > 0 && passed > 0 && chain_enter(CHAIN_PROBE_SIDEWAYS, n)) {
                h += probe_sideways(n, passed, pushed);
                chain_leave(CHAIN_PROBE_SIDEWAYS);
            }
            if (h < allowed) {
                allowed = h;
            }
        } else {
            int32_t g = obj->x + dx - (n->x + n->width);
            int32_t h = dx - g;
            int32_t passed = (int32_t)(n->push_x * (float)g);
            if (n->push_x > 0 && passed < 0 && chain_enter(CHAIN_PROBE_SIDEWAYS, n)) {
                h += probe_sideways(n, passed, pushed);
                chain_leave(CHAIN_PROBE_SIDEWAYS);
            }
            if (h > allowed) {
                allowed = h;
            }
        }
    }
    return allowed;
}

int32_t probe_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    EntityRefList scratch;
    bool entered = chain_enter(CHAIN_PROBE_SIDEWAYS, obj);
    int32_t allowed = probe_sideways(obj, dx, pushed ? pushed : &scratch);
    if (entered) {
        chain_leave(CHAIN_PROBE_SIDEWAYS);
    }
    ref_clear(&scratch);
    return allowed;
}

// Whatever still stands in obj's way moves first, just clear of obj's new
// box; the push factors have already shortened obj's own move.
static void apply_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    if (dx == 0) {
        return;
    }
    for (EntityRef *r = pushed ? pushed->head : nullptr; r; r = r->next) {
        Entity *p = r->entity;
        if (p == obj || !overlaps_y(obj, p) || !meets_moved_x(obj, dx, p) ||
            !chain_enter(CHAIN_APPLY_SIDEWAYS, p)) {
            continue;
        }
        int32_t clear = dx > 0 ? obj->x + obj->width + dx - p->x : obj->x + dx - p->x - p->width;
        apply_sideways(p, clear, pushed);
        chain_leave(CHAIN_APPLY_SIDEWAYS);
    }
    carry_riders_sideways(obj, dx, pushed, false, false, 0);
    obj->x += dx;
}

void apply_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed) {
    bool entered = chain_enter(CHAIN_APPLY_SIDEWAYS, obj);
    apply_sideways(obj, dx, pushed);
    if (entered) {
        chain_leave(CHAIN_APPLY_SIDEWAYS);
    }
}

// A rider's share is how much of it stands on the mover, against the
// narrower of the two; half a share of an odd move rounds away from zero.
static int32_t rider_move(const Entity *r, const Entity *mover, int32_t dx) {
    int32_t w = r->width;
    if (r->x < mover->x) {
        w -= mover->x - r->x;
    }
    if (r->x + r->width > mover->x + mover->width) {
        w -= r->x + r->width - (mover->x + mover->width);
    }
    int32_t narrower = r->width < mover->width ? r->width : mover->width;
    if (narrower <= 0) {
        return 0; // a box without width has nothing to stand on
    }
    float share = (float)w / (float)narrower;
    float move = share * (float)dx + (dx < 0 ? -0.5f : 0.5f);
    return (int32_t)move;
}

void carry_riders_sideways(Entity *mover, int32_t dx, const EntityRefList *excluded,
                           bool full_share, bool use_stamp, int32_t stamp) {
    for (Entity *r = world.head; r; r = r->next) {
        if (r == mover || !(r->push_x > 0) || !passes_mode(r, ModeSolid) || ref_contains(excluded, r)) {
            continue;
        }
        if (use_stamp && r->carry_stamp == stamp) {
            continue;
        }
        if (!rests_on(r, mover)) {
            continue;
        }
        if (use_stamp) {
            r->carry_stamp = stamp;
        }
        int32_t move = full_share ? dx : rider_move(r, mover, dx);
        EntityRefList pushed;
        int32_t allowed = probe_push_sideways(r, move, &pushed);
        apply_push_sideways(r, allowed, &pushed);
        ref_clear(&pushed);
    }
}

// Everything above that can be lifted rises with obj; the factor gathers
// the push_y of every lifted entity along the way so that a heavier stack
// rises slower.
static int32_t probe_up(Entity *obj, int32_t dy, int mode, EntityRefList *carried, float *factor) {
    if (dy > 0) {
        fatal("Fatal error 7432");
    }
    float f = obj->push_y;
    int32_t allowed = dy;
    if (dy != 0) {
        for (Entity *n = world.head; n; n = n->next) {
            if (n == obj || !passes_mode(n, mode) || !overlaps_x(obj, n) || !meets_moved_y(obj, dy, n) ||
                on_chain(CHAIN_PROBE_UP, n)) {
                continue;
            }
            ref_append(carried, n);
            int32_t h = obj->y + dy - (n->y + n->height);
            int32_t candidate;
            if (n->push_y > 0 && chain_enter(CHAIN_PROBE_UP, n)) {
                float sub = 0.0f;
                int32_t m = probe_up(n, h, ModeSolid, carried, &sub);
                chain_leave(CHAIN_PROBE_UP);
                f *= sub;
                candidate = m + dy - h;
            } else {
                candidate = dy - h;
            }
            if (candidate > allowed) {
                allowed = candidate;
            }
        }
    }
    if (factor) {
        *factor = f;
    }
    return allowed;
}

int32_t probe_carry_up(Entity *obj, int32_t dy, int mode, EntityRefList *carried, float *factor) {
    EntityRefList scratch;
    bool entered = chain_enter(CHAIN_PROBE_UP, obj);
    int32_t allowed = probe_up(obj, dy, mode, carried ? carried : &scratch, factor);
    if (entered) {
        chain_leave(CHAIN_PROBE_UP);
    }
    ref_clear(&scratch);
    return allowed;
}

static void apply_up(Entity *obj, int32_t dy, EntityRefList *carried, bool in_hyper_time) {
    if (dy > 0) {
        fatal("Fatal error 4743");
    }
    if (dy == 0) {
        return;
    }
    for (EntityRef *r = carried ? carried->head : nullptr; r; r = r->next) {
        Entity *c = r->entity;
        if (c == obj || !(c->push_y > 0) || !overlaps_x(obj, c) || !meets_moved_y(obj, dy, c) ||
            !chain_enter(CHAIN_APPLY_UP, c)) {
            continue;
        }
        apply_up(c, obj->y + dy - c->height - c->y, carried, in_hyper_time);
        chain_leave(CHAIN_APPLY_UP);
    }
    obj->y += dy;
    if (in_hyper_time && obj->kind == KIND_CANISTER) {
        obj->param3 += dy; // lifted in hyper-time: not a fall
    }
}

void apply_carry_up(Entity *obj, int32_t dy, EntityRefList *carried, bool in_hyper_time) {
    bool entered = chain_enter(CHAIN_APPLY_UP, obj);
    apply_up(obj, dy, carried, in_hyper_time);
    if (entered) {
        chain_leave(CHAIN_APPLY_UP);
    }
}

static int32_t probe_down(Entity *obj, int32_t dy, int mode, EntityRefList *pushed) {
    if (dy < 0) {
        fatal("Fatal error 9442");
    }
    if (dy == 0) {
        return 0;
    }
    int32_t allowed = dy;
    for (Entity *n = world.head; n; n = n->next) {
        if (n == obj || !passes_mode(n, mode) || !overlaps_x(obj, n) || !meets_moved_y(obj, dy, n) ||
            on_chain(CHAIN_PROBE_DOWN, n)) {
            continue;
        }
        ref_append(pushed, n);
        int32_t depth = obj->y + obj->height + dy - n->y;
        int32_t candidate = dy - depth;
        if (n->push_y > 0 && chain_enter(CHAIN_PROBE_DOWN, n)) {
            candidate += probe_down(n, depth, ModeSolid, pushed);
            chain_leave(CHAIN_PROBE_DOWN);
        }
        if (candidate < allowed) {
            allowed = candidate;
        }
    }
    return allowed;
}

int32_t probe_push_down(Entity *obj, int32_t dy, int mode, EntityRefList *pushed) {
    EntityRefList scratch;
    bool entered = chain_enter(CHAIN_PROBE_DOWN, obj);
    int32_t allowed = probe_down(obj, dy, mode, pushed ? pushed : &scratch);
    if (entered) {
        chain_leave(CHAIN_PROBE_DOWN);
    }
    ref_clear(&scratch);
    return allowed;
}

static void apply_down(Entity *obj, int32_t dy, EntityRefList *pushed) {
    if (dy < 0) {
        fatal("Fatal error 5233");
    }
    if (dy == 0) {
        return;
    }
    for (EntityRef *r = pushed ? pushed->head : nullptr; r; r = r->next) {
        Entity *p = r->entity;
        if (p == obj || !(p->push_y > 0) || !overlaps_x(obj, p) || !meets_moved_y(obj, dy, p) ||
            !chain_enter(CHAIN_APPLY_DOWN, p)) {
            continue;
        }
        apply_down(p, obj->y + obj->height + dy - p->y, pushed);
        chain_leave(CHAIN_APPLY_DOWN);
    }
    obj->y += dy;
}

void apply_push_down(Entity *obj, int32_t dy, EntityRefList *pushed) {
    bool entered = chain_enter(CHAIN_APPLY_DOWN, obj);
    apply_down(obj, dy, pushed);
    if (entered) {
        chain_leave(CHAIN_APPLY_DOWN);
    }
}

// Breadth first: the direct riders, then theirs, so nearer riders come
// first and drop_riders can let the stack settle from the bottom up.
EntityRefList collect_riders(const Entity *obj) {
    EntityRefList riders;
    const Entity *base = obj;
    EntityRef *next_base = nullptr;
    for (;;) {
        for (Entity *r = world.head; r; r = r->next) {
            if (r == obj || r == base || !(r->push_y > 0) || !passes_mode(r, ModeSolid) || !rests_on(r, base) ||
                ref_contains(&riders, r)) {
                continue;
            }
            ref_append(&riders, r);
        }
        next_base = next_base ? next_base->next : riders.head;
        if (!next_base) {
            break;
        }
        base = next_base->entity;
    }
    return riders;
}

void drop_riders(const EntityRefList *riders, int32_t dy) {
    for (EntityRef *r = riders->head; r; r = r->next) {
        Entity *e = r->entity;
        e->y += sweep_vertical(e, dy, ModeSolid, nullptr);
    }
}
