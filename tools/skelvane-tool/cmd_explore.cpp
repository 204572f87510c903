// skelvane-tool explore: looks for shortcuts through a room. Many seeded
// random tapes play the room through the real play loop; every one that
// reaches the exit with fewer robot instances than the proof tape, or
// without a mechanism the room is built around, is printed as a JSON line
// and written as a tape that `skelvane-tool run --tape` replays.
#include "commands.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "play/explore.h"
#include "play/explore_watch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// About a minute of tries for the largest designed room on one core.
constexpr int DEFAULT_TRIES = 300;

// Collects the options for explore_room and the paths for the proof tape, mechanisms and findings.
// An empty proof_path is derived in cmd_explore.
struct ExploreArgs {
    ExploreOptions opt;
    std::string solutions = "levels/solutions";
    std::string out_dir = "explore";
    std::string proof_path; // default: SOLUTIONS/L<n>.tape
};

static void explore_usage() {
    fprintf(stderr,
            "usage: skelvane-tool explore (--episode N | --level FILE --episode N) [--data DIR]\n"
            "                             [--tries K] [--seed S] [--length TICKS]\n"
            "                             [--solutions DIR] [--proof FILE] [--out DIR]\n"
            "  plays K random tapes (default %d) drawn from seed S (default 1), each TICKS long\n"
            "  (default twice the proof tape), and reports every tape that reaches the exit\n"
            "  with fewer instances than the proof tape (SOLUTIONS/L<n>.tape, default\n"
            "  levels/solutions) or without the mechanisms SOLUTIONS/mechanisms.txt names for\n"
            "  the room. Each finding's tape is written to OUT/L<n>-s<S>-t<try>.tape\n"
            "  (default OUT: explore).\n",
            DEFAULT_TRIES);
}

static bool parse_explore_args(int argc, char **argv, ExploreArgs *a) {
    a->opt.tries = DEFAULT_TRIES;
    bool have_episode = false;
    // Flags come in key and value pairs, and a later duplicate overrides an earlier one. A
    // trailing key without a value stops the loop and fails the argc % 2 check.
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *k = argv[i];
        const char *v = argv[i + 1];
        long n = 0;
        bool number = parse_long(v, &n);
        // A number flag whose value does not parse, or lies out of range, falls through to the
        // final else and fails. For example, --tries -1 or --episode 37 both fail.
        if (!strcmp(k, "--episode") && number && n >= 1 && n <= 36) {
            a->opt.room.episode = (int)n;
            have_episode = true;
        } else if (!strcmp(k, "--level")) {
            a->opt.room.level_file = v;
        } else if (!strcmp(k, "--data")) {
            a->opt.room.data_dir = v;
        } else if (!strcmp(k, "--tries") && number && n >= 0) {
            a->opt.tries = (int)n;
        } else if (!strcmp(k, "--seed") && number && n >= 0 && n <= (long)UINT32_MAX) {
            a->opt.seed = (uint32_t)n;
        } else if (!strcmp(k, "--length") && number && n > 0) {
            a->opt.tape_length = n;
        } else if (!strcmp(k, "--solutions")) {
            a->solutions = v;
        } else if (!strcmp(k, "--proof")) {
            a->proof_path = v;
        } else if (!strcmp(k, "--out")) {
            a->out_dir = v;
        } else {
            return false;
        }
    }
    // An episode is always required, even with --level.
    return have_episode && argc % 2 == 0;
}

