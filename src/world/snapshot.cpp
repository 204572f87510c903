/*
 * Stores copies of the persistent entities, both for rewinds and for the checkpoint. Snapshots
 * form a singly linked list appended at the tail, so their frames rise in the order they were
 * taken. Each snapshot owns its chain of entity copies. A rewind destroys the world's persistent
 * entities, rebuilds them from the latest snapshot at or before its target and cuts off every
 * later snapshot. Snapshots taken after the checkpoint was reached carry a flag, so a checkpoint
 * load can remove just those.
 */
#include "world/snapshot.h"

#include "frame/fatal.h"
#include "world/play_state.h"

SnapshotList snapshots;
Checkpoint checkpoint;

bool checkpoint_saved() {
    // Whether the entity chain is null serves as the saved flag; the struct has no separate field
    // for it.
    return checkpoint.entities != nullptr;
}

void free_checkpoint() {
    free_entity_copies(checkpoint.entities);
    // The reset follows the free so that entities no longer points at freed copies.
    checkpoint = Checkpoint();
}

// Copies of every persistent entity of the world list, in list order.
Entity *copy_persistent_entities() {
    // Each copy is appended at last, which builds a doubly linked chain in world-list order.
    Entity *first = nullptr, *last = nullptr;
    for (const Entity *e = world.head; e; e = e->next) {
        if (!is_persistent_kind(e->kind)) {
            continue;
        }
        Entity *c = new Entity;
        entity_init(c);
        copy_entity(c, e);
        c->prev = last;
        if (last) {
            last->next = c;
        } else {
            first = c;
        }
        last = c;
    }
    return first;
}

void free_entity_copies(Entity *copies) {
    while (copies) {
        Entity *next = copies->next;
        delete copies;
        copies = next;
    }
}

void destroy_persistent_entities() {
    Entity *e = world.head;
    while (e) {
        // destroy_entity receives &e, so the next node is read before the call.
        Entity *next = e->next;
        if (is_persistent_kind(e->kind)) {
            destroy_entity(&e);
        }
        e = next;
    }
}

// insert_entity keeps draw layers sorted and is stable within a layer, so
// the copies come back in the order they were taken.
void restore_entity_copies(const Entity *copies) {
    for (const Entity *c = copies; c; c = c->next) {
        Entity *e = new Entity;
        entity_init(e);
        copy_entity(e, c);
        insert_entity(e);
    }
}

void take_snapshot() {
    // No snapshot is taken during the end sequence or after a death.
    if (play.end_counter != 0 || play.dead) {
        return;
    }
    Snapshot *s = new Snapshot;
    s->frame = play.frame_counter;
    s->checkpoint_flag = play.checkpoint_reached;
    s->input_mode = play.input_mode;
    s->entities = copy_persistent_entities();
    // Walks to the tail on every append, which keeps the list in frame order.
    Snapshot **tail = &snapshots.head;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = s;
}

static void free_snapshot_chain(Snapshot *s) {
    while (s) {
        Snapshot *next = s->next;
        free_entity_copies(s->entities);
        delete s;
        s = next;
    }
}

void free_snapshots() {
    free_snapshot_chain(snapshots.head);
    snapshots.head = nullptr;
}

int restore_snapshot_before(int target) {
    destroy_persistent_entities();
    if (!snapshots.head) {
        fatal("Fatal error 1156");
    }
    // A target earlier than the first snapshot has no copy to start from.
    if (target < snapshots.head->frame) {
        fatal("Fatal error 5322");
    }
    Snapshot *s = snapshots.head;
    // With snapshots at 0, 200 and 400, a target of 350 stops at 200 and a target of 400 stops at
    // 400.
    while (s->next && s->next->frame <= target) {
        s = s->next;
    }
    play.input_mode = s->input_mode;
    play.frame_counter = s->frame;
    restore_entity_copies(s->entities);
    // Later snapshots describe the future being replaced, so they are freed and the chain is cut
    // here.
    free_snapshot_chain(s->next);
    s->next = nullptr;
    return s->frame;
}

void drop_checkpoint_snapshots() {
    Snapshot **ref = &snapshots.head;
    while (*ref) {
        Snapshot *s = *ref;
        // Unlinked through the pointer to it, so the head can be removed as well.
        if (s->checkpoint_flag) {
            *ref = s->next;
            free_entity_copies(s->entities);
            delete s;
        } else {
            ref = &s->next;
        }
    }
}

void clear_snapshot_checkpoint_flags() {
    for (Snapshot *s = snapshots.head; s; s = s->next) {
        s->checkpoint_flag = false;
    }
}

int snapshot_count() {
    int n = 0;
    for (Snapshot *s = snapshots.head; s; s = s->next) {
        n++;
    }
    return n;
}
