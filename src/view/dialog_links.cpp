/*
 * Holds the shared DialogLinks values and the calls dialog commands make into play state: events
 * pushed at the head of play's event list and the clock that paces typing.
 */
#include "view/dialog_links.h"

#include "world/entity.h"
#include "world/play_state.h"

DialogLinks dialog_links;

void reset_dialog_links() {
    dialog_links = DialogLinks();
}

void dialog_push_event(int frame, int type, int arg1) {
    ScheduledEvent *ev = new ScheduledEvent;
    ev->frame = frame;
    ev->type = type;
    ev->arg1 = arg1;
    ev->checkpoint_flag = dialog_links.checkpoint_reached ? 1 : 0;
    ev->next = play.event_list;
    play.event_list = ev;
}

bool episode_has_record(int) {
    return false;
}

int dialog_typing_clock() {
    if (world.hyper_robot) {
        return dialog_links.hyper_clock;
    }
    return play.frame_counter;
}
