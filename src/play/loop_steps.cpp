/*
 * Runs the steps loop_iteration calls each iteration, all working on the global loop, play, world,
 * hud and session state. The world step repeats silently while a past instance's hyper-time must
 * pass, and every update receives the pending arrival that travel_back sets until that arrival's
 * frame comes. A finished curtain either starts play, sets a result that ends the episode, or
 * moves to a load state. count_paradoxes and cache_ghost run the world with no present robot until
 * the timeline is played out.
 */
#include "play/loop_steps.h"

#include "frame/asset_ids.h"
#include "frame/fatal.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/sound.h"
#include "play/checkpoint.h"
#include "play/loop_keys.h"
#include "play/loop_state.h"
#include "play/rewind.h"
#include "play/seams.h"
#include "sim/time_travel.h"
#include "sim/track.h"
#include "sim/world_update.h"
#include "view/game_view.h"
#include "view/hud.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"
#include "world/ticks.h"

// Returns the last node's frame, or -1 with no snapshots; callers compare it with the frame
// counter so that one frame is never snapshotted twice.
int last_snapshot_frame() {
    int frame = -1;
    for (Snapshot *s = snapshots.head; s; s = s->next) {
        frame = s->frame;
    }
    return frame;
}

// Whether a past instance's hyper-time must pass within this iteration.
static bool hyper_time_runs_through() {
    if (!world.hyper_robot || world.hyper_robot == world.present_robot) {
        return false;
    }
    // In replay viewing, hyper-time is shown frame by frame unless skip_hyper_time is set.
    return !(world.replay_view && !play.skip_hyper_time);
}

void step_world_for_loop() {
    // A paused replay, or a curtain closing toward a checkpoint load, freezes the world.
    if (play.replay_paused || loop.state == LOOP_TO_CHECKPOINT) {
        return;
    }
    loop.world_steps++;
    // Repeats only while hyper-time runs through, capped by the limit. The checkpoint is saved
    // once, after the first update that reaches it, and only the first update of a run-through is
    // heard.
    for (long steps = 0; steps < HYPER_RUN_THROUGH_LIMIT; steps++) {
        update_world(loop.arrival_x, loop.arrival_y, loop.arrival_frame, false);
        if (!checkpoint_saved() && play.checkpoint_reached) {
            save_checkpoint();
        }
        if (!hyper_time_runs_through()) {
            break;
        }
        play.sounds_enabled = false;
    }
    play.sounds_enabled = true;
}

void after_world_step() {
    if (play.ticks_mode) {
        animate_ticks();
    }
    // Once its frame comes, the arrival is cleared, so later updates receive frame -1.
    if (loop.arrival_frame > 0 && play.frame_counter >= loop.arrival_frame) {
        loop.arrival_frame = -1;
    }
    if (world.present_robot) {
        play.episode_time++;
    }
    update_camera();
    // Starting from travel_back's 10, the warp factor is divided by 1.3 per iteration while the
    // arrival is pending; it falls below 0.1 and snaps to 0 after 18 divisions.
    if (loop.arrival_frame > 0 && play.warp_factor > 0.0f) {
        play.warp_factor /= 1.3f;
        if (play.warp_factor < 0.1f) {
            play.warp_factor = 0.0f;
        }
    }
}

void run_music_cue() {
    // music_cue counts iterations from 1 and stops past 300, and 0 means no cue. It does not
    // advance during an end sequence or in replay viewing.
    if (play.music_cue < 1 || play.music_cue > 300 || play.end_counter != 0 || world.replay_view) {
        return;
    }
    int ep = session.current_episode;
    if (play.music_cue == 100 && !play.dead) {
        cue(SND_STINGER, 800, 1.0f);
    }
    if (play.music_cue == 250 && !play.dead) {
        if (ep != 18 && ep != 21 && ep != 29) {
            loop_play_music(play.music_track, play.music_volume);
        }
        if (ep == 1) {
            hud.hint = 1;
        }
    }
    play.music_cue++;
}

