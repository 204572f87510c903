// The keys of every loop state and the state changes they make. Rows are
// tried in a fixed order and the first that applies acts.
#include "play/loop_keys.h"

#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/sound.h"
#include "play/checkpoint.h"
#include "play/loop_state.h"
#include "play/pause.h"
#include "play/rewind.h"
#include "play/seams.h"
#include "sim/dialog.h"
#include "view/hud.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

// Only these keys have their last state recorded; for any other scancode, was_held is never
// updated here, so key_pressed cannot tell a fresh press from a held one.
static const int LOOP_KEYS[] = {KEY_ESC, KEY_R, KEY_U, KEY_ENTER, KEY_ENTER_PAD, KEY_SPACE,
                                KEY_P,   KEY_F1, KEY_F, KEY_S,     KEY_H};

// A press counts when the key is down now and was up at the last remember_keys. Unless
// remember_keys runs between frames, a held key keeps reading as new.
bool key_pressed(int scancode) {
    return platform_key(scancode) && !loop.was_held[scancode];
}

void remember_keys() {
    for (int k : LOOP_KEYS) {
        loop.was_held[k] = platform_key(k);
    }
}

static bool enter_held() {
    return platform_key(KEY_ENTER) || platform_key(KEY_ENTER_PAD);
}

static bool enter_pressed() {
    return key_pressed(KEY_ENTER) || key_pressed(KEY_ENTER_PAD);
}

static void stop_sound_and_music() {
    stop_effects(SOUND_COUNT);
    stop_music();
}

// Restart: the curtain closes and the episode starts again from its script.
static void request_restart() {
    loop.state = LOOP_OPENING;
    play.input_mode = 1;
    stop_sound_and_music();
    start_curtain(1);
}

static void next_game_speed() {
    // The cycle is precision, then normal, then ludicrous, then precision again. Any other value
    // stays as it is, but still clicks and shows the banner.
    switch (session.game_speed) {
    case SPEED_PRECISION:
        session.game_speed = SPEED_NORMAL;
        break;
    case SPEED_NORMAL:
        session.game_speed = SPEED_LUDICROUS;
        break;
    case SPEED_LUDICROUS:
        session.game_speed = SPEED_PRECISION;
        break;
    }
    cue(SND_CLICK, 1300, 0.6f);
    play.speed_banner = (int)session.game_speed;
    start_speed_banner();
}

static void playing_keys() {
    if (key_pressed(KEY_ESC)) {
        loop.state = LOOP_EXITING;
        play.input_mode = 1;
        stop_sound_and_music();
        start_curtain(1);
        return;
    }
    // R acts while held, not just on a fresh press. With no checkpoint saved, it restarts. With a
    // checkpoint, it goes there only when no wipe is running; during a wipe it does nothing, yet
    // still returns and blocks the keys below.
    if (platform_key(KEY_R)) {
        if (!checkpoint_saved()) {
            request_restart();
        } else if (view.wipe.direction == 0) {
            loop.state = LOOP_TO_CHECKPOINT;
            play.input_mode = 1;
            play.play_over = true;
            abandon_dialog();
            stop_sound_and_music();
            start_curtain(1);
        }
        return;
    }
    // While alive, holding either ENTER skips dialog on every frame and returns before P, U and F
    // are read.
    if (enter_held() && !play.dead) {
        skip_dialog_by_key();
        return;
    }
    if ((key_pressed(KEY_P) || key_pressed(KEY_F1)) && !play.dead) {
        run_pause();
        // The ESC that closed the pause must not leave the episode too.
        loop.was_held[KEY_ESC] = true;
        return;
    }
    if (platform_key(KEY_U)) {
        request_restart();
        return;
    }
    if (key_pressed(KEY_F) && !play.dead) {
        next_game_speed();
    }
}

static void end_sequence_state() {
    // Nothing happens until end_counter reaches its last frame, 164. The replay is then saved at
    // most once per play and never for a watched file: always with auto_save 1, only for a new
    // record with auto_save 0, and never for any other value.
    if (play.end_counter < 164) {
        return;
    }
    loop.state = LOOP_VICTORY_SCREEN;
    if (play.replay_saved || play.external_replay) {
        return;
    }
    if (settings.auto_save == 1 || (settings.auto_save == 0 && play.new_record)) {
        save_replay();
        play.replay_saved = true;
    }
}

