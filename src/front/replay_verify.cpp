#include "front/replay_verify.h"

#include "front/replay_store.h"
#include "play/game.h"
#include "play/loop_state.h"
#include "play/play_loop.h"
#include "sim/exit_door.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/snapshot.h"

#include <cstdio>
#include <vector>

namespace {

// When an instance was the present one, read from its own track.
struct InstanceSpan {
    int instance = 0;
    int first = 0; // first frame it was on the clock
    int last = 0;  // last frame it was on the clock
    bool won = false;
    int exit_frame = 0; // the winner: the frame it reached the exit
};

// The departure marker ends every instance's track: with the hyper-end bit
// when it travelled back (it was on the clock up to the frame before the
// marker), without it when it left through the exit (the clock stopped
// with the frame it reached the exit, one before that).
std::vector<InstanceSpan> instance_spans(const ScheduledEvent *events) {
    std::vector<InstanceSpan> spans;
    for (const ScheduledEvent *ev = events; ev; ev = ev->next) {
        if (ev->type != EVENT_ARRIVAL || !ev->track) {
            continue;
        }
        const TrackRecord *tail = ev->track;
        while (tail->next) {
            tail = tail->next;
        }
        if (!(tail->controls & MARK_DEPARTURE)) {
            continue; // never left: it was not part of the play that won
        }
        InstanceSpan s;
        s.instance = ev->instance;
        s.first = ev->frame < 1 ? 1 : ev->frame;
        s.won = !(tail->controls & MARK_HYPER_END);
        s.exit_frame = tail->frame - 1;
        s.last = s.won ? tail->frame - 2 : tail->frame - 1;
        spans.push_back(s);
    }
    return spans;
}

bool on_clock(const std::vector<InstanceSpan> &spans, int instance, int frame) {
    for (const InstanceSpan &s : spans) {
        if (s.instance == instance && frame >= s.first && frame <= s.last) {
            return true;
        }
    }
    return false;
}

int clock_frames(const std::vector<InstanceSpan> &spans) {
    int total = 0;
    for (const InstanceSpan &s : spans) {
        total += s.last >= s.first ? s.last - s.first + 1 : 0;
    }
    return total;
}

Entity *find_instance(int instance) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && e->param4 == instance) {
            return e;
        }
    }
    return nullptr;
}

bool any_robot() {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return true;
        }
    }
    return false;
}

bool exit_just_used() {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_EXIT_DOOR && (e->state == EXIT_DEPARTED || e->state == EXIT_HOLDING)) {
            return true;
        }
    }
    return false;
}

int last_timeline_frame() {
    int last = 0;
    for (const ScheduledEvent *ev = play.event_list; ev; ev = ev->next) {
        last = ev->frame > last ? ev->frame : last;
        for (const TrackRecord *t = ev->track; t; t = t->next) {
            last = t->frame > last ? t->frame : last;
        }
    }
    return last;
}

// The room built again from the level archive, the replay's events in it,
// and nothing the trailer claims kept: the play has to make it again.
bool build_replay_room(const ReplayVerdict &v, const std::string &data_dir) {
    reset_game_state();
    build_game_tables();
    wire_game();
    episode_source = EpisodeSource();
    episode_source.data_dir = data_dir;
    session.current_episode = v.claimed.episode;
    begin_episode(nullptr, 0, v.claimed_ticks > 0);
    if (!load_replay_for_playback(v.file.c_str())) {
        return false;
    }
    play.episode_time = 0;
    play.final_time = 0;
    play.paradox_count = -1;
    play.milp_rescued = false;
    // Every instance is a past one; no dialog starts (it would push events
    // the file already holds); Ticks are picked up as in the play.
    world.present_robot = nullptr;
    world.replay_view = false;
    play.play_over = true;
    play.skip_hyper_time = true;
    play.sounds_enabled = false;
    restore_snapshot_before(0);
    return true;
}

