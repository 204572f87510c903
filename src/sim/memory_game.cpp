/*
 * Keeps the whole memory game in the robot's counters. memory_game_step seeds a game, then lets a
 * negative counter2 count up to 0 as the start delay, or hold at -1499 after scoring. On each
 * waiting frame it maps counter2 through memory_place and replays the seeded generator to find the
 * move due. A demonstration poses that move; an answer compares it with the control pressed.
 * finish_pose advances counter2 when a pose ends, and memory_game_end scores and clears any game.
 */
#include "sim/memory_game.h"

#include "frame/asset_ids.h"
#include "frame/fatal.h"
#include "frame/random.h"
#include "sim/particles.h"
#include "sim/seams.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

constexpr int SEED_RANGE = 60000;
constexpr int JUST_STARTED = -1;
// Step values at or above this mark a wrong answer in stage value - 10000.
constexpr int WRONG_ANSWER = 10000;
// A scored game waits here (below the start's -1) until the action control
// is released.
constexpr int SCORED = -1500;
constexpr int COUNTS_UP_FROM = -998;
constexpr int DEMONSTRATION_PAUSE = 15;

constexpr int POSE_VOLUME_PERCENT = 50;
constexpr int SCORE_PITCH = 300;
constexpr int SCORE_SUBTYPE = 16;
constexpr int SCORE_RISE = 15;

// Stage r spans 2r steps, r demonstrated then r answered. Step 5 takes 2 steps for stage 1,
// leaving 3 in stage 2; 3 ≥ 2 means answering, at position 3 % 2 + 1 = 2.
MemoryPlace memory_place(int step) {
    int stage = 1;
    while (step >= 2 * stage) {
        step -= 2 * stage;
        stage++;
    }
    return MemoryPlace{stage, step % stage + 1, step >= stage};
}

// The move is the position-th draw from the seed, so a given position gives the same move in every
// stage and each stage repeats the last and adds one. The clock reseed follows, so other draws do
// not continue the game's sequence.
int memory_move(int seed, int position) {
    sim_srand((uint32_t)seed);
    int draw = 0;
    for (int i = 0; i < position; i++) {
        draw = sim_rand();
    }
    reseed_from_clock();
    return draw % 3 + 1;
}

static int pose_of(int move) {
    switch (move) {
    case 1:
        return MEMORY_POSE_LEFT;
    case 2:
        return MEMORY_POSE_RIGHT;
    case 3:
        return MEMORY_POSE_PROPELLER;
    default:
        fatal("Fatal error 88283");
        return MEMORY_WAITING;
    }
}

static bool posing(const Entity *r) {
    return r->anim == MEMORY_POSE_LEFT || r->anim == MEMORY_POSE_RIGHT || r->anim == MEMORY_POSE_PROPELLER;
}

// Stage 1 is danced in silence; from stage 2 on each pose has its tone.
static void start_pose(Entity *r, int move, int stage) {
    // Index 0 is never used, since moves run 1..3.
    static const int PITCH[4] = {0, 700, 900, 1100};
    r->anim = pose_of(move);
    r->anim_tick = 0;
    if (stage >= 2) {
        play_effect(r, SND_MEMORY_TONE, PITCH[move], POSE_VOLUME_PERCENT / 100.0f, false, false);
    }
}

// The score floats up from the robot; the present instance's best is
// kept in the records.
static void show_score(const Entity *r, int score, bool present) {
    play_effect(r, SND_MEMORY_TONE, SCORE_PITCH, 0.8f, false, false);
    Entity *s = create_particle(PARTICLE_SCORE, NO_IMAGE, r->x, r->y - SCORE_RISE);
    s->subtype = SCORE_SUBTYPE;
    s->param3 = score;
    s->width = 1;
    s->height = 1;
    // Because of the short-circuit, only the present instance offers its score; param4 is 1 only
    // when that offer returns true.
    s->param4 = present && offer_memory_score(score) ? 1 : 0;
}