static void victory_keys() {
    // ESC and R act while held, while Space, ENTER and S need a fresh press. ENTER during a dialog
    // only asks it to skip, and S is read only while no ENTER is held.
    if (platform_key(KEY_ESC)) {
        loop.state = LOOP_EXITING;
        stop_sound_and_music();
        start_curtain(1);
    } else if (platform_key(KEY_R)) {
        request_restart();
    } else if (key_pressed(KEY_SPACE) && !dialog_running()) {
        loop.state = LOOP_TO_REPLAY;
        start_curtain(1);
    } else if (enter_pressed()) {
        if (dialog_running()) {
            dialog.dialog_skip = true;
        } else {
            loop.state = LOOP_NEXT_EPISODE;
            stop_sound_and_music();
            start_curtain(1);
        }
    } else if (!enter_held() && key_pressed(KEY_S) && !dialog_running() && !play.replay_saved) {
        save_replay();
        play.replay_saved = true;
    }
}

// The robot a replay's camera follows: after the current one, wrapping
// once; with none left the viewing ends.
bool select_next_robot() {
    if (!world.replay_view) {
        return false;
    }
    Entity *start = world.selected_robot;
    Entity *found = nullptr;
    // The first walk runs from just after the current robot to the end of the list, or from the
    // head when none is selected. The second wraps from the head up to and including the current
    // robot, so a lone robot selects itself again.
    for (Entity *e = start ? start->next : world.head; e && !found; e = e->next) {
        found = e->kind == KIND_ROBOT ? e : nullptr;
    }
    for (Entity *e = world.head; start && e && !found; e = e->next) {
        found = e->kind == KIND_ROBOT ? e : nullptr;
        if (e == start) {
            break;
        }
    }
    // Under a time lock the camera follows no robot, yet a robot that was found still keeps the
    // viewing going.
    world.selected_robot = play.time_lock ? nullptr : found;
    if (found) {
        return true;
    }
    world.replay_view = false;
    // With no robot left, a counter from 50 to 70 returns to 61; for example, 64 becomes 61. Any
    // other value, such as 30, restarts the schedule at 1 and slides the clock back.
    if (play.end_counter >= 50 && play.end_counter <= 70) {
        play.end_counter = 61;
    } else {
        play.end_counter = 1;
        hud.clock_slide = 0;
    }
    return false;
}

// The play becomes a replay view of itself: the end schedule stops at 0, warp and music cue are
// cleared, and the replay runs at normal pace, unpaused.
void enter_replay_view() {
    play.warp_factor = 0.0f;
    play.end_counter = 0;
    play.music_cue = 0;
    hud.clock_slide = 1;
    dialog.current_dialog = NO_DIALOG_STARTED;
    world.replay_view = true;
    play.replay_extra_steps = 0;
    play.replay_paused = false;
    play.input_mode = 0;
}

static void start_replay() {
    enter_replay_view();
    play.travel_target = 0;
    loop.arrival_frame = -1;
    play.time_lock = false;
    world.selected_robot = nullptr;
    bool sounds = play.sounds_enabled;
    play.sounds_enabled = false;
    // Sounds are muted only for the rewind to frame 10, and then the earlier setting is restored.
    rewind_to(10);
    play.sounds_enabled = sounds;
    select_next_robot();
    if (world.selected_robot) {
        const Entity *r = world.selected_robot;
        // The camera corner is placed 512 to the left of the robot's middle and 384 above it.
        play.camera_x = r->x + r->width / 2 - 512;
        play.camera_y = r->y + r->height / 2 - 384;
    }
    start_curtain(-1);
    loop.state = LOOP_REPLAY_VIEW;
}

// param4 is read as the instance number, and -1 is used when no robot is selected.
static int instance_of(const Entity *r) {
    return r ? r->param4 : -1;
}

// When no robot has that number, the next robot in turn is taken; from no selection, that is the
// first robot in the list.
static void select_instance(int number) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && e->param4 == number) {
            world.selected_robot = e;
            return;
        }
    }
    world.selected_robot = nullptr;
    select_next_robot();
}

