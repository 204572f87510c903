// Scheduled events: the level's scripted happenings, the arrivals of robot
// instances and the starts of hyper-time. They fire on every pass through
// their frame, so they recur after a rewind.
#pragma once

#include "world/play_state.h"

// Fires every event due on the current frame, in list order.
void fire_due_events();
void fire_event(ScheduledEvent *ev);

// Writes signal into every entity whose link is `link`.
void signal_link(int link, int signal);
