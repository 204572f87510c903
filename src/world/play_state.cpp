#include "world/play_state.h"

PlayState play;

static void free_track(TrackRecord *t) {
    while (t) {
        TrackRecord *next = t->next;
        delete t;
        t = next;
    }
}

void reset_play_state() {
    ScheduledEvent *e = play.event_list;
    while (e) {
        ScheduledEvent *next = e->next;
        free_track(e->track);
        delete e;
        e = next;
    }
    play = PlayState();
}
