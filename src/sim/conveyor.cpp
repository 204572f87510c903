#include "sim/conveyor.h"

#include "sim/movement.h"
#include "sim/signals.h"
#include "world/entity.h"

// Ticks the belt's picture moves this frame on top of the common step.
// Slow and still belts (speed 0 or 1) scroll at the common pace; a negative
// extra would hold a still belt's picture, which must keep moving.
static int extra_anim_ticks(int speed) {
    int s = speed < 0 ? -speed : speed;
    if (s > CONVEYOR_MAX_ANIM_STEP) {
        s = CONVEYOR_MAX_ANIM_STEP;
    }
    return s > 1 ? s - 1 : 0;
}

static void conveyor_stopped(Entity *e) {
    if (signal_opens(heeded_signal(e))) {
        consume_signal(e);
        e->state = CONVEYOR_RUNNING;
        e->image = NO_IMAGE;
    }
}

static void conveyor_running(Entity *e, int32_t frame) {
    e->anim_tick += extra_anim_ticks(e->param2);
    carry_riders_sideways(e, e->param2, nullptr, true, true, frame);
    if (signal_closes(heeded_signal(e))) {
        consume_signal(e);
        e->state = CONVEYOR_STOPPED;
        e->image = e->frame_image; // the belt stops on the picture it shows
    }
}

void update_conveyor(Entity *e, int32_t frame) {
    switch (e->state) {
    case CONVEYOR_STOPPED:
        conveyor_stopped(e);
        break;
    case CONVEYOR_RUNNING:
        conveyor_running(e, frame);
        break;
    default:
        break;
    }
}
