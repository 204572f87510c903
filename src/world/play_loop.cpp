/*
 * Runs episodes. play_episode chains rooms; run_episode calls begin_episode and then
 * loop_iteration until a nonzero result; loop_iteration performs one frame of simulation, dialog,
 * HUD, drawing, snapshots and pacing. The globals loop, loop_settings and episode_source carry the
 * frame state, the chosen speed and the source a room is loaded from. reset_episode clears the
 * rest between attempts but keeps the episode, the pace and any cached ghost. At Ludicrous two
 * phases alternate, so every second frame while playing is neither drawn nor waited for.
 */
#include "world/play_loop.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/sound.h"
#include "sim/track.h"
#include "sim/world_update.h"
#include "view/dialog.h"
#include "view/dialog_links.h"
#include "view/game_view.h"
#include "view/hud.h"
#include "view/view_state.h"
#include "world/checkpoint.h"
#include "world/end_sequence.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_loop_internal.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <utility>

PlayLoop loop;
LoopSettings loop_settings;
EpisodeSource episode_source;

void reset_play_loop() {
    // Every field goes back to its default, the before_iteration and draw hooks included.
    loop = PlayLoop();
}

void cue(int sound, int freq, float factor) {
    play_effect(nullptr, sound, freq, factor, true, false);
}

// Headless runs without the resource archive (and machines without a sound
// card, which load no resident track) have no tracks to play.
bool music_available() {
    // Only the object of track 1 is tested, as the sign that tracks were loaded.
    return music.tracks[1].object != nullptr;
}

void loop_play_music(int track, int base) {
    if (music_available()) {
        play_music(track, base, true);
    }
}

void start_curtain(int direction) {
    start_wipe(direction);
    // Only a positive direction plays the cue; -1 wipes silently.
    if (direction > 0) {
        cue(20, 800, 0.5f);
    }
}

void apply_speed_setting() {
    int s = loop_settings.default_speed;
    // Setting 1 is normal, 2 Ludicrous and any other value precision; the phase restarts at 1, so
    // the next frame is drawn.
    play.game_speed = s == 1 ? SPEED_NORMAL : s == 2 ? SPEED_LUDICROUS : SPEED_PRECISION;
    play.ludicrous_phase = 1;
}

static void load_episode_room() {
    // Text in memory is used first, then a file path, then the level archive in data_dir.
    if (!episode_source.level_text.empty()) {
        load_level_text(episode_source.level_text.data(), episode_source.level_text.size());
    } else if (!episode_source.level_file.empty()) {
        load_level_file(episode_source.level_file.c_str());
    } else {
        load_level(episode_source.data_dir);
    }
}

void reset_episode() {
    // What outlives a play: the episode, the pace the player chose and the
    // ghost a chain cached before it.
    int episode = play.current_episode;
    GameSpeed speed = play.game_speed;
    int phase = play.ludicrous_phase;
    // The ghost is moved out before the resets so that clearing the play state does not lose it.
    std::vector<GhostFrame> ghost = std::move(play.ghost_timeline);

    free_snapshots();
    free_checkpoint();
    reset_world();
    reset_play_state(); // the events with their tracks, this attempt's dialogs
    reset_dialog_links();
    reset_view_state();
    reset_end_sequence();

    play.current_episode = episode;
    play.game_speed = speed;
    play.ludicrous_phase = phase;
    play.ghost_timeline = std::move(ghost);
    view.wipe.direction = -1;
    start_wipe(-1);
    apply_episode_environment();
    if (music_available()) {
        preload_music(play.music_track);
    }
}

int begin_episode(const char *replay_file, int mode, bool ticks) {
    // Only mode 2, the run after a ghost replay finished, keeps the ghost timeline cached by the
    // mode-1 run.
    if (mode != 2) {
        play.ghost_timeline.clear();
    }
    reset_episode();
    play.ticks_mode = ticks;
    take_best_record();
    load_episode_room();
    // The first snapshot holds the room as loaded, before any frame runs.
    take_snapshot();
    loop.mode = mode;
    loop.state = LOOP_OPENING;
    loop.result = 0;
    loop.arrival_frame = -1;
    play.travel_target = 0;
    if (replay_file) {
        play.ticks_mode = false;
        if (!load_replay_file(replay_file)) {
            return EPISODE_LEAVE;
        }
        play.warp_factor = 0.0f;
        play.external_replay = true;
        play.end_counter = 0;
        play.music_cue = 0;
        hud.clock_slide = 1;
        dialog.current_dialog = NO_DIALOG_STARTED;
        world.replay_view = true;
        play.replay_extra_steps = 0;
        play.replay_paused = false;
        play.input_mode = 0;
        world.present_robot = nullptr;
        // Mode 1 only caches the ghost: its result goes straight back to play_episode without a
        // single loop iteration.
        if (mode == 1) {
            return cache_ghost();
        }
        rewind_to(10);
        world.selected_robot = nullptr;
        select_next_robot();
        start_curtain(-1);
        loop.state = LOOP_REPLAY_VIEW;
    }
    play.sounds_enabled = true;
    play.gauge_cues = play.current_episode >= 7;
    if (play.current_episode == 11) {
        start_time_caption(-1); // "2 HOURS LATER"
    } else if (play.current_episode == 21) {
        start_time_caption(-3);
    }
    if (play.ticks_mode) {
        hud.ticks_slide = 0;
    }
    cue(19, 1500, 1.0f);
    return 0;
}

