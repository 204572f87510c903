/*
 * Drives one episode from start to result and chains episodes together. play_episode may first
 * cache a ghost replay, then calls run_episode until the player leaves. A restart replays the same
 * episode, and a finish moves to the next one. run_episode is begin_episode followed by
 * loop_iteration until a nonzero code comes back; the headless runner calls these two directly.
 * Each iteration runs its steps in a fixed order and then waits per loop_period_ms. At Ludicrous
 * speed, iterations alternate between waiting and drawing, and doing neither.
 */
#include "play/play_loop.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/screen_loop.h"
#include "frame/settings.h"
#include "play/end_sequence.h"
#include "play/loop_keys.h"
#include "play/loop_steps.h"
#include "play/rewind.h"
#include "play/seams.h"
#include "sim/dialog.h"
#include "sim/level_types.h"
#include "sim/world_update.h"
#include "view/game_view.h"
#include "view/hud.h"
#include "view/view_state.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"
#include "world/snapshot.h"
#include "world/ticks.h"

void apply_speed_setting() {
    int s = settings.default_speed;
    // Setting 1 gives normal speed, 2 gives Ludicrous, and any other value gives precision. The
    // phase restarts at 1, so Ludicrous begins with a waiting iteration.
    session.game_speed = s == 1 ? SPEED_NORMAL : s == 2 ? SPEED_LUDICROUS : SPEED_PRECISION;
    session.ludicrous_phase = 1;
}

static void load_episode_room() {
    // Inline level text takes precedence over a level file, which takes precedence over the build
    // directory's archive.
    if (!episode_source.level_text.empty()) {
        load_level_text(episode_source.level_text.data(), episode_source.level_text.size(), build_level_line);
    } else if (!episode_source.level_file.empty()) {
        load_level_file(episode_source.level_file.c_str(), build_level_line);
    } else {
        load_level(episode_source.data_dir, build_level_line);
    }
}

void reset_episode() {
    // The session (the episode, the pace the player chose, a cached ghost)
    // outlives the attempt; everything else starts over.
    free_snapshots();
    free_checkpoint();
    reset_world();
    reset_play_state(); // the events with their tracks
    reset_dialog_attempt();
    reset_view_state();
    reset_end_sequence();

    view.wipe.direction = -1;
    start_wipe(-1);
    apply_episode_environment();
    if (music_available()) {
        preload_music(play.music_track);
    }
}

int begin_episode(const char *replay_file, int mode, bool ticks) {
    // Only a ghost race (mode 2) keeps the cached ghost; every other start drops it.
    if (mode != 2) {
        clear_ghost();
    }
    reset_episode();
    play.ticks_mode = ticks;
    play.ghost_shown = mode == 2;
    take_best_record();
    load_episode_room();
    // This first snapshot, taken right after the room loads, is the earliest frame rewind_to can
    // reach.
    take_snapshot();
    loop.mode = mode;
    loop.state = LOOP_OPENING;
    loop.result = 0;
    loop.arrival_frame = -1;
    play.travel_target = 0;
    // Mode 1 caches the replay and returns at once. Otherwise viewing starts at frame 10 with the
    // Ticks flag the replay recorded.
    if (replay_file) {
        play.ticks_mode = false;
        if (!load_replay_file(replay_file)) {
            return EPISODE_LEAVE;
        }
        enter_replay_view();
        play.external_replay = true;
        world.present_robot = nullptr;
        if (mode == 1) {
            return cache_ghost();
        }
        rewind_to(10);
        world.selected_robot = nullptr;
        select_next_robot();
        start_curtain(-1);
        loop.state = LOOP_REPLAY_VIEW;
        play.ticks_mode = replay_took_ticks();
    }
    play.sounds_enabled = true;
    play.gauge_cues = session.current_episode >= 7;
    if (session.current_episode == 11) {
        start_time_caption(-1); // "2 HOURS LATER"
    } else if (session.current_episode == 21) {
        start_time_caption(-3);
    }
    if (play.ticks_mode) {
        hud.ticks_slide = 0;
    }
    cue(SND_STINGER, 1500, 1.0f);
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
    session.current_episode = episode;
    forget_dialog_history();
    apply_speed_setting();
    if (episode == ENDING_ONLY_EPISODE) {
        run_ending();
        return session.current_episode;
    }
    int mode = 0;
    // Only a finished cache makes the following attempts race the ghost.
    if (ghost_replay && run_episode(ghost_replay, 1, false) == EPISODE_FINISHED) {
        mode = 2;
        // Racing a Ticks run's ghost is a Ticks run.
        ticks = replay_took_ticks();
    }
    while (true) {
        stop_effects(SOUND_COUNT);
        stop_music();
        int r = run_episode(nullptr, mode, ticks);
        if (r == EPISODE_LEAVE) {
            break;
        }
        // A restart keeps the mode, so a ghost race stays a race.
        if (r == EPISODE_RESTART) {
            continue;
        }
        apply_speed_setting();
        // A Ticks run ends after one finished episode. Otherwise the chain advances, except that
        // episode 30 plays the ending and anything above 29 stops.
        if (ticks) {
            break;
        }
        if (session.current_episode == 30) {
            forget_dialog_history();
            run_ending();
            break;
        }
        if (session.current_episode > 29) {
            break;
        }
        session.current_episode++;
        // A new episode is never raced against the previous episode's ghost.
        mode = 0;
    }
    return session.current_episode;
}

