/*
 * Carries out the level's scheduled events. fire_due_events walks play.event_list each frame and
 * passes each event due then to fire_event. fire_event dispatches on the event's type, mostly by
 * writing signals into entities, which each receiver acts on in its own update.
 */
#include "sim/events.h"

#include "frame/asset_ids.h"
#include "sim/dialog.h"
#include "sim/hyper_time.h"
#include "sim/robot.h"
#include "world/effects.h"
#include "world/entity.h"

// Overwrites any signal an entity still holds; when no link matches, nothing changes.
void signal_link(int link, int signal) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->link == link) {
            e->signal = signal;
        }
    }
}

static void arrive_past_instance(ScheduledEvent *ev) {
    Entity *present = world.present_robot;
    // The present robot already follows this track node, so no second copy of it is made.
    if (present && present->track_node == ev->track) {
        return;
    }
    create_robot(ev->arg1, ev->arg2, ev->track, ev->instance);
}

static void spawn_gamma_wave() {
    Entity *e = create_entity(KIND_GAMMA_WAVE);
    // The band spans the room's full width and starts 50 above its top, 40 tall.
    e->x = play.room_left;
    e->y = play.room_top - 50;
    e->width = play.room_right - play.room_left;
    e->height = 40;
    e->subtype = 5;
}

static void open_shutters() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->subtype == 4) {
            e->signal = 72;
            play_effect(e, SND_MACHINE_STOP, 800, 1.0f, false, false);
        }
    }
}

static void signal_polyboxes(bool hidden_only, int signal) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind != KIND_POLYBOX) {
            continue;
        }
        // With hidden_only, only polyboxes with neither an animation nor an image are signalled;
        // hiding signals every polybox.
        if (hidden_only && !(e->anim == NO_ANIM && e->image == NO_IMAGE)) {
            continue;
        }
        e->signal = signal;
    }
}

void fire_event(ScheduledEvent *ev) {
    switch (ev->type) {
    case EVENT_ARRIVAL:
        arrive_past_instance(ev);
        break;
    case EVENT_SIGNAL_ON:
        signal_link(ev->arg1, 71);
        break;
    case EVENT_SIGNAL_OFF:
        signal_link(ev->arg1, 72);
        break;
    case EVENT_SIGNAL_BREAK:
        signal_link(ev->arg1, 74);
        break;
    case EVENT_DIALOG:
        try_start_dialog(ev->arg1);
        break;
    case EVENT_PROPELLER_OFF:
        play.input_mode = 2;
        break;
    case EVENT_MUSIC_CUE:
        // The cue only moves from 0 to 1; a cue already past 0 is left as it is.
        if (play.music_cue == 0) {
            play.music_cue = 1;
        }
        break;
    case EVENT_CONTROLS_OFF:
        play.input_mode = 1;
        break;
    case EVENT_CONTROLS_ON:
        play.input_mode = 0;
        break;
    case EVENT_GAMMA_WAVE:
        spawn_gamma_wave();
        break;
    case EVENT_SHUTTERS_OPEN:
        open_shutters();
        break;
    case EVENT_HYPER_TIME:
        start_hyper_time(ev);
        break;
    case EVENT_FLY_IN_SHORTEN:
        for (Entity *e = world.head; e; e = e->next) {
            if (e->state == ROBOT_FLYING_IN) {
                e->link = 31;
            }
        }
        break;
    case EVENT_POLYBOX_SHOW:
        signal_polyboxes(true, 71);
        break;
    case EVENT_POLYBOX_HIDE:
        signal_polyboxes(false, 72);
        break;
    default:
        break;
    }
}

static bool event_due(const ScheduledEvent *ev) {
    // A dialog event may count back from the end of the countdown.
    if (ev->type == EVENT_DIALOG && ev->arg2 == 1) {
        // With countdown_end 500 and frame 120, the event fires at frame 380; while no countdown
        // is set (0), it never fires.
        return play.countdown_end > 0 && play.frame_counter == play.countdown_end - ev->frame;
    }
    return ev->frame == play.frame_counter;
}

void fire_due_events() {
    // start_hyper_time may push an event's frame one ahead. This walk has already passed that
    // event, so it fires on the next frame, and it keeps the later frame on every later pass.
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        if (event_due(ev)) {
            fire_event(ev);
        }
    }
}