void slide_hud() {
    int &t = hud.ticks_slide;
    // Moves a tenth of the remaining distance to 100 each iteration, truncated: 0, 10, 19, 27.
    if (play.ticks_mode && t >= 0 && t <= 99) {
        t = (int)(t + (100 - t) * 0.1);
    }
    int &h = hud.clock_slide;
    // Once started at 1, the clock slide goes 1, 11, ..., 91, then caps at 100.
    if (h >= 1 && h <= 99 && !play.dead && play.end_counter == 0 && !hud.hidden) {
        h = h + 10 > 100 ? 100 : h + 10;
    }
}

void announce_countdown() {
    if (!play.gauge_cues || play.countdown_end <= 0 || play.end_counter != 0 || play.dead || world.replay_view) {
        return;
    }
    // A cue sounds only on the iteration whose remaining frame count equals its case exactly.
    switch (play.countdown_end - play.frame_counter) {
    case 3040:
    case 1540:
    case 790:
    case 15:
        cue(SND_WARNING_BEEP, 1500, 1.0f);
        break;
    case 3024:
        cue(SND_TWO_MINUTES_LEFT, 1000, 1.0f);
        break;
    case 1524:
        cue(SND_ONE_MINUTE_LEFT, 1000, 1.0f);
        break;
    case 774:
        cue(SND_THIRTY_SECONDS_LEFT, 1000, 1.0f);
        break;
    case 0:
        cue(SND_T_MINUS_0, 1000, 1.0f);
        break;
    default:
        break;
    }
}

static void curtain_opened() {
    int ep = session.current_episode;
    if (loop.state == LOOP_OPENING) {
        loop.state = LOOP_PLAYING;
    }
    // Slides start only on a fresh attempt: never after a checkpoint load or while viewing a
    // replay.
    bool fresh = !world.replay_view && !play.checkpoint_reached;
    if (fresh && ep >= 5 && ep != 11 && ep != 36) {
        hud.clock_slide = 1;
    }
    if (fresh && ep >= 7 && ep != 11 && ep != 36) {
        hud.gauge_slide = GAUGE_SLIDE_START;
    }
    if (play.external_replay) {
        loop_play_music(MUSIC_RESULTS, 255);
    }
}

static void curtain_closed() {
    // Leaving, restarting and finishing end the episode through loop.result, which loop_iteration
    // returns at its end; the other cases change state behind the closed curtain.
    switch (loop.state) {
    case LOOP_EXITING:
        loop.result = EPISODE_LEAVE;
        break;
    case LOOP_OPENING:
        loop.result = EPISODE_RESTART;
        break;
    case LOOP_NEXT_EPISODE:
        loop.result = EPISODE_FINISHED;
        break;
    case LOOP_TO_CHECKPOINT:
        loop.state = LOOP_LOAD_CHECKPOINT;
        break;
    case LOOP_TO_REPLAY:
        loop.state = LOOP_REPLAY_START;
        break;
    default:
        break;
    }
}

void move_curtain() {
    switch (advance_wipe()) {
    case -1:
        curtain_opened();
        break;
    case 1:
        curtain_closed();
        break;
    default:
        break;
    }
}

static bool robot_left() {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return true;
        }
    }
    return false;
}

// The last frame anything of the timeline happens on: the count and the
// ghost caching never run further than this plus 250.
static int timeline_end() {
    // Takes the latest of the current frame, each event's frame and each of its track records,
    // then adds 250: frame 400 with a track record at 900 gives 1150.
    int last = play.frame_counter;
    for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        last = ev->frame > last ? ev->frame : last;
        for (const TrackRecord *t = ev->track; t; t = t->next) {
            last = t->frame > last ? t->frame : last;
        }
    }
    return last + 250;
}

