#include "play/explore_tape.h"

#include "frame/platform.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <initializer_list>

// Weights of the moves, in percent of the draws (pad moves only where a
// room has a pad; their share goes to walking otherwise).
constexpr int WEIGHT_WALK = 30;
constexpr int WEIGHT_HOP = 15;
constexpr int WEIGHT_FLY = 20;
constexpr int WEIGHT_WAIT = 10;
constexpr int WEIGHT_PAD = 15;
constexpr int WEIGHT_EXIT = 10;

// Two moves in three head for the exit door; the others go either way.
constexpr int TOWARD_EXIT_IN_3 = 2;
// In front of the door, one move in two tries it.
constexpr int EXIT_TRY_IN_FRONT = 2;
// A full battery holds 60 frames of thrust: longer pulses only hover on
// empty.
constexpr int FLY_MIN = 5;
constexpr int FLY_MAX = 60;
constexpr int WALK_MIN = 10;
constexpr int WALK_MAX = 150;
constexpr int WAIT_MIN = 5;
constexpr int WAIT_MAX = 120;
// A pad spins up for about 45 frames before the target shows; a free pad
// then runs the target back 7 frames per frame, so the hold picks the
// moment.
constexpr int PAD_SPIN_UP = 45;
constexpr int PAD_CHOICE_MAX = 160;

struct TapeWriter {
    Tape *tape;
    bool first_tick_skips = true;

    // Holds keys for count ticks. Every move's first tick also presses
    // ENTER, which skips a talk that would otherwise hold the robot still.
    void hold(int count, std::initializer_list<int> keys) {
        if (count <= 0) {
            return;
        }
        TapeSegment seg;
        seg.keys.assign(keys);
        if (first_tick_skips) {
            TapeSegment skip = seg;
            skip.count = 1;
            skip.keys.push_back(KEY_ENTER);
            tape->segments.push_back(skip);
            first_tick_skips = false;
            count--;
        }
        if (count > 0) {
            seg.count = count;
            tape->segments.push_back(seg);
        }
    }
};

static void write_walk(RandomStream *rng, TapeWriter *w, int dir) {
    w->hold(stream_range(rng, WALK_MIN, WALK_MAX), {dir});
}

// Straight up beside a ledge, then over onto it.
static void write_hop(RandomStream *rng, TapeWriter *w, int dir) {
    w->hold(stream_range(rng, 8, 50), {KEY_UP});
    w->hold(stream_range(rng, 4, 14), {KEY_UP, dir});
    w->hold(stream_range(rng, 8, 40), {dir});
}

// A pulse of thrust, straight up or drifting with the heading.
static void write_fly(RandomStream *rng, TapeWriter *w, int dir) {
    int count = stream_range(rng, FLY_MIN, FLY_MAX);
    if (stream_below(rng, 3) == 0) {
        w->hold(count, {KEY_UP});
    } else {
        w->hold(count, {KEY_UP, dir});
    }
}

static void write_wait(RandomStream *rng, TapeWriter *w) {
    w->hold(stream_range(rng, WAIT_MIN, WAIT_MAX), {});
}

// The first DOWN turns the robot to face the pad, the held one winds it up;
// letting go travels (or cancels, when the hold ends during the spin-up).
static void write_pad(RandomStream *rng, TapeWriter *w) {
    w->hold(3, {KEY_DOWN});
    w->hold(3, {});
    w->hold(stream_range(rng, PAD_SPIN_UP - 10, PAD_SPIN_UP + PAD_CHOICE_MAX), {KEY_DOWN});
    w->hold(stream_range(rng, 1, 40), {});
}

// UP faces an exit door from its doorway, UP again goes through.
static void write_exit_try(TapeWriter *w) {
    w->hold(2, {KEY_UP});
    w->hold(4, {});
    w->hold(2, {KEY_UP});
    w->hold(10, {});
}

ExploreSense sense_world() {
    ExploreSense s;
    if (const Entity *r = world.present_robot) {
        s.robot = true;
        s.robot_x = r->x + r->width / 2;
    }
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_EXIT_DOOR) {
            s.exit = true;
            s.exit_left = e->x;
            s.exit_right = e->x + e->width;
            break;
        }
    }
    s.pads = play.timepad_present;
    return s;
}

static int draw_heading(RandomStream *rng, const ExploreSense &sense) {
    if (sense.exit && sense.robot && stream_below(rng, 3) < TOWARD_EXIT_IN_3) {
        return sense.robot_x < (sense.exit_left + sense.exit_right) / 2 ? KEY_RIGHT : KEY_LEFT;
    }
    return stream_below(rng, 2) ? KEY_RIGHT : KEY_LEFT;
}

static bool in_front_of_exit(const ExploreSense &sense) {
    return sense.exit && sense.robot && sense.robot_x >= sense.exit_left && sense.robot_x < sense.exit_right;
}

void append_explore_move(RandomStream *rng, const ExploreSense &sense, Tape *tape) {
    TapeWriter w{tape};
    int heading = draw_heading(rng, sense);
    if (in_front_of_exit(sense) && stream_below(rng, EXIT_TRY_IN_FRONT) == 0) {
        write_exit_try(&w);
        return;
    }
    int pad_weight = sense.pads ? WEIGHT_PAD : 0;
    int walk_weight = WEIGHT_WALK + WEIGHT_PAD - pad_weight;
    int pick = stream_below(rng, 100);
    if ((pick -= walk_weight) < 0) {
        write_walk(rng, &w, heading);
    } else if ((pick -= WEIGHT_HOP) < 0) {
        write_hop(rng, &w, heading);
    } else if ((pick -= WEIGHT_FLY) < 0) {
        write_fly(rng, &w, heading);
    } else if ((pick -= WEIGHT_WAIT) < 0) {
        write_wait(rng, &w);
    } else if ((pick -= pad_weight) < 0) {
        write_pad(rng, &w);
    } else {
        write_exit_try(&w);
    }
}
