// The soak: every shipped room, from the level archive the game ships,
// driven through the real play loop by seeded random tapes (walking,
// flying, the action key at random moments, restarts, checkpoint loads,
// pauses, speed changes, dialogs skipped). After every tick the world must
// hold together; at random moments a rewind to an earlier frame and back
// must give the world the straight run had.
//
// CI runs a short soak; the long one is
//   SKELVANE_SOAK_TICKS=10000 build/tests/skelvane_tests --gtest_filter='Soak*'
#include "frame/startup.h"
#include "play/loop_state.h"
#include "play/rewind.h"
#include "play/run.h"
#include "sim_fixture.h"
#include "world/snapshot.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

constexpr long SHORT_SOAK_TICKS = 600;
constexpr int ROOM_COUNT = 36;
// One rewind check in about this many ticks of play.
constexpr int REWIND_CHECK_ODDS = 150;

long soak_ticks() {
    const char *v = getenv("SKELVANE_SOAK_TICKS");
    return v && atol(v) > 0 ? atol(v) : SHORT_SOAK_TICKS;
}

// The test's own generator, apart from the game's two.
struct SoakRandom {
    uint32_t state;
    uint32_t below(uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return n ? (state >> 8) % n : 0;
    }
    bool chance(uint32_t per_thousand) { return below(1000) < per_thousand; }
};

// Mostly walking and flying, with the rarer keys of play at random moments.
// A pause is left again after a few ticks.
void append_random(SoakRandom *r, long ticks, Tape *tape) {
    static const int RARE[] = {KEY_R, KEY_U, KEY_P, KEY_F};
    for (long covered = 0; covered < ticks;) {
        if (r->chance(60)) {
            // One tick each: a press acts once.
            int key = RARE[r->below(4)];
            tape->segments.push_back({1, {key}});
            covered++;
            if (key == KEY_P) {
                int paused = 1 + (int)r->below(20);
                tape->segments.push_back({paused, {}});
                tape->segments.push_back({1, {key}});
                covered += paused + 1;
            }
            continue;
        }
        TapeSegment s;
        s.count = 1 + (int)r->below(30);
        if (r->chance(550)) {
            s.keys.push_back(r->chance(600) ? KEY_RIGHT : KEY_LEFT);
        }
        if (r->chance(350)) {
            s.keys.push_back(KEY_UP);
        }
        if (r->chance(80)) {
            s.keys.push_back(KEY_DOWN);
        }
        if (r->chance(40)) {
            s.keys.push_back(r->chance(500) ? KEY_ENTER : KEY_SPACE);
        }
        tape->segments.push_back(s);
        covered += s.count;
    }
}

// Where a room has a proof tape, a random stretch of it comes first, so
// that the soak also reaches timepads, past selves and later parts of the
// room; random play follows.
Tape random_tape(int episode, SoakRandom *r, long ticks, long *proof_ticks) {
    Tape tape;
    std::string error;
    Tape proof;
    std::string path = std::string(SKELVANE_SOURCE_DIR) + "/levels/solutions/L" + std::to_string(episode) + ".tape";
    if (load_tape_file(path.c_str(), &proof, &error) && !proof.segments.empty()) {
        size_t keep = r->below((uint32_t)proof.segments.size());
        tape.segments.assign(proof.segments.begin(), proof.segments.begin() + (long)keep);
    }
    *proof_ticks = tape_length(tape);
    append_random(r, ticks, &tape);
    return tape;
}

struct SoakFigures {
    long ticks = 0;
    long rewinds_checked = 0;
    long frames_compared = 0; // frames re-run after a rewind and found the same
    long runs = 0;
    int most_entities = 0;
    int most_instances = 0;
};

// What is wrong with the world list and the references into it, or "".
std::string world_fault() {
    std::set<const Entity *> live;
    const Entity *last_of_layer[MAX_DRAW_LAYER + 1] = {};
    const Entity *prev = nullptr;
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->prev != prev) {
            return "a broken back link";
        }
        if (prev && draw_layer(prev->kind) > draw_layer(e->kind)) {
            return std::string("a ") + kind_name(e->kind) + " out of draw-layer order";
        }
        if (e->kind == KIND_ROBOT && (e->param4 < 1 || e->param4 > MAX_INSTANCE)) {
            return "a robot of instance " + std::to_string(e->param4);
        }
        live.insert(e);
        last_of_layer[draw_layer(e->kind)] = e;
        prev = e;
    }
    for (int l = 0; l <= MAX_DRAW_LAYER; l++) {
        if (world.layer_last[l] != last_of_layer[l]) {
            return "the newest of layer " + std::to_string(l) + " is not the last of it";
        }
    }
    for (const Entity *ref : {world.present_robot, world.selected_robot, world.hyper_robot}) {
        if (ref && !live.count(ref)) {
            return "a robot reference into a freed entity";
        }
    }
    return "";
}