// Runs the world on silently until every past instance has played its
// track out; the number of instances whose last end was not their own pad
// is the episode's paradox count.
void count_paradoxes() {
    // The world is rewound to f afterwards, so the run-on only feeds the count and the records.
    int f = play.frame_counter + 1;
    bool sounds = play.sounds_enabled;
    bool skip = play.skip_hyper_time;
    play.sounds_enabled = false;
    play.skip_hyper_time = true;
    world.present_robot = nullptr;
    world.selected_robot = nullptr;
    if (session.current_episode != 30) {
        if (world.replay_view) {
            int bound = timeline_end();
            long hyper_steps = 0;
            // Ends when no robot is left, when the timeline end is passed, or after the limit of
            // updates that left the frame counter standing.
            while (robot_left() && play.frame_counter <= bound && hyper_steps < HYPER_RUN_THROUGH_LIMIT) {
                int before = play.frame_counter;
                update_world(0, 0, -1, false);
                hyper_steps += play.frame_counter == before ? 1 : 0;
            }
            world.replay_view = false;
        }
        play.paradox_count = count_set_paradox_flags();
    } else {
        play.paradox_count = 0;
        world.replay_view = false;
    }
    // Zeroed so that step_replay's 999 trigger does not call this again.
    play.replay_extra_steps = 0;
    update_records();
    if (play.frame_counter > f && session.current_episode != 30) {
        rewind_to(f);
    }
    play.sounds_enabled = sounds;
    play.skip_hyper_time = skip;
}

static void snapshot_while_viewing() {
    if (play.frame_counter % 25 == 0 && !world.hyper_robot && last_snapshot_frame() < play.frame_counter) {
        take_snapshot();
    }
}

void step_replay() {
    if (!world.replay_view) {
        return;
    }
    if (play.replay_extra_steps >= 999) {
        count_paradoxes();
        return;
    }
    if (play.replay_paused) {
        return;
    }
    snapshot_while_viewing();
    // The extra steps run inside this iteration, so viewing can move faster than one frame per
    // iteration.
    for (int i = 0; i < play.replay_extra_steps; i++) {
        update_world(0, 0, -1, false);
        update_camera();
        snapshot_while_viewing();
    }
}

// A replay cached as a ghost: from frame 1 every robot is followed in turn
// while the world records their pictures.
int cache_ghost() {
    // Only this caller passes true to update_world. Each update follows the next robot; running
    // out of robots before the timeline end gives EPISODE_FINISHED, and passing the end gives
    // EPISODE_LEAVE.
    rewind_to(1);
    world.selected_robot = nullptr;
    int bound = timeline_end();
    while (select_next_robot() && play.frame_counter <= bound) {
        update_world(0, 0, -1, true);
    }
    return play.frame_counter <= bound ? EPISODE_FINISHED : EPISODE_LEAVE;
}

void travel_back() {
    Entity *r = world.present_robot;
    if (!r) {
        fatal("Fatal error 1212");
    }
    // The traveller comes back exactly where it left.
    int x = r->x;
    int y = r->y;
    // Its track ends here: as a past instance it leaves through the pad
    // before this marker, or dissolves on it when something stopped it.
    append_track(r, play.frame_counter + 1, 0, MARK_DEPARTURE | MARK_HYPER_END);
    end_hyper_time(-1);
    world.present_robot = nullptr;
    stop_effects(SND_TIME_WARP); // the warp keeps sounding through the jump
    int target = play.travel_target;
    // The arrival delay is counted in: leaving at frame 2000 for target 1000 with a delay of 25
    // gives (2000 - 1000 + 25) / 25 = 41 seconds.
    play.travel_seconds = (play.frame_counter - target + ARRIVAL_DELAY) / 25;
    start_travel_notice();
    // The rewind removes the warping robot with every other persistent
    // entity; its arrival event brings it back as a past instance.
    play.sounds_enabled = false;
    rewind_to(target - ARRIVAL_DELAY);
    play.sounds_enabled = true;
    play.warp_factor = 10.0f;
    loop.arrival_x = x;
    loop.arrival_y = y;
    loop.arrival_frame = target;
    // Cleared so that loop_iteration does not call travel_back again.
    play.travel_target = 0;
}