// R while watching: a little back in time, never before frame 10.
static void rewind_viewer() {
    // The selection is kept by instance number rather than by entity pointer, and found again
    // after the rewind.
    int number = instance_of(world.selected_robot);
    // Each extra replay step adds two frames to the jump. At frame 100 with 3 extra steps the
    // target is 92; at frame 15 with 5 it would be 3, so it is raised to 10.
    int target = play.frame_counter - (2 * play.replay_extra_steps + 2);
    target = target < 10 ? 10 : target;
    world.hyper_robot = nullptr;
    world.selected_robot = nullptr;
    play.hyper_clock = -1;
    bool sounds = play.sounds_enabled;
    play.sounds_enabled = false;
    rewind_to(target);
    play.sounds_enabled = sounds;
    hud.burst_r = 0;
    select_instance(number);
}

static void leave_replay_file() {
    loop.state = LOOP_EXITING;
    stop_sound_and_music();
    start_curtain(1);
    world.replay_view = true;
    play.end_counter = 0;
}

static void viewer_keys() {
    if (platform_key(KEY_ESC)) {
        if (play.external_replay) {
            leave_replay_file();
        } else {
            world.replay_view = false;
            play.end_counter = 1;
            loop.state = LOOP_END_SEQUENCE;
            hud.clock_slide = 0;
        }
    } else if (key_pressed(KEY_F)) {
        int s = play.replay_extra_steps;
        // F cycles the extra steps 0, 1, 3, 5 and back to 0; any other value returns to 0.
        play.replay_extra_steps = s == 0 ? 1 : s == 1 ? 3 : s == 3 ? 5 : 0;
    } else if (key_pressed(KEY_P)) {
        play.replay_paused = !play.replay_paused;
    } else if (key_pressed(KEY_SPACE) && play.timepad_present && !play.time_lock) {
        select_next_robot();
        cue(SND_SWITCH_ON, 1000, 1.0f);
        view.marker_timer = 60;
    } else if (platform_key(KEY_R) && play.frame_counter > 10) {
        rewind_viewer();
    }
}

static bool any_robot() {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return true;
        }
    }
    return false;
}

static void replay_view_state() {
    // The camera's robot has gone and no other is left: viewing ends.
    if (world.replay_view && !any_robot()) {
        select_next_robot();
    }
    // Once the end counter has started, the viewer is left: a replay file exits, and a play's own
    // replay returns to its end sequence.
    if (play.end_counter > 0) {
        if (play.external_replay) {
            leave_replay_file();
        } else {
            loop.state = LOOP_END_SEQUENCE;
        }
        return;
    }
    if (enter_pressed() && play.timepad_present) {
        bool shown = view.instance_numbers_shown != 0;
        // ENTER shows the instance numbers for 180 frames or hides them at once. The cue's pitch
        // tells which: 1300 for showing, 1100 for hiding.
        view.instance_numbers_shown = shown ? 0 : 180;
        cue(SND_TOGGLE, shown ? 1100 : 1300, 1.0f);
    }
    if (key_pressed(KEY_H) && play.hyper_chamber_present) {
        // H toggles skipping hyper time, with the same pitches: 1100 when skipping is turned on,
        // 1300 when it is turned off.
        play.skip_hyper_time = !play.skip_hyper_time;
        cue(SND_TOGGLE, play.skip_hyper_time ? 1100 : 1300, 1.0f);
    }
    viewer_keys();
}

void handle_state() {
    switch (loop.state) {
    case LOOP_PLAYING:
        // From the frame the end counter starts, the play keys are no longer read.
        if (play.end_counter > 0) {
            loop.state = LOOP_END_SEQUENCE;
        } else {
            playing_keys();
        }
        break;
    case LOOP_END_SEQUENCE:
        end_sequence_state();
        break;
    case LOOP_VICTORY_SCREEN:
        victory_keys();
        break;
    case LOOP_REPLAY_START:
        start_replay();
        break;
    case LOOP_REPLAY_VIEW:
        replay_view_state();
        break;
    case LOOP_LOAD_CHECKPOINT:
        load_checkpoint();
        break;
    default: // the curtain decides: Opening, ToReplay, ToCheckpoint, Exiting, NextEpisode
        break;
    }
}
