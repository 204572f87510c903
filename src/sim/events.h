// Scheduled events: the level's scripted happenings, the arrivals of robot
// instances and the starts of hyper-time. They fire on every pass through
// their frame, so they recur after a rewind.
#pragma once

#include "world/play_state.h"

enum EventType {
    EVENT_ARRIVAL = 0,
    EVENT_SIGNAL_ON = 4,
    EVENT_SIGNAL_OFF = 5,
    EVENT_SIGNAL_BREAK = 8,
    EVENT_DIALOG = 9,
    EVENT_PROPELLER_OFF = 10,
    EVENT_MUSIC_CUE = 11,
    EVENT_CONTROLS_OFF = 12,
    EVENT_CONTROLS_ON = 13,
    EVENT_GAMMA_WAVE = 14,
    EVENT_SHUTTERS_OPEN = 15,
    EVENT_HYPER_TIME = 16,
    EVENT_FLY_IN_SHORTEN = 17,
    EVENT_POLYBOX_SHOW = 18,
    EVENT_POLYBOX_HIDE = 19,
};

// Pushes a new event at the head of the list; every field starts at 0 or
// none except the checkpoint flag, which copies the checkpoint-reached flag.
ScheduledEvent *push_event(int frame, int type);

// Fires every event due on the current frame, in list order.
void fire_due_events();
void fire_event(ScheduledEvent *ev);

// Writes signal into every entity whose link is `link`.
void signal_link(int link, int signal);
