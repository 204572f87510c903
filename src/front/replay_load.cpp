#include "front/replay_store.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <cstring>

// The robot the room starts with, in the frame-0 snapshot every replay
// starts from.
static Entity *first_snapshot_robot() {
    Snapshot *s = snapshots.head;
    for (Entity *e = s ? s->entities : nullptr; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return e;
        }
    }
    return nullptr;
}

static int highest_instance(const ScheduledEvent *events) {
    int highest = 0;
    for (const ScheduledEvent *ev = events; ev; ev = ev->next) {
        if (ev->type == EVENT_ARRIVAL && ev->instance > highest) {
            highest = ev->instance;
        }
    }
    return highest;
}

bool load_replay_for_playback(const char *path) {
    Replay replay;
    if (!read_replay_file(path, &replay) || replay.trailer.episode != session.current_episode) {
        return false;
    }
    Entity *first = first_snapshot_robot();
    if (!first) {
        return false;
    }
    TrackRecord *first_track = replay.first_track;
    free_event_list(play.event_list);
    play.event_list = replay.take_events();
    // The room's robot (and its copy every rewind starts from) pointed into
    // the events just freed: it replays the first instance's track now.
    first->track_node = first_track;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            e->track_node = first_track;
        }
    }
    int highest = highest_instance(play.event_list);
    play.instance_count = highest > play.instance_count ? highest : play.instance_count;
    const ReplayTrailer &t = replay.trailer;
    play.episode_time = t.episode_time;
    play.final_time = t.episode_time;
    play.paradox_count = t.paradox_count;
    play.countdown_end = t.countdown_end;
    play.milp_rescued = t.milp_rescued != 0;
    // The Ticks it took are rung in the view; the simulation collects
    // nothing while a replay is watched.
    memcpy(session.replay_tick_flags, replay.tick_flags, sizeof session.replay_tick_flags);
    return true;
}