static bool write_text(const std::string &path, const std::string &text) {
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    // Success needs every byte written and a clean close. fclose runs even after a short write.
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

// For example, episode 3, seed 1 and try 7 give OUT/L3-s1-t7.tape.
static std::string finding_path(const ExploreArgs &a, int try_index) {
    return a.out_dir + "/L" + std::to_string(a.opt.room.episode) + "-s" + std::to_string(a.opt.seed) + "-t" +
           std::to_string(try_index) + ".tape";
}

static void report_finding(const ExploreArgs &a, const ExploreFinding &f) {
    std::string path = finding_path(a, f.try_index);
    char head[256];
    snprintf(head, sizeof head, "# room %d, explore seed %u, try %d: exit at tick %ld with %d instance(s)%s%s\n",
             a.opt.room.episode, a.opt.seed, f.try_index, f.outcome.tick, f.outcome.instances,
             f.missing ? ", never seen: " : "", f.missing ? mechanism_names(f.missing).c_str() : "");
    // The tape file starts with a '#' header line describing the finding, followed by the tape
    // text.
    bool written = write_text(path, head + format_tape(f.tape));
    // The JSON line is printed even when the tape could not be written; its tape field is then
    // empty. A finding that is not fewer_instances is labelled missing_mechanism.
    printf("{\"finding\":\"%s\",\"episode\":%d,\"seed\":%u,\"try\":%d,\"exit_tick\":%ld,\"instances\":%d,"
           "\"proof_instances\":%d,\"paradoxes\":%d,\"seen\":\"%s\",\"missing\":\"%s\",\"tape\":\"%s\"}\n",
           f.fewer_instances ? "fewer_instances" : "missing_mechanism", a.opt.room.episode, a.opt.seed,
           f.try_index, f.outcome.tick, f.outcome.instances, a.opt.proof_instances, f.outcome.paradoxes,
           mechanism_names(f.outcome.seen).c_str(), f.missing ? mechanism_names(f.missing).c_str() : "",
           written ? path.c_str() : "");
    if (!written) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    // Flushing makes each finding appear as soon as it is reported, during a long run.
    fflush(stdout);
}

int cmd_explore(int argc, char **argv) {
    ExploreArgs a;
    // Usage errors and unreadable inputs return 2, a proof tape that misses the exit returns 1,
    // and everything else returns 0, findings or not.
    if (!parse_explore_args(argc, argv, &a)) {
        explore_usage();
        return 2;
    }
    int episode = a.opt.room.episode;
    if (a.proof_path.empty()) {
        a.proof_path = a.solutions + "/L" + std::to_string(episode) + ".tape";
    }
    Tape proof;
    std::string error;
    if (!load_tape_file(a.proof_path.c_str(), &proof, &error) ||
        !room_mechanisms(a.solutions + "/mechanisms.txt", episode, &a.opt.needed, &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
    TapeOutcome proof_out;
    // measure_proof gets the options by pointer. The proof_instances printed later are read from
    // them after this call.
    if (!measure_proof(proof, &a.opt, &proof_out)) {
        fprintf(stderr, "the proof tape %s does not reach the exit of room %d\n", a.proof_path.c_str(), episode);
        return 1;
    }
    // Mechanisms the proof tape itself never shows only draw a warning; exploring goes on.
    if (a.opt.needed & ~proof_out.seen) {
        fprintf(stderr, "warning: the proof tape never shows %s\n",
                mechanism_names(a.opt.needed & ~proof_out.seen).c_str());
    }
    // mkdir's result is ignored. An existing directory works, and any other failure shows up as a
    // write error for each finding.
    mkdir(a.out_dir.c_str(), 0777);
    // Each finding is reported through the callback as it is found, before the summary line.
    ExploreSummary sum = explore_room(a.opt, [&a](const ExploreFinding &f) { report_finding(a, f); });
    printf("{\"summary\":true,\"episode\":%d,\"seed\":%u,\"tries\":%d,\"tape_length\":%ld,\"exits\":%d,"
           "\"deaths\":%d,\"findings\":%d,\"proof_instances\":%d,\"needed\":\"%s\",\"proof_seen\":\"%s\"}\n",
           episode, a.opt.seed, sum.tries, a.opt.tape_length, sum.exits, sum.deaths, sum.findings,
           a.opt.proof_instances, mechanism_names(a.opt.needed).c_str(), mechanism_names(proof_out.seen).c_str());
    return 0;
}