int run_episode(const char *replay_file, int mode, bool ticks) {
    int r = begin_episode(replay_file, mode, ticks);
    while (r == 0) {
        r = loop_iteration();
    }
    return r;
}

int play_episode(int episode, const char *ghost_replay, bool ticks) {
    play.current_episode = episode;
    forget_dialog_history();
    apply_speed_setting();
    if (episode == 99) {
        run_ending();
        return play.current_episode;
    }
    int mode = 0;
    // A finished ghost replay makes the first play run in mode 2; later episodes of the chain go
    // back to mode 0.
    if (ghost_replay && run_episode(ghost_replay, 1, false) == EPISODE_FINISHED) {
        mode = 2;
    }
    while (true) {
        stop_effects(SOUND_COUNT);
        stop_music();
        int r = run_episode(nullptr, mode, ticks);
        if (r == EPISODE_LEAVE) {
            break;
        }
        // A restart plays the same episode again in the same mode.
        if (r == EPISODE_RESTART) {
            continue;
        }
        apply_speed_setting();
        // Ticks mode plays a single episode; otherwise finishing episode 30 runs the ending, a
        // higher number stops, and a lower one moves on to the next episode.
        if (ticks) {
            break;
        }
        if (play.current_episode == 30) {
            forget_dialog_history();
            run_ending();
            break;
        }
        if (play.current_episode > 29) {
            break;
        }
        play.current_episode++;
        mode = 0;
    }
    return play.current_episode;
}

// Period 0 means no wait and no drawing: at Ludicrous, phase 1 waits 40 ms and phase 2 follows at
// once, so two frames run per 40 ms and one of them is shown.
int loop_period_ms() {
    bool playing = loop.state == LOOP_PLAYING;
    // A lost robot is watched at 25 frames a second even at Ludicrous.
    if (playing && !play.dead && play.game_speed == SPEED_LUDICROUS && play.ludicrous_phase == 2) {
        return 0;
    }
    return playing && play.game_speed == SPEED_NORMAL ? 30 : 40;
}

static void pace() {
    int period = loop_period_ms();
    if (period == 0) {
        play.ludicrous_phase = 1;
        return;
    }
    // The phase toggles only after a real wait; a dead robot in phase 2 therefore waits 40 ms and
    // goes back to phase 1.
    wait_for_tick(period);
    loop.ticks_waited++;
    loop.waited_ms += period;
    if (play.game_speed == SPEED_LUDICROUS) {
        play.ludicrous_phase = play.ludicrous_phase == 1 ? 2 : 1;
    }
}

static bool frame_is_drawn() {
    return !(loop.state == LOOP_PLAYING && play.game_speed == SPEED_LUDICROUS && play.ludicrous_phase == 2 &&
             !play.dead);
}

static void take_regular_snapshot() {
    // A snapshot is taken every 200th frame, such as 200 and 400, only while playing and never
    // while a robot moves in hyper-time.
    if (play.frame_counter % 200 != 0 || world.hyper_robot || loop.state != LOOP_PLAYING) {
        return;
    }
    // Hyper-time of the present robot holds the frame: one copy a frame.
    if (last_snapshot_frame() == play.frame_counter) {
        return;
    }
    take_snapshot();
}

int loop_iteration() {
    if (loop.before_iteration) {
        loop.before_iteration();
    }
    loop.iterations++;
    step_world_for_loop();
    after_world_step();
    run_dialog_frame();
    run_music_cue();
    slide_hud();
    announce_countdown();
    move_curtain();
    if (frame_is_drawn()) {
        advance_end_sequence();
        if (loop.draw) {
            draw_game_frame();
        }
        loop.frames_drawn++;
    }
    take_regular_snapshot();
    // Travelling back waits until hyper-time ends and does not start while the loop is heading to
    // a checkpoint.
    if (play.travel_target > 0 && !world.hyper_robot && loop.state != LOOP_TO_CHECKPOINT) {
        travel_back();
    }
    handle_state();
    step_replay();
    keep_music_playing();
    if (display.switch_out_count > 0) {
        recover_display_switch();
    }
    remember_keys();
    pace();
    // Pacing comes before the result is returned, so the last frame is also waited for; sounds are
    // switched off as the episode ends.
    if (loop.result) {
        play.sounds_enabled = false;
        return loop.result;
    }
    return 0;
}