void simulate(ReplayVerdict *v) {
    std::vector<InstanceSpan> spans = instance_spans(play.event_list);
    const InstanceSpan *winner = nullptr;
    for (const InstanceSpan &s : spans) {
        winner = s.won ? &s : winner;
    }
    int hyper_ticks = 0;
    int bound = last_timeline_frame() + 250;
    long hyper_steps = 0;
    while (any_robot() && play.frame_counter <= bound && hyper_steps < HYPER_RUN_THROUGH_LIMIT) {
        int frame = play.frame_counter;
        int hyper = world.hyper_robot ? world.hyper_robot->param4 : 0;
        const Entity *winner_robot = winner ? find_instance(winner->instance) : nullptr;
        bool winner_here = winner_robot != nullptr;
        // A lift that opens the roof carries the winner out over the room.
        bool winner_over_room = winner_robot && winner_robot->y < play.room_top;
        update_world(0, 0, -1, false);
        v->steps++;
        if (play.frame_counter == frame) {
            hyper_steps++;
            hyper_ticks += on_clock(spans, hyper, frame) ? 1 : 0;
        }
        if (winner_here && !find_instance(winner->instance) && (exit_just_used() || winner_over_room) &&
            play.frame_counter == winner->exit_frame) {
            v->exit_reached = true;
        }
    }
    v->episode_time = clock_frames(spans) + hyper_ticks;
    int paradoxes = 0;
    for (int n = 1; n <= MAX_INSTANCE; n++) {
        bool winner_left = v->exit_reached && n == winner->instance;
        paradoxes += play.paradox_flags[n] && !winner_left ? 1 : 0;
    }
    v->paradoxes = session.current_episode == 30 ? 0 : paradoxes;
    v->milp_rescued = play.milp_rescued;
    v->ticks = play.ticks_mode ? play.ticks_collected : 0;
}

void append_escaped(std::string *out, const std::string &text) {
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out->push_back('\\');
            out->push_back((char)c);
        } else if (c < 0x20) {
            char esc[8];
            snprintf(esc, sizeof esc, "\\u%04x", c);
            out->append(esc);
        } else {
            out->push_back((char)c);
        }
    }
}

} // namespace

ReplayVerdict verify_replay(const std::string &path, const std::string &data_dir) {
    ReplayVerdict v;
    v.file = path;
    Replay replay;
    v.readable = read_replay_file(path.c_str(), &replay, &v.why);
    if (!v.readable) {
        return v;
    }
    v.claimed = replay.trailer;
    v.claimed_ticks = replay.ticks_collected;
    replay.clear();
    if (!build_replay_room(v, data_dir)) {
        v.why = "cannot be played in its room";
        return v;
    }
    simulate(&v);
    v.verified = v.exit_reached && v.episode_time == v.claimed.episode_time &&
                 v.paradoxes == v.claimed.paradox_count && v.milp_rescued == (v.claimed.milp_rescued != 0) &&
                 v.ticks == v.claimed_ticks;
    return v;
}

std::string verdict_json(const ReplayVerdict &v) {
    std::string out = "{\"file\":\"";
    append_escaped(&out, v.file);
    out += "\"";
    char buf[512];
    if (!v.readable || !v.why.empty()) {
        out += ",\"error\":\"";
        append_escaped(&out, v.why);
        out += "\"";
    }
    if (v.readable) {
        const ReplayTrailer &c = v.claimed;
        snprintf(buf, sizeof buf,
                 ",\"episode\":%d,\"claimed\":{\"episode_time\":%d,\"paradoxes\":%d,\"milp\":%s,\"ticks\":%d,"
                 "\"identity\":%u},\"reproduced\":{\"exit\":%s,\"episode_time\":%d,\"paradoxes\":%d,\"milp\":%s,"
                 "\"ticks\":%d,\"steps\":%ld}",
                 c.episode, c.episode_time, c.paradox_count, c.milp_rescued ? "true" : "false", v.claimed_ticks,
                 c.identity, v.exit_reached ? "true" : "false", v.episode_time, v.paradoxes,
                 v.milp_rescued ? "true" : "false", v.ticks, v.steps);
        out += buf;
    }
    out += v.verified ? ",\"verified\":true}" : ",\"verified\":false}";
    return out;
}
