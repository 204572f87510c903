#include "play/explore.h"

#include "play/explore_tape.h"
#include "play/explore_watch.h"
#include "sim/track.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <algorithm>

// A finding's tape runs on this long past the exit tick, so a replay of it
// with --play-on still sees the door close behind the robot.
constexpr int FINDING_TAIL = 40;
// Odd multiplier that spreads neighbouring try numbers over the seeds.
constexpr uint32_t TRY_SPREAD = 2654435761u;

// Plays from the room's first frame until the exit, a loss or the tick
// limit, watching the world after every tick. With a generator, a move is
// drawn from the world as it stands whenever the tape runs out.
static TapeOutcome watch_play(RunOptions *opt, RandomStream *moves) {
    opt->trace = false;
    opt->play_on = false;
    opt->shots.clear();
    TapeOutcome out;
    HeadlessRun run;
    start_headless_run(*opt, &run);
    long written = tape_length(opt->tape);
    while (run.tick < opt->ticks && !headless_run_over(*opt, run)) {
        if (moves && run.tick >= written) {
            append_explore_move(moves, sense_world(), &opt->tape);
            written = tape_length(opt->tape);
        }
        step_headless_run(*opt, &run);
        out.seen |= mechanisms_in_world();
    }
    out.exit = play.end_counter > 0;
    out.tick = run.tick;
    out.instances = play.instance_count;
    out.paradoxes = count_set_paradox_flags();
    return out;
}

TapeOutcome play_watched_tape(const RunOptions &room, const Tape &tape) {
    RunOptions opt = room;
    opt.tape = tape;
    opt.ticks = tape_length(tape);
    return watch_play(&opt, nullptr);
}

bool measure_proof(const Tape &proof, ExploreOptions *opt, TapeOutcome *proof_outcome) {
    *proof_outcome = play_watched_tape(opt->room, proof);
    opt->proof_instances = proof_outcome->instances;
    opt->proof = proof;
    if (opt->tape_length <= 0) {
        opt->tape_length = PROOF_LENGTH_FACTOR * tape_length(proof);
    }
    return proof_outcome->exit;
}

uint32_t explore_try_seed(uint32_t seed, int try_index) {
    return seed ^ ((uint32_t)try_index * TRY_SPREAD);
}

// The first `ticks` ticks of a tape.
static Tape tape_prefix(const Tape &tape, long ticks) {
    Tape out;
    long at = 0;
    for (const TapeSegment &s : tape.segments) {
        if (at >= ticks) {
            break;
        }
        TapeSegment kept = s;
        kept.count = (int)std::min<long>(s.count, ticks - at);
        out.segments.push_back(kept);
        at += s.count;
    }
    return out;
}

Tape explore_try(const ExploreOptions &opt, int try_index, TapeOutcome *outcome) {
    RandomStream rng;
    stream_srand(&rng, explore_try_seed(opt.seed, try_index));
    RunOptions run = opt.room;
    if (stream_below(&rng, PROOF_PREFIX_IN) == 0) {
        run.tape = tape_prefix(opt.proof, stream_range(&rng, 0, (int)tape_length(opt.proof)));
    }
    run.ticks = tape_length(run.tape) + opt.tape_length;
    *outcome = watch_play(&run, &rng);
    return tape_prefix(run.tape, outcome->tick);
}

ExploreSummary explore_room(const ExploreOptions &opt, const FindingSink &found) {
    ExploreSummary sum;
    for (int i = 0; i < opt.tries; i++) {
        TapeOutcome out;
        Tape tape = explore_try(opt, i, &out);
        sum.tries++;
        sum.deaths += play.dead;
        if (!out.exit) {
            continue;
        }
        sum.exits++;
        ExploreFinding f;
        f.try_index = i;
        f.outcome = out;
        f.fewer_instances = out.instances < opt.proof_instances;
        f.missing = opt.needed & ~out.seen;
        if (!f.fewer_instances && !f.missing) {
            continue;
        }
        f.tape = tape;
        f.tape.segments.push_back(TapeSegment{FINDING_TAIL, {}});
        sum.findings++;
        found(f);
    }
    return sum;
}
