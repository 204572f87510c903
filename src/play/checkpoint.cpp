#include "play/checkpoint.h"

#include "frame/asset_ids.h"
#include "frame/fatal.h"
#include "frame/music.h"
#include "play/loop_state.h"
#include "sim/dialog.h"
#include "view/hud.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <cstring>

// The counting phase of an end sequence being watched plays no chimes.
static bool counting_in_viewer() {
    return world.replay_view && play.end_counter >= 51 && play.end_counter <= 69;
}

void save_checkpoint() {
    // The zone saw the present robot, but an arrival on its pad may have
    // taken it in the same step: a checkpoint without the player's robot
    // could never be loaded, so it is not saved and the zone may fire again.
    if (!world.present_robot) {
        play.checkpoint_reached = false;
        return;
    }
    clear_snapshot_checkpoint_flags();
    for (ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        ev->checkpoint_flag = 0;
    }
    checkpoint.frame = play.frame_counter;
    checkpoint.robot_number = world.present_robot->param4;
    memcpy(checkpoint.paradox_flags, play.paradox_flags, sizeof checkpoint.paradox_flags);
    checkpoint.arrivals_left = play.arrivals_left;
    // Saved right after the world step, before the loop counts this frame
    // on the clock: keep the clock as it reads when the frame ends, or every
    // load would take one frame off the play's time.
    checkpoint.episode_time = play.episode_time + 1;
    checkpoint.countdown_end = play.countdown_end;
    save_dialog_checkpoint();
    checkpoint.music_position = music_playing() ? music_position() : 0;
    checkpoint.milp_rescued = play.milp_rescued;
    start_checkpoint_banner();
    if (play.sounds_enabled && !counting_in_viewer()) {
        play_direct(SND_SUCCESS_CHIME, DIRECT_K_PLAY, 700);
    }
    if (play.ticks_mode) {
        checkpoint.ticks_collected = play.ticks_collected;
        checkpoint.all_ticks_collected = play.all_ticks_collected;
        memcpy(checkpoint.all_ticks_copies, play.all_ticks_copies, sizeof checkpoint.all_ticks_copies);
        memcpy(checkpoint.tick_flags, play.tick_flags, sizeof checkpoint.tick_flags);
        checkpoint.ticks = play.ticks;
    }
    free_entity_copies(checkpoint.entities);
    checkpoint.entities = copy_persistent_entities();
}

// Events scheduled after the checkpoint belong to the future being undone.
static void drop_checkpoint_events() {
    ScheduledEvent **ref = &play.event_list;
    while (*ref) {
        ScheduledEvent *ev = *ref;
        if (ev->checkpoint_flag) {
            *ref = ev->next;
            free_track(ev->track);
            delete ev;
        } else {
            ref = &ev->next;
        }
    }
}

static void restore_play_values() {
    play.frame_counter = checkpoint.frame;
    memcpy(play.paradox_flags, checkpoint.paradox_flags, sizeof play.paradox_flags);
    play.dead = false;
    play.end_counter = 0;
    play.play_over = false;
    if (session.current_episode >= 5) {
        hud.clock_slide = 1;
    }
    if (session.current_episode >= 6) {
        hud.gauge_slide = GAUGE_SLIDE_START;
    }
    play.arrivals_left = checkpoint.arrivals_left;
    play.episode_time = checkpoint.episode_time;
    play.countdown_end = checkpoint.countdown_end;
    load_dialog_checkpoint();
    play.warp_factor = 0.0f;
    world.hyper_robot = nullptr;
    play.hyper_clock = -1;
    hud.burst_r = 0;
    play.travel_target = 0;
    hud.caption = 0;
}

// The present robot records anew from the checkpoint.
static void take_back_present_robot() {
    Entity *robot = nullptr;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && e->param4 == checkpoint.robot_number) {
            robot = e;
            break;
        }
    }
    if (!robot) {
        fatal("Fatal error 8843");
    }
    world.present_robot = robot;
    play.instance_count = checkpoint.robot_number;
    if (robot->track_node) {
        free_track(robot->track_node->next);
        robot->track_node->next = nullptr;
    }
}

static void restore_music() {
    if (music_playing()) {
        stop_music();
    }
    if (session.current_episode == 30) {
        return;
    }
    if (checkpoint.music_position > 0 || session.current_episode == 29) {
        loop_play_music(play.music_track, play.music_volume);
        if (music_playing()) {
            seek_music(checkpoint.music_position);
        }
    }
}

void load_checkpoint() {
    loop.arrival_frame = -1;
    world.present_robot = nullptr;
    play.sounds_enabled = false;
    play.input_mode = 0;
    play.milp_rescued = checkpoint.milp_rescued;
    destroy_persistent_entities();
    restore_entity_copies(checkpoint.entities);
    drop_checkpoint_snapshots();
    play.sounds_enabled = true;
    restore_play_values();
    drop_checkpoint_events();
    take_back_present_robot();
    if (play.ticks_mode) {
        play.ticks_collected = checkpoint.ticks_collected;
        play.all_ticks_collected = checkpoint.all_ticks_collected;
        memcpy(play.all_ticks_copies, checkpoint.all_ticks_copies, sizeof play.all_ticks_copies);
        memcpy(play.tick_flags, checkpoint.tick_flags, sizeof play.tick_flags);
        play.ticks = checkpoint.ticks;
    }
    restore_music();
    start_curtain(-1);
    loop.state = LOOP_PLAYING;
    if (play.sounds_enabled && !counting_in_viewer()) {
        play_direct(SND_CHECKPOINT_LOADED, DIRECT_K_PLAY, 1000);
    }
}