int loop_period_ms() {
    bool playing = loop.state == LOOP_PLAYING;
    // A lost robot is watched at 25 frames a second even at Ludicrous.
    if (playing && !play.dead && session.game_speed == SPEED_LUDICROUS && session.ludicrous_phase == 2) {
        return 0;
    }
    // Normal speed waits 30 ms while playing; every other case waits 40 ms.
    return playing && session.game_speed == SPEED_NORMAL ? 30 : 40;
}

static void pace() {
    int period = loop_period_ms();
    // A non-waiting iteration returns Ludicrous to phase 1, and a waiting one flips the phase, so
    // Ludicrous play alternates between wait-and-draw and neither.
    if (period == 0) {
        session.ludicrous_phase = 1;
        return;
    }
    wait_for_tick(period);
    loop.ticks_waited++;
    loop.waited_ms += period;
    if (session.game_speed == SPEED_LUDICROUS) {
        session.ludicrous_phase = session.ludicrous_phase == 1 ? 2 : 1;
    }
}

static bool frame_is_drawn() {
    return !(loop.state == LOOP_PLAYING && session.game_speed == SPEED_LUDICROUS && session.ludicrous_phase == 2 &&
             !play.dead);
}

static void take_regular_snapshot() {
    // Runs every 200th frame of normal play, outside hyper-time.
    if (play.frame_counter % 200 != 0 || world.hyper_robot || loop.state != LOOP_PLAYING) {
        return;
    }
    // Hyper-time of the present robot holds the frame: one copy a frame.
    if (last_snapshot_frame() == play.frame_counter) {
        return;
    }
    take_snapshot();
}

// Order matters: the world steps before dialog and HUD work, the end sequence advances only on
// drawn frames, and handle_state reads this iteration's keys before remember_keys is called.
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
    // Departure waits until no hyper-time runs, and never starts while the curtain closes toward a
    // checkpoint load.
    if (play.travel_target > 0 && !world.hyper_robot && loop.state != LOOP_TO_CHECKPOINT) {
        travel_back();
    }
    handle_state();
    step_replay();
    keep_music_playing(play.music_volume);
    if (display.switch_out_count > 0) {
        recover_display_switch();
    }
    remember_keys();
    pace();
    // A result is returned only after the whole iteration, pacing included, with sounds muted.
    if (loop.result) {
        play.sounds_enabled = false;
        return loop.result;
    }
    return 0;
}
