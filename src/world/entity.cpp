/*
 * Keeps every entity in one doubly linked list ordered by draw layer, and removes entities without
 * leaving the world's robot pointers on them. Each kind has a fixed layer, name and persistence
 * flag in KIND_INFO; an unknown kind gets layer 100, no persistence and the name "unknown".
 * world.layer_last[l] points at the newest entity of layer l, and insert_entity uses it to place a
 * new entity right after the newest one of the highest layer not above its own, so the list stays
 * sorted by layer and, within a layer, by age. EntityRefList is a separate singly linked list that
 * owns its nodes but not the entities they name.
 */
#include "world/entity.h"

#include <cstdlib>

World world;

struct KindInfo {
    const char *name;
    int layer;
    bool persistent;
};

static const KindInfo KIND_INFO[KIND_COUNT] = {
    {"box", 20, true},
    {"lift", 18, true},
    {"exit door", 3, true},
    {"animation effect", 2, true},
    {"theme overlay", 4, false},
    {"robot", 30, true},
    {"wall", 10, false},
    {"lift stopper", 100, false},
    {"timepad", 40, true},
    {"effect particle", 50, true},
    {"dialog zone", 100, false},
    {"floor button", 6, true},
    {"door", 15, true},
    {"turret", 17, true},
    {"room label", 12, false},
    {"back decor", 1, false},
    {"conveyor", 18, true},
    {"dispenser", 45, true},
    {"front decor", 43, false},
    {"sensor beam", 40, true},
    {"gamma wave", 60, true},
    {"gamma trigger", 100, false},
    {"booth", 55, false},
    {"aphasia wreck", 30, true},
    {"canister", 25, true},
    {"hyper-chamber", 55, true},
    {"checkpoint zone", 100, true},
    {"specimen jar", 14, true},
    {"Milp", 58, true},
    {"time bomb", 11, true},
    {"lift core", 40, true},
    {"logic node", 4, true},
    {"marker", 4, false},
    {"wrong energy cube", 20, true},
    {"right energy cube", 20, true},
    {"polybox", 35, true},
    {"pod", 25, true},
    {"robot shell", 30, true},
    {"front decor high", 58, false},
    {"skylift", 55, true},
    {"tick layer", 42, false},
};

static bool valid_kind(int kind) {
    return kind >= 0 && kind < KIND_COUNT;
}

int draw_layer(int kind) {
    return valid_kind(kind) ? KIND_INFO[kind].layer : 100;
}

bool is_persistent_kind(int kind) {
    return valid_kind(kind) && KIND_INFO[kind].persistent;
}

const char *kind_name(int kind) {
    return valid_kind(kind) ? KIND_INFO[kind].name : "unknown";
}

void entity_init(Entity *e) {
    *e = Entity();
}

// Allocated with new; destroy_entity or destroy_world deletes it.
Entity *create_entity(int kind) {
    Entity *e = new Entity;
    entity_init(e);
    e->kind = kind;
    insert_entity(e);
    return e;
}

// The newest entity of the highest layer at or below `layer`: the new
// entity goes right after it, so among equal layers the newest comes last.
static Entity *last_at_or_below(int layer) {
    for (int l = layer; l >= 0; l--) {
        if (world.layer_last[l]) {
            return world.layer_last[l];
        }
    }
    return nullptr;
}

void insert_entity(Entity *e) {
    int layer = draw_layer(e->kind);
    Entity *last = last_at_or_below(layer);
    // The new entity goes right after `last`, before what followed it: with entities in layers 10,
    // 20 and 30, a new layer-20 one lands between the newest layer-20 entity and the first
    // layer-30 one. With nothing at or below its layer it becomes the head.
    Entity *at = last ? last->next : world.head;
    e->prev = last;
    e->next = at;
    if (last) {
        last->next = e;
    } else {
        world.head = e;
    }
    if (at) {
        at->prev = e;
    }
    world.layer_last[layer] = e;
}

// Leaving the list, the newest of a layer hands that role to the one
// before it when that one shares the layer.
static void unlink_entity(Entity *e) {
    int layer = draw_layer(e->kind);
    if (world.layer_last[layer] == e) {
        world.layer_last[layer] = e->prev && draw_layer(e->prev->kind) == layer ? e->prev : nullptr;
    }
    if (e->prev) {
        e->prev->next = e->next;
    } else if (world.head == e) {
        world.head = e->next;
    }
    if (e->next) {
        e->next->prev = e->prev;
    }
}

// The robot after `from` in list order, wrapping once to the head.
static Entity *next_robot_after(Entity *from) {
    for (Entity *e = from->next; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return e;
        }
    }
    // The second pass stops at `from`, so `from` itself is never returned; with no other robot the
    // result is null.
    for (Entity *e = world.head; e && e != from; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return e;
        }
    }
    return nullptr;
}

// Clears the world's pointers to e before e is deleted, so none of them is left pointing at freed
// memory.
static void forget_references(Entity *e) {
    if (world.selected_robot == e) {
        // A watched replay keeps its camera on the next instance; with none
        // left the play loop ends the viewing.
        world.selected_robot = world.replay_view ? next_robot_after(e) : nullptr;
    }
    if (world.present_robot == e) {
        world.present_robot = nullptr;
    }
    if (world.hyper_robot == e) {
        world.hyper_robot = nullptr;
    }
}

void destroy_entity(Entity **ref) {
    Entity *e = *ref;
    if (!e) {
        return;
    }
    forget_references(e);
    unlink_entity(e);
    delete e;
    *ref = nullptr;
}

void copy_entity(Entity *dst, const Entity *src) {
    *dst = *src;
    // The copy is left out of the list until it is inserted.
    dst->next = nullptr;
    dst->prev = nullptr;
}

void destroy_world() {
    Entity *e = world.head;
    // Deletes each entity without forget_references; reset_world replaces the whole World
    // afterwards, which clears those pointers too.
    while (e) {
        Entity *next = e->next;
        delete e;
        e = next;
    }
    world.head = nullptr;
    // With every layer_last cleared the next insert starts from an empty list.
    for (Entity *&last : world.layer_last) {
        last = nullptr;
    }
}

void reset_world() {
    destroy_world();
    world = World();
}

void ref_append(EntityRefList *list, Entity *e) {
    // The tail pointer makes appending constant-time; into an empty list the node becomes the head
    // as well.
    EntityRef *node = new EntityRef{e, nullptr};
    if (list->tail) {
        list->tail->next = node;
    } else {
        list->head = node;
    }
    list->tail = node;
}

void ref_push_front(EntityRefList *list, Entity *e) {
    EntityRef *node = new EntityRef{e, list->head};
    list->head = node;
    // Into an empty list the new node is also the tail.
    if (!list->tail) {
        list->tail = node;
    }
}

// Frees only the nodes; the entities they point at stay alive.
void ref_clear(EntityRefList *list) {
    EntityRef *node = list->head;
    while (node) {
        EntityRef *next = node->next;
        delete node;
        node = next;
    }
    list->head = nullptr;
    list->tail = nullptr;
}
