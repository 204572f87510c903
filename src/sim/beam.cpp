#include "sim/beam.h"

#include "frame/asset_ids.h"
#include "sim/movement.h"
#include "sim/shutter.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"

// The triggered flag lives in push_y: a beam is never pushed.
static bool beam_triggered(const Entity *e) {
    return e->push_y != 0.0f;
}

static void set_triggered(Entity *e, bool on) {
    e->push_y = on ? 1.0f : 0.0f;
}

static bool beam_crossed(const Entity *e) {
    EntityRefList hits = collect_overlapping(e, ModeSolid);
    bool crossed = hits.head != nullptr;
    ref_clear(&hits);
    return crossed;
}

static void beam_entered(Entity *e) {
    int mode = e->link_mode;
    // Off-senders chime low, the rest high; the silent mode stays silent.
    if (mode == SENDER_OFF) {
        play_effect(e, SND_BEAM_TONE, 750, 1.0f, false, false);
    } else if (mode != SENDER_TOGGLE_BOTH) {
        play_effect(e, SND_BEAM_TONE, 1250, 1.0f, false, false);
    }
    set_triggered(e, true);
    send_mode_value(e, beam_entry_value(mode));
}

static void beam_cleared(Entity *e) {
    set_triggered(e, false);
    int value = beam_leave_value(e->link_mode);
    if (value != SIGNAL_NONE) {
        play_effect(e, SND_BEAM_TONE, 750, 1.0f, false, false);
        send_signal(e, value);
    }
}

void update_sensor_beam(Entity *e) {
    if (e->subtype == BEAM_SHUTTER) {
        update_shutter(e);
        return;
    }
    // A vertical beam with a positive b is scenery: drawn, never sending.
    if (e->param1 > 0) {
        return;
    }
    bool crossed = beam_crossed(e);
    if (crossed && !beam_triggered(e)) {
        beam_entered(e);
    } else if (!crossed && beam_triggered(e)) {
        beam_cleared(e);
    }
}
