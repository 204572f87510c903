// The selection screen's state, shared by its loop, its drawing and its
// Ticks talk: the selected episode and replay, the key latches and repeat,
// the slide-out under way and the strip's motion.
#pragma once

#include "front/selection_layout.h"

#include <allegro.h>

// What the slide-out that ends in play, a replay or the title leads to.
enum SelectionExit {
    EXIT_NONE,
    EXIT_PLAY,        // the episode, normally
    EXIT_TICKS,       // the episode as a Ticks collection run
    EXIT_GHOST,       // the episode against the selected replay's ghost
    EXIT_ENDING,      // the ending alone
    EXIT_WATCH,       // the selected replay in the replay viewer
    EXIT_LEAVE,       // back to the title
};

// Frames of slide-out before play or a replay starts, and before the
// screen is left.
constexpr int START_SLIDE_FRAMES = 14;
constexpr int LEAVE_SLIDE_FRAMES = 9;

struct SelectionScreen {
    int selected = 0;
    int replay = -1; // the selected replay of the episode (0 = oldest), -1: none
    int last_selectable = LAST_STORY_INDEX;
    int held_frames = 0;    // how long an arrow key has been held
    int still_frames = 0;   // frames since the selection last changed
    int refusal_frames = 0; // ENTER held on a locked episode
    SelectionExit exit = EXIT_NONE;
    int slide_left = 0; // frames of the slide-out still to run
    // ENTER, ESC and SPACE act only once seen released: the key that opened
    // the screen, or that ended a dialog, does nothing.
    bool enter_latched = true;
    bool escape_latched = true;
    bool space_latched = true;
    bool was_held[KEY_MAX] = {};
    // The Ticks explanation: a dialog over the screen.
    bool explaining = false;
    bool explain_starting = false;
    bool draw = true; // false: headless runs without pictures
    SelectionLayout layout;
};

extern SelectionScreen selection;

// The thumbnail the strip shows for an episode.
int thumbnail_image(int index, bool available);

// The replays of the selected episode, and whether the selected one reads
// back whole.
int selected_replay_count();
bool selected_replay_valid();
