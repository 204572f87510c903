// Scripted conversations: sequences of steps that bring portraits and
// speech boxes onto two panels at the bottom of the screen, type lines with
// a voice blip, wait, and trigger game actions between the talk. The dialog
// state is game state (a checkpoint keeps it); the view draws the panels
// from it (view/dialog_draw.h).
#pragma once

#include "frame/asset_ids.h"
#include "sim/dialog_data.h"

struct Entity;

constexpr int NO_DIALOG_STARTED = -1;
constexpr int DIALOG_ABANDONED = 99; // after a loss or a checkpoint-load request
constexpr int DIALOG_FLAG_COUNT = 100;
constexpr int DIALOG_PANELS = 2;

enum DialogOp {
    OP_PORTRAIT_IN = 0,
    OP_PORTRAIT_OUT = 1,
    OP_WAIT = 2,
    OP_BOX_IN = 3,
    OP_BOX_OUT = 4,
    OP_SAY = 5,
    OP_CONTROLS_ON = 6,
    OP_PROPELLER_OFF = 7,
    OP_HUD_SHOW = 8,
    OP_HUD_HIDE = 9,
    OP_GAUGE_SHOW = 10,
    OP_GAUGE_CUES = 11,
    OP_SIGNAL = 12,
    OP_BLACKOUT_ON = 13,
    OP_BLACKOUT_OFF = 14,
    OP_MUSIC_CUE = 15,
    OP_SHUTTERS_OPEN = 16,
    OP_SOUND = 17,
    OP_COUNTDOWN = 18,
    OP_WAIT_ROBOT = 19,
    OP_MUSIC_START = 21,
    OP_MUSIC_STOP = 22,
    OP_FLY_IN_SETTLE = 23,
    OP_HYPER_END = 24,
    OP_POLYBOX_SHOW = 25,
    OP_CONTROLS_OFF = 26,
    OP_POLYBOX_HIDE = 27,
    OP_CLEAR_TEXT = 28,
    OP_CLEAR_STAGE = 29,
};

struct DialogStep {
    int op;
    int a;
    int b;
    int panel; // 0 left, 1 right
    DialogStep *next;
};

struct SpeechPanel {
    int portrait_a = NO_IMAGE; // none on the panel yet
    int portrait_b = NO_IMAGE;
    int portrait_a_size = 0; // 0..100
    int portrait_b_size = 0;
    int box_size = 0;
    int line = 0;
    int shown = 0; // characters of the line revealed, the mark included
    int blip_delay = 0;
    int wait_left = 0;
    bool waiting = false; // a wait-for-robot step is pending
    bool active = false;  // the current step belongs to this panel
};

struct DialogState {
    DialogStep *current_step = nullptr; // none: no dialog runs
    int current_dialog = NO_DIALOG_STARTED;
    bool dialog_skip = false; // run silently to the next wait-for-robot step or the end
    bool blackout = false;    // a script blacked the view out
    bool shown_now[DIALOG_FLAG_COUNT] = {};    // started in this attempt
    bool shown_before[DIALOG_FLAG_COUNT] = {}; // ran to its end in an earlier attempt
    SpeechPanel panels[DIALOG_PANELS];
};

extern DialogState dialog;

// What a checkpoint keeps of the dialogs (the dialog keeps its copy itself).
struct DialogCheckpoint {
    DialogStep *current_step = nullptr;
    int current_dialog = NO_DIALOG_STARTED;
    bool dialog_skip = false;
    bool shown_now[DIALOG_FLAG_COUNT] = {};
    SpeechPanel panels[DIALOG_PANELS];
};

// Start-up: links every step of every sequence.
void build_dialogs();
DialogStep *dialog_head(int n);
int dialog_step_count(int n);

// Asks for sequence n. kind and value form an optional condition (value 0:
// none); force lets it replace a running sequence. True when it started.
bool try_start_dialog(int n, int kind, int value, bool force);
void step_dialog();
void release_dialog_wait();

bool dialog_running();

// The play loop's dialog part of a frame: fade when idle, fast-forward
// while SPACE is held, or run a skipped sequence through silently.
void run_dialog_frame();
// ENTER during play: skips the running sequence unless it is one of the
// first-time sequences that must be seen. True when it skipped.
bool skip_dialog_by_key();
bool dialog_skip_allowed();

// Episode reset: no sequence, empty panels, this attempt's flags cleared.
void reset_dialog_attempt();
// Start of an episode chain: the earlier-attempt flags are cleared too.
void forget_dialog_history();
// A loss or a checkpoint-load request: the sequence number becomes 99.
void abandon_dialog();

void save_dialog_checkpoint();
void load_dialog_checkpoint();

// The simulation's calls: a dialog without condition or force, a dialog
// zone the present robot overlaps, and the robot settling after a fly-in.
void try_start_dialog(int n);
void touch_dialog_zone(Entity *zone, Entity *robot);
void dialog_robot_settled();
