#include "sim/timepad.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "sim/time_travel.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/image_size.h"

enum TimepadAnim {
    ANIM_POWER_UP = 14,
    ANIM_SELECTING = 15,
    ANIM_POWER_DOWN = 16,
    ANIM_DEPARTURE = 17,
    ANIM_SWITCHING = 18,
};

static void pad_sound(const Entity *pad, int sound, int freq) {
    play_effect(pad, sound, freq, 1.0f, false, false);
}

// No pad animation starts from its first frame: each one takes over the
// tick of the one before, and the animation step wraps a tick that lies past
// its end. So a power-up that follows a power-down starts 8 ticks in.
static void animate(Entity *pad, int state, int anim) {
    pad->state = state;
    pad->image = NO_IMAGE;
    pad->anim = anim;
}

// A fixed picture stops the animation step, so the tick waits here for the
// next animation.
static void rest(Entity *pad, int state, int picture) {
    pad->state = state;
    pad->image = picture;
    pad->anim = NO_ANIM;
}

static bool signal_off(const Entity *pad) {
    return pad->link_mode != 0 && (pad->signal == 72 || pad->signal == 73);
}

static bool signal_on(const Entity *pad) {
    return pad->link_mode != 0 && (pad->signal == 71 || pad->signal == 73);
}

static void start_disabling(Entity *pad) {
    pad->signal = NO_SIGNAL;
    animate(pad, PAD_DISABLING, ANIM_SWITCHING);
    pad_sound(pad, SND_CLICK, 500);
}

// A robot standing on the pad, fully arrived.
static bool ridden(const Entity *pad) {
    EntityRefList contacts;
    sweep_vertical(pad, -1, ModeSolid, &contacts);
    const Entity *first = contacts.head ? contacts.head->entity : nullptr;
    bool on = first && first->kind == KIND_ROBOT && first->solid && first->state != ROBOT_ARRIVING;
    ref_clear(&contacts);
    return on;
}

// One glitter above the pad. `draw` is the generator the spark comes from:
// the simulation's, seeded from the pad, or the cosmetic one.
static void sparkle(const Entity *pad, int (*draw)(int)) {
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->image = p->frame_image = IMG_SPARKLE_A + draw(2); // sparkle A or B
    image_size(p->image, &p->width, &p->height);
    p->x = pad->x - 45 + draw(80);
    p->y = pad->y - 15;
    p->param2 = draw(3) - 1;
    p->param1 = draw(3) - 1;
    p->state = 35;
}

// Pads that always go a fixed time back glitter all the time.
static void glitter(const Entity *pad, int frame) {
    if (pad->param3 >= 0 || frame % 3 != 0) {
        return;
    }
    sim_srand((uint32_t)(pad->x + pad->y + frame));
    sparkle(pad, rand_below);
    reseed_from_clock();
}

// Letting go of the control or a disable signal ends the use; the signal
// stays pending for the end of the power-down.
static void hold_test(Entity *pad, bool on) {
    if (!on || signal_off(pad)) {
        pad->state = PAD_CANCEL;
    }
}

static void power_up(Entity *pad, int frame, bool on) {
    int t = pad->anim_tick;
    if (t > 3 && (t - 3) % 6 == 0) {
        pad_sound(pad, SND_RISING_WHINE, 10 * t + 750);
    }
    if (!anim_at_end(pad)) {
        hold_test(pad, on);
        return;
    }
    animate(pad, PAD_SELECTING, ANIM_SELECTING);
    if (pad->param3 > 0) {
        pad->param1 = pad->param3;
    } else if (pad->param3 == 0) {
        pad->param1 = frame;
    } else {
        pad->param1 = frame + pad->param3;
        if (pad->param1 <= EARLIEST_TARGET) {
            pad->state = PAD_CANCEL; // not enough past
        }
    }
    pad_sound(pad, SND_DIAL_TICK, 1000);
    pad->subtype = 0;
    hold_test(pad, on);
}

static int selection_pitch(const Entity *pad, int frame) {
    if (pad->param3 != 0) {
        return 1000;
    }
    if (pad->param1 < FINE_ZONE) {
        return pad->param1 * 4 + 100;
    }
    return (frame - pad->param1) / 10 + 1000;
}

static void select_target(Entity *pad, int frame, bool on) {
    if (pad->anim_tick == 0) {
        pad_sound(pad, SND_DIAL_TICK, selection_pitch(pad, frame));
    }
    if (pad->param3 == 0) {
        pad->param1 -= COARSE_RUN_BACK;
    } else if (pad->param3 < 0) {
        pad->param1 = frame + pad->param3;
    }
    if (pad->param1 > 268 && pad->param1 <= 275) {
        pad_sound(pad, SND_WARNING_BEEP, 1000); // the slow zone is near
    }
    if (pad->param1 >= frame) {
        pad->state = PAD_CANCEL; // an absolute target that has not happened yet
    }
    if (pad->param1 < FINE_ZONE) {
        if (pad->param1 <= EARLIEST_TARGET) {
            pad->state = PAD_CANCEL;
        } else {
            if (frame % 3 == 0) {
                reseed_from_clock();
                sparkle(pad, cosmetic_below);
            }
            if (pad->param3 == 0) {
                pad->param1 += COARSE_RUN_BACK - FINE_RUN_BACK;
            }
        }
    }
    hold_test(pad, on);
}

static void power_down(Entity *pad) {
    if (!anim_at_end(pad)) {
        return;
    }
    if (signal_off(pad)) {
        start_disabling(pad);
    } else {
        rest(pad, PAD_IDLE, IMG_TIMEPAD_IDLE);
    }
}

void update_timepad(Entity **ref, int frame) {
    Entity *pad = *ref;
    bool on = ridden(pad);
    glitter(pad, frame);
    switch (pad->state) {
    case PAD_IDLE:
        if (signal_off(pad)) {
            start_disabling(pad);
        }
        break;
    case PAD_PRESSED:
        animate(pad, PAD_POWERING_UP, ANIM_POWER_UP);
        pad_sound(pad, SND_SWITCH_ON, 1500);
        break;
    case PAD_POWERING_UP:
        power_up(pad, frame, on);
        break;
    case PAD_SELECTING:
        select_target(pad, frame, on);
        break;
    case PAD_CANCEL:
        pad_sound(pad, SND_CLICK, 1000);
        pad->subtype = 6;
        animate(pad, PAD_POWERING_DOWN, ANIM_POWER_DOWN);
        break;
    case PAD_POWERING_DOWN:
        power_down(pad);
        break;
    case PAD_TRAVEL:
        pad_sound(pad, SND_ZAP, 1000);
        pad->subtype = 6;
        animate(pad, PAD_DEPARTING, ANIM_DEPARTURE);
        break;
    case PAD_DEPARTING:
        if (anim_at_end(pad)) {
            animate(pad, PAD_POWERING_DOWN, ANIM_POWER_DOWN);
        }
        break;
    case PAD_DISABLING:
        if (anim_at_end(pad)) {
            rest(pad, PAD_DISABLED, IMG_TIMEPAD_DISABLED);
        }
        break;
    case PAD_DISABLED:
        if (signal_on(pad)) {
            pad->signal = NO_SIGNAL;
            animate(pad, PAD_ENABLING, ANIM_SWITCHING);
            pad_sound(pad, SND_SWITCH_ON, 750);
        }
        break;
    case PAD_ENABLING:
        if (anim_at_end(pad)) {
            rest(pad, PAD_IDLE, IMG_TIMEPAD_IDLE);
        }
        break;
    default:
        break;
    }
}
