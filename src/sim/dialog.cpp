#include "sim/dialog.h"

#include "frame/asset_ids.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "frame/settings.h"
#include "sim/dialog_style.h"
#include "sim/seams.h"
#include "sim/text_table.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <cstring>

DialogState dialog;

static DialogStep *step_pool;
static DialogStep *heads[DIALOG_SEQUENCES];

// What a checkpoint keeps of the dialogs; a load puts it back.
static DialogCheckpoint saved_at_checkpoint;

// Voice pitches and blip pauses are only heard, never simulated: they draw
// from the cosmetic generator and can never shift a replay.

static bool valid_sequence(int n) {
    return n >= 0 && n < DIALOG_SEQUENCES && n != 1;
}

static bool valid_flag(int n) {
    return n >= 0 && n < DIALOG_SEQUENCES;
}

void build_dialogs() {
    if (step_pool) {
        return; // the steps never change once linked
    }
    step_pool = new DialogStep[DIALOG_STEP_TOTAL > 0 ? DIALOG_STEP_TOTAL : 1];
    for (int n = 0; n < DIALOG_SEQUENCES; n++) {
        int first = DIALOG_SEQUENCE_FIRST[n];
        int end = DIALOG_SEQUENCE_FIRST[n + 1];
        heads[n] = first < end ? &step_pool[first] : nullptr;
        for (int i = first; i < end; i++) {
            const DialogStepData &d = DIALOG_STEP_DATA[i];
            step_pool[i] = {d.op, d.a, d.b, d.panel & 1, i + 1 < end ? &step_pool[i + 1] : nullptr};
        }
    }
}

DialogStep *dialog_head(int n) {
    if (n < 0 || n >= DIALOG_SEQUENCES) {
        return nullptr;
    }
    return heads[n];
}

int dialog_step_count(int n) {
    int count = 0;
    for (DialogStep *s = dialog_head(n); s; s = s->next) {
        count++;
    }
    return count;
}

bool dialog_running() {
    return dialog.current_step != nullptr;
}

// Whether a sequence the player has seen may run silently this time.
static bool seen_enough(int n) {
    if (settings.play_dialogs == 1 && valid_flag(n) && dialog.shown_before[n]) {
        return true;
    }
    return settings.play_dialogs == 2 && episode_has_record(session.current_episode);
}