// FNV-1a over what the persistent entities hold.
uint64_t fingerprint() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int32_t v) { h = (h ^ (uint32_t)v) * 1099511628211ull; };
    for (const Entity *e = world.head; e; e = e->next) {
        if (!is_persistent_kind(e->kind)) {
            continue;
        }
        for (int32_t v : {e->kind, e->x, e->y, e->state, e->signal, e->anim, e->anim_tick, e->param1, e->param2,
                          e->param3, e->param4, e->link, e->counter1, e->counter2, e->counter3, e->fade}) {
            mix(v);
        }
    }
    return h;
}

bool can_check_rewind(const std::map<int, uint64_t> &straight) {
    return loop.state == LOOP_PLAYING && world.present_robot && !play.dead && play.end_counter == 0 &&
           !world.hyper_robot && play.travel_target == 0 && snapshots.head && straight.size() > 2 &&
           snapshots.head->frame <= straight.begin()->first;
}

// Back to a random frame of the straight run, then forward frame by frame:
// every frame the straight run was seen at must come out the same. The
// present self runs its own recorded track on the way, as every past self
// does; a past self whose track has run out dissolves, so the check stops
// at the present self's last record, and the run starts afresh after it.
std::string rewind_difference(const std::map<int, uint64_t> &straight, SoakRandom *r, long *compared) {
    const TrackRecord *last = world.present_robot->track_node;
    int end = std::min(play.frame_counter, last ? last->frame : 0);
    auto from = straight.begin();
    std::advance(from, r->below((uint32_t)straight.size() - 2));
    play.sounds_enabled = false;
    rewind_to(from->first);
    while (play.frame_counter < end) {
        auto seen = straight.find(play.frame_counter);
        *compared += seen != straight.end();
        if (seen != straight.end() && seen->second != fingerprint()) {
            return "rewound to frame " + std::to_string(from->first) + ", frame " +
                   std::to_string(play.frame_counter) + " differs";
        }
        update_world(0, 0, -1, false);
    }
    return "";
}

// Plays the room for `ticks` ticks of its tape; the room starts again when
// the play loop leaves it or after a rewind check.
void soak_room(int episode, long ticks, SoakFigures *fig) {
    SoakRandom r{(uint32_t)episode * 7919u};
    RunOptions opt;
    opt.episode = episode;
    opt.data_dir = SKELVANE_BUILD_DIR;
    opt.play_on = true;
    long proof_ticks = 0;
    opt.tape = random_tape(episode, &r, ticks, &proof_ticks);
    opt.ticks = ticks;
    HeadlessRun run;
    std::map<int, uint64_t> straight; // frame -> world since the last rewind
    bool fresh = true;
    while (run.tick < ticks) {
        if (fresh || headless_run_over(opt, run)) {
            long at = run.tick;
            start_headless_run(opt, &run);
            run.tick = at;
            straight.clear();
            fresh = false;
            fig->runs++;
        }
        int frame = play.frame_counter;
        step_headless_run(opt, &run);
        std::string fault = world_fault();
        ASSERT_EQ(fault, "") << "L" << episode << " at tick " << run.tick << ", frame " << play.frame_counter;
        if (play.frame_counter < frame) {
            straight.clear(); // a rewind of play's own: a new history
        }
        straight[play.frame_counter] = fingerprint();
        int entities = 0;
        for (const Entity *e = world.head; e; e = e->next) {
            entities++;
        }
        fig->most_entities = std::max(fig->most_entities, entities);
        fig->most_instances = std::max(fig->most_instances, play.instance_count);
        // A check starts the room afresh: none while the proof tape plays.
        if (run.tick > proof_ticks && r.below(REWIND_CHECK_ODDS) == 0 && can_check_rewind(straight)) {
            ASSERT_EQ(rewind_difference(straight, &r, &fig->frames_compared), "")
                << "L" << episode << " at tick " << run.tick;
            fig->rewinds_checked++;
            fresh = true;
        }
    }
    fig->ticks += run.tick;
}

class Soak : public SimTest {};

TEST_F(Soak, EveryRoomHoldsTogetherUnderRandomPlay) {
    init_headless_library();
    long ticks = soak_ticks();
    SoakFigures fig;
    for (int episode = 1; episode <= ROOM_COUNT; episode++) {
        soak_room(episode, ticks, &fig);
        if (HasFatalFailure()) {
            return;
        }
    }
    printf("soak: %d rooms, %ld ticks, %ld runs, %ld rewinds checked over %ld frames, at most %d entities and %d "
           "instances\n",
           ROOM_COUNT, fig.ticks, fig.runs, fig.rewinds_checked, fig.frames_compared, fig.most_entities,
           fig.most_instances);
    EXPECT_EQ(fig.ticks, ticks * ROOM_COUNT);
}

} // namespace