static void fanfare(int stage) {
    struct Fanfare {
        int stage, sound;
    };
    static const Fanfare FANFARES[] = {
        {4, SND_MEMORY_FANFARE_4},   {8, SND_MEMORY_FANFARE_8},   {11, SND_MEMORY_FANFARE_11},
        {14, SND_MEMORY_FANFARE_14}, {17, SND_MEMORY_FANFARE_17}, {20, SND_MEMORY_FANFARE_20},
        {31, SND_MEMORY_FANFARE_31},
    };
    for (const Fanfare &f : FANFARES) {
        if (f.stage == stage) {
            play_effect(nullptr, f.sound, 1000, 1.0f, true, false);
        }
    }
}

// A pose has played out: the step advances, or a wrong answer is scored.
static void finish_pose(Entity *r, bool present) {
    r->anim = MEMORY_WAITING;
    r->anim_tick = 0;
    r->flip = 0;
    // The score is the number of stages completed: a wrong answer in stage 3 scores 2, and one in
    // stage 1 scores nothing. After SCORED and the increment below, counter2 holds at -1499 until
    // memory_game_end.
    if (r->counter2 > WRONG_ANSWER) {
        int stage = r->counter2 - WRONG_ANSWER;
        if (stage >= 2) {
            show_score(r, stage - 1, present);
        }
        r->counter2 = SCORED;
    }
    r->counter2++;
    r->counter3 = 0;
}

static void demonstrate(Entity *r, MemoryPlace at, int move) {
    // The first pose of each demonstration waits 15 calls; finish_pose clears counter3, so later
    // poses start at once.
    if (at.position == 1 && r->counter3 == 0) {
        r->counter3 = DEMONSTRATION_PAUSE;
    }
    if (r->counter3 > 0) {
        r->counter3--;
    }
    if (r->counter3 == 0) {
        start_pose(r, move, at.stage);
    }
}

static void answer(Entity *r, MemoryPlace at, int move, int controls, bool present) {
    int given = 0;
    // When several controls are held, left wins over right, and right over the propeller; with
    // none held, the game keeps waiting.
    if (controls & CONTROL_LEFT) {
        given = 1;
    } else if (controls & CONTROL_RIGHT) {
        given = 2;
    } else if (controls & CONTROL_PROPELLER) {
        given = 3;
    } else {
        return;
    }
    start_pose(r, given, at.stage);
    if (given != move) {
        r->counter2 = WRONG_ANSWER + at.stage;
    } else if (at.position == at.stage && present) {
        fanfare(at.stage);
    }
}

void memory_game_step(Entity *r, int controls, int frame, bool present) {
    // The seed is 1..60000, so a nonzero counter1 marks a game in progress.
    if (r->counter1 == 0) {
        sim_srand((uint32_t)frame);
        r->counter1 = sim_rand() % SEED_RANGE + 1;
        r->counter2 = JUST_STARTED;
        r->counter3 = 0;
        reseed_from_clock();
        return;
    }
    if (r->counter2 < 0) {
        if (r->counter2 >= COUNTS_UP_FROM) {
            r->counter2++;
        }
        return;
    }
    if (posing(r) && anim_at_end(r)) {
        finish_pose(r, present);
    }
    // This is checked after finish_pose, so a step that just advanced is handled on the same
    // frame.
    if (r->anim != MEMORY_WAITING || r->counter2 < 0 || r->counter2 > WRONG_ANSWER) {
        return;
    }
    MemoryPlace at = memory_place(r->counter2);
    int move = memory_move(r->counter1, at.position);
    if (at.answering) {
        answer(r, at, move, controls, present);
    } else {
        demonstrate(r, at, move);
    }
}

void memory_game_end(Entity *r, bool present) {
    if (r->counter1 > 0 && r->counter2 >= 0) {
        // A game ended mid-stage scores from its current stage: step 5 (stage 2) scores 1.
        int stage = r->counter2 > WRONG_ANSWER ? r->counter2 - WRONG_ANSWER : memory_place(r->counter2).stage;
        if (stage >= 2) {
            show_score(r, stage - 1, present);
        }
    }
    r->counter1 = 0;
    r->counter2 = 0;
    r->anim = MEMORY_WAITING;
    r->anim_tick = 0;
    r->flip = 0;
}