// Conditions of dialog zones: false refuses the start.
static bool condition_allows(int n, int kind, int value) {
    if (value == 0) {
        return true;
    }
    switch (kind) {
    case 0: // another sequence must have come first
        return value >= 0 && value < DIALOG_FLAG_COUNT && dialog.shown_now[value];
    case 1: // not after a given frame
        return play.frame_counter <= value;
    case 2: // too many arrivals left: never in this attempt
        if (play.arrivals_left >= value) {
            dialog.shown_now[n] = true;
            return false;
        }
        return true;
    case 3:
        if (play.arrivals_left <= value) {
            dialog.shown_now[n] = true;
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool try_start_dialog(int n, int kind, int value, bool force) {
    if (!valid_sequence(n)) {
        return false;
    }
    if (!force && dialog_running()) {
        return false;
    }
    if (dialog.shown_now[n] || world.replay_view || play.play_over || play.end_counter != 0) {
        return false;
    }
    if (!condition_allows(n, kind, value)) {
        return false;
    }
    dialog.current_step = heads[n];
    dialog.shown_now[n] = true;
    dialog.current_dialog = n;
    dialog.dialog_skip = false;
    // The sector finale and the Ticks explanation are always shown.
    if (n != 27 && n != 94) {
        dialog.dialog_skip = seen_enough(n) || play.ticks_mode;
    }
    return true;
}

void try_start_dialog(int n) {
    try_start_dialog(n, 0, 0, false);
}

void touch_dialog_zone(Entity *zone, Entity *) {
    try_start_dialog(zone->link, zone->param3, zone->param1, zone->param2 != 0);
}

void dialog_robot_settled() {
    release_dialog_wait();
}

static void sound(int number, int freq, float factor) {
    play_effect(nullptr, number, freq, factor, true, false);
}

// Panels shrink away 20 a frame; true while anything was still showing.
static bool fade_panel(SpeechPanel *p) {
    int *sizes[] = {&p->portrait_a_size, &p->portrait_b_size, &p->box_size};
    bool showing = false;
    for (int *s : sizes) {
        if (*s > 0) {
            showing = true;
            *s = *s > 20 ? *s - 20 : 0;
        }
    }
    p->shown = 0;
    p->waiting = false;
    return showing;
}

static void start_step(DialogStep *s) {
    SpeechPanel *p = &dialog.panels[s->panel];
    switch (s->op) {
    case OP_PORTRAIT_IN:
        if (s->a == 0) {
            sound(SND_PORTRAIT_IN, 1000, 1.0f);
            p->portrait_a = s->b;
            p->portrait_a_size = 0;
        } else {
            p->portrait_b = s->b;
            p->portrait_b_size = 0;
        }
        break;
    case OP_PORTRAIT_OUT:
        if (s->a == 0) {
            sound(SND_PORTRAIT_OUT, 1000, 0.8f);
            p->portrait_a_size = 100;
        } else {
            p->portrait_b_size = 100;
        }
        break;
    case OP_WAIT:
        p->wait_left = s->a;
        break;
    case OP_BOX_IN:
        sound(SND_WHOOSH, 1000, 0.8f);
        p->box_size = 0;
        break;
    case OP_BOX_OUT:
        sound(SND_WHOOSH, 800, 0.8f);
        p->box_size = 100;
        break;
    case OP_SAY:
        p->line = s->a;
        p->shown = 1;
        p->blip_delay = 1;
        break;
    case OP_WAIT_ROBOT:
        p->waiting = true;
        break;
    default:
        break;
    }
}

// Typing keeps the pace of the world's clock: the hyper-time tick while
// hyper-time runs, else the frame counter.
static bool even_frame() {
    int clock = world.hyper_robot ? play.hyper_clock : play.frame_counter;
    return clock % 2 == 0;
}

// One frame of typing; true once the whole line shows.
static bool type_line(const DialogStep *s, SpeechPanel *p) {
    const char *text = dialog_line(p->line);
    if (!text) {
        p->shown = 0;
        return true;
    }
    int length = (int)strlen(text);
    const SpeakerStyle *style = speaker_style(text);
    if (platform_key(KEY_SPACE) || dialog.dialog_skip) {
        p->shown = length;
    }
    if (p->shown > length) {
        p->shown = length;
    }
    p->blip_delay--;
    char c = text[p->shown];
    if (p->blip_delay <= 0 && c != ' ' && c != '.') {
        p->blip_delay = 3 + cosmetic_below(5);
        int freq = style->frequency + (style->spread ? cosmetic_below(200) : 0);
        sound(s->b, freq, style->volume);
        if (style->short_pauses) {
            if (p->blip_delay > 3) {
                p->blip_delay--;
            }
            if (p->blip_delay > 5) {
                p->blip_delay--;
            }
        }
    }
    bool even = even_frame();
    // The ending's closing words keep their pace whatever the setting.
    if (c != ' ' && dialog.current_dialog != 84) {
        if (settings.dialog_speed == 2 || (settings.dialog_speed == 1 && even)) {
            p->shown++;
        }
    }
    if (style->every_frame || even) {
        p->shown++;
    }
    if (p->shown >= length) {
        p->shown = length;
        return true;
    }
    return false;
}

static bool grow(int *size) {
    *size += 20;
    if (*size >= 100) {
        *size = 100;
        return true;
    }
    return false;
}

static bool shrink(int *size) {
    *size -= 20;
    if (*size <= 0) {
        *size = 0;
        return true;
    }
    return false;
}

static void blackout_off() {
    sound(SND_TOGGLE, 1000, 1.0f);
    dialog.blackout = false;
}

// Events are pushed at the head of the list with every other field 0.
static void schedule(int frame, int type, int arg1) {
    push_event(frame, type)->arg1 = arg1;
}

// The hyper-time end request: the present robot's hyper-time ends at its
// next step, as the lepton inhibitor would end it.
static void request_hyper_end() {
    if (world.hyper_robot && world.hyper_robot == world.present_robot) {
        play.inhibitor_fired = true;
    }
}

// The step's work for this frame; true when it is done.
static bool frame_step(DialogStep *s, SpeechPanel *p) {
    int frame = play.frame_counter;
    switch (s->op) {
    case OP_PORTRAIT_IN:
        return grow(s->a == 0 ? &p->portrait_a_size : &p->portrait_b_size);
    case OP_PORTRAIT_OUT:
        return shrink(s->a == 0 ? &p->portrait_a_size : &p->portrait_b_size);
    case OP_WAIT:
        p->wait_left--;
        return p->wait_left <= 0;
    case OP_BOX_IN:
        return grow(&p->box_size);
    case OP_BOX_OUT:
        p->shown = 0;
        return shrink(&p->box_size);
    case OP_SAY:
        return type_line(s, p);
    case OP_CONTROLS_ON:
        schedule(frame + 4, EVENT_CONTROLS_ON, 0);
        return true;
    case OP_PROPELLER_OFF:
        schedule(frame + 2, EVENT_PROPELLER_OFF, 0);
        return true;
    case OP_HUD_SHOW:
        request_show_hud(s->a);
        return true;
    case OP_HUD_HIDE:
        request_hide_hud();
        return true;
    case OP_GAUGE_SHOW:
        request_show_gauge(s->a);
        return true;
    case OP_GAUGE_CUES:
        play.gauge_cues = true;
        return true;
    case OP_SIGNAL:
        // A break waits a frame longer than on and off.
        schedule(frame + (s->b == EVENT_SIGNAL_BREAK ? 3 : 2), s->b, s->a);
        return true;
    case OP_BLACKOUT_ON:
        sound(SND_TOGGLE, 800, 1.0f);
        dialog.blackout = true;
        return true;
    case OP_BLACKOUT_OFF:
        blackout_off();
        return true;
    case OP_MUSIC_CUE:
        schedule(frame + 2, EVENT_MUSIC_CUE, 0);
        return true;
    case OP_SHUTTERS_OPEN:
        schedule(frame + 2, EVENT_SHUTTERS_OPEN, 0);
        return true;
    case OP_SOUND:
        sound(s->a, s->b, 1.0f);
        blackout_off();
        return true;
    case OP_COUNTDOWN:
        play.countdown_end = frame + s->a;
        schedule(play.countdown_end, EVENT_GAMMA_WAVE, 0);
        return true;
    case OP_WAIT_ROBOT:
        return !p->waiting;
    case OP_MUSIC_START:
        play_music(play.music_track, play.music_volume, true);
        return true;
    case OP_MUSIC_STOP:
        stop_music();
        return true;
    case OP_FLY_IN_SETTLE:
        schedule(frame + 2, EVENT_FLY_IN_SHORTEN, 0);
        return true;
    case OP_HYPER_END:
        request_hyper_end();
        return true;
    case OP_POLYBOX_SHOW:
        schedule(frame + 2, EVENT_POLYBOX_SHOW, 0);
        return true;
    case OP_CONTROLS_OFF:
        schedule(frame + 3, EVENT_CONTROLS_OFF, 0);
        return true;
    case OP_POLYBOX_HIDE:
        schedule(frame + 2, EVENT_POLYBOX_HIDE, 0);
        return true;
    case OP_CLEAR_TEXT:
        p->shown = 0;
        return true;
    default:
        return true; // nothing to do: done at once
    }
}

static void advance() {
    DialogStep *done = dialog.current_step;
    dialog.panels[done->panel].active = false;
    dialog.current_step = done->next;
    if (!dialog.current_step) {
        // Only a real sequence number is recorded; 99 marks an abandoned one.
        if (valid_flag(dialog.current_dialog)) {
            dialog.shown_before[dialog.current_dialog] = true;
        }
        return;
    }
    dialog.panels[dialog.current_step->panel].active = true;
    start_step(dialog.current_step);
}

void step_dialog() {
    if (play.play_over) {
        for (SpeechPanel &p : dialog.panels) {
            fade_panel(&p);
        }
        return;
    }
    DialogStep *s = dialog.current_step;
    if (!s) {
        return;
    }
    if (s->op == OP_CLEAR_STAGE) {
        bool showing = false;
        for (SpeechPanel &p : dialog.panels) {
            p.active = false;
            showing |= fade_panel(&p);
        }
        if (showing) {
            return;
        }
    } else {
        SpeechPanel *p = &dialog.panels[s->panel];
        // A step on a panel that is not active is skipped.
        if (p->active && !frame_step(s, p)) {
            return;
        }
    }
    advance();
}

void release_dialog_wait() {
    if (!dialog_running() || play.play_over) {
        return;
    }
    for (SpeechPanel &p : dialog.panels) {
        if (p.waiting && dialog.current_step->op == OP_WAIT_ROBOT) {
            // Here the Ticks rule and the always-shown sequences do not count.
            dialog.dialog_skip = seen_enough(dialog.current_dialog);
            p.waiting = false;
        }
    }
}

void run_dialog_frame() {
    if (!dialog_running()) {
        step_dialog(); // lets the panels fade
        return;
    }
    // A play that is over only fades: a skipped run could never reach its
    // end, so it takes the ordinary path.
    if (!dialog.dialog_skip || play.dead || play.play_over) {
        if (platform_key(KEY_SPACE)) {
            step_dialog();
        }
        step_dialog();
        return;
    }
    // Skipped: silently to the next wait-for-robot step or the end. The
    // first call comes before the check so that a released wait goes on.
    play.sounds_enabled = false;
    do {
        step_dialog();
    } while (dialog_running() && dialog.current_step->op != OP_WAIT_ROBOT && !play.play_over);
    play.sounds_enabled = true;
}

bool dialog_skip_allowed() {
    int n = dialog.current_dialog;
    // The first dialogs of the game and of its last episode must be seen once.
    if (session.current_episode == 1 && !episode_has_record(1) && n == 0) {
        return false;
    }
    if (session.current_episode == 30 && !episode_has_record(30) && (n == 83 || (n >= 89 && n <= 93))) {
        return false;
    }
    return true;
}

bool skip_dialog_by_key() {
    if (play.dead || !dialog_running() || dialog.dialog_skip || !dialog_skip_allowed()) {
        return false;
    }
    dialog.dialog_skip = true;
    sound(SND_CLICK, 1300, 0.6f);
    return true;
}

void reset_dialog_attempt() {
    dialog.current_step = nullptr;
    dialog.current_dialog = NO_DIALOG_STARTED;
    dialog.dialog_skip = false;
    dialog.blackout = false;
    memset(dialog.shown_now, 0, sizeof dialog.shown_now);
    for (SpeechPanel &p : dialog.panels) {
        p = SpeechPanel();
    }
    saved_at_checkpoint = DialogCheckpoint();
}

void forget_dialog_history() {
    memset(dialog.shown_before, 0, sizeof dialog.shown_before);
}

void abandon_dialog() {
    dialog.current_dialog = DIALOG_ABANDONED;
}

void save_dialog_checkpoint() {
    DialogCheckpoint *c = &saved_at_checkpoint;
    c->current_step = dialog.current_step;
    c->current_dialog = dialog.current_dialog;
    c->dialog_skip = dialog.dialog_skip;
    memcpy(c->shown_now, dialog.shown_now, sizeof c->shown_now);
    for (int i = 0; i < DIALOG_PANELS; i++) {
        c->panels[i] = dialog.panels[i];
    }
}

void load_dialog_checkpoint() {
    const DialogCheckpoint *c = &saved_at_checkpoint;
    dialog.current_step = c->current_step;
    dialog.current_dialog = c->current_dialog;
    dialog.dialog_skip = c->dialog_skip;
    memcpy(dialog.shown_now, c->shown_now, sizeof dialog.shown_now);
    for (int i = 0; i < DIALOG_PANELS; i++) {
        dialog.panels[i] = c->panels[i];
    }
}
