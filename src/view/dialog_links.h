// The values of other parts of the game that dialog commands set or read.
// The game view, time travel, checkpoints and the records are not in yet;
// until they are, the dialogs keep these values here under the names those
// parts will use, and the functions below are where the real calls go.
#pragma once

struct DialogLinks {
    bool blackout = false;       // the view draws plain black
    bool hyper_end_request = false;
    int hyper_clock = -1;        // hyper-time tick while world.hyper_robot runs
    bool checkpoint_reached = false;
};

extern DialogLinks dialog_links;

void reset_dialog_links();

// Pushes a scheduled event at the head of the event list, every other field
// 0 except the checkpoint flag, which copies the checkpoint-reached flag
// like every other event's.
void dialog_push_event(int frame, int type, int arg1);

// Whether the episode has a time record. No records exist yet: false.
bool episode_has_record(int episode);

// The clock that decides the even frames of typing: the hyper-time tick
// while hyper-time runs, else the frame counter.
int dialog_typing_clock();
