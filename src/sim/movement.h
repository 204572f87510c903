// Movement and collision: every motion in the world is integer motion of
// axis-aligned boxes resolved against the world list. Sweeps clip a move at
// the first obstacle, push chains shove or lift others by their push
// factors, carries take riders along, and area hits kill robots and shatter
// objects. The clock texts and Roman numerals are in clock_format.h.
//
// Distances are signed pixels, negative = left or up, always 32-bit.
// Collected lists reference entities without owning them; the caller frees
// them with ref_clear in the same frame.
#pragma once

#include <cstdint>

#include "world/entity.h"

// Which entities an operation considers. The moving entity itself is always
// skipped; a mode above 5 considers nothing.
enum CollisionMode {
    ModeSolid = 0,          // solid entities
    ModeStructure = 1,      // floor-like kinds whatever their solid flag
    ModeSolidOrStopper = 2, // solid entities and lift stoppers
    ModeAny = 3,            // everything
    ModeSolidOrNode = 4,    // solid entities and logic nodes
    ModeSolidNoPads = 5,    // solid entities but timepads and hyper-chambers
};

// Boxes overlap when each begins strictly before the other ends on both
// axes; boxes that only touch do not.
// They sit in the header because every sweep asks them of the whole world
// list: inlined, a rewind's re-simulation runs markedly faster.
inline bool overlaps_x(const Entity *a, const Entity *b) {
    return a->x < b->x + b->width && b->x < a->x + a->width;
}
inline bool overlaps_y(const Entity *a, const Entity *b) {
    return a->y < b->y + b->height && b->y < a->y + a->height;
}
inline bool overlaps(const Entity *a, const Entity *b) {
    return overlaps_x(a, b) && overlaps_y(a, b);
}
// a stands exactly on top of b: a's bottom edge is b's top edge and the two
// overlap horizontally.
inline bool rests_on(const Entity *a, const Entity *b) {
    return a->y + a->height == b->y && overlaps_x(a, b);
}

// Floor-like kinds: what debris bounces off and what the horizontal sweep
// stops at, solid or not.
inline bool is_structure_kind(int kind) {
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

inline bool passes_mode(const Entity *e, int mode) {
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
// Whether an area hit affects e. Heavy boxes (image 106) and energy cubes
// only count when include_fragile is set.
bool is_hittable(const Entity *e, bool include_fragile);

// Every other entity that passes mode and overlaps obj, in list order.
EntityRefList collect_overlapping(const Entity *obj, int mode);

// How far obj may move vertically by dy, and in contacts (emptied first;
// may be null) the entities met at exactly that distance. A move that
// starts inside an obstacle comes back pointing the other way, out of it.
int32_t sweep_vertical(const Entity *obj, int32_t dy, int mode, EntityRefList *contacts);
// The same sideways, always against ModeStructure.
int32_t sweep_horizontal(const Entity *obj, int32_t dx, EntityRefList *contacts);

// Sideways push of solid entities, always as a pair: the probe says how far
// obj may move (shortened by the push factors of what it shoves) and
// appends what it would shove to pushed; the apply, given the probe's
// distance and list, moves the shoved entities clear, carries obj's riders
// and moves obj. Any probe given no list (null) only answers how far.
int32_t probe_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed);
void apply_push_sideways(Entity *obj, int32_t dx, EntityRefList *pushed);

// Moves the pushable solid entities that rest on mover along by dx (or by
// their share of it unless full_share). With use_stamp, each entity moves
// at most once per stamp value; conveyors pass the frame number.
void carry_riders_sideways(Entity *mover, int32_t dx, const EntityRefList *excluded,
                           bool full_share, bool use_stamp, int32_t stamp);

// Upward move of obj by dy <= 0 lifting what it meets: returns the allowed
// (least) rise, appends the lifted entities to carried and gives in factor
// (may be null) the product of the push_y factors along the stack, by which
// the caller scales its own rise.
int32_t probe_carry_up(Entity *obj, int32_t dy, int mode, EntityRefList *carried, float *factor);
// Performs it. In hyper-time a lifted canister's fall reference moves with
// it, so the lift does not count as a fall.
void apply_carry_up(Entity *obj, int32_t dy, EntityRefList *carried, bool in_hyper_time);

// Downward move of obj by dy >= 0 pushing what is below ahead of it (lifts
// going down); the mirror of the upward pair, without a factor.
int32_t probe_push_down(Entity *obj, int32_t dy, int mode, EntityRefList *pushed);
void apply_push_down(Entity *obj, int32_t dy, EntityRefList *pushed);

// The whole stack of carryable solid entities resting on obj, directly or
// through each other, nearer riders first.
EntityRefList collect_riders(const Entity *obj);
// Lets each rider, in order, follow a downward move of dy as far as it can.
void drop_riders(const EntityRefList *riders, int32_t dy);

// Hits every entity that passes mode and overlaps obj with the death cause.
// Returns whether anything overlapped (kills_only off) or whether anything
// hittable was hit (kills_only on).
bool hit_area(const Entity *obj, bool include_fragile, int cause, bool kills_only, int mode);
// The hit reaction of one entity: shatter, explode, or flag for removal.
void hit_entity(Entity *e, int cause);

// Turns a freshly created effect particle with its image set into a piece
// of debris thrown upwards.
void make_debris(Entity *e);

// Moves *value toward target by step without passing it; returns the
// stepped value before it was clipped at target.
int approach(int target, int *value, int step);
