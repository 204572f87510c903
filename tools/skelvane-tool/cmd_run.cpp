// skelvane-tool run: plays a room headlessly from a control tape and prints
// a JSON trace and a summary. Same room, tape and fixed clock give the same
// bytes on every run.
#include "commands.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/records.h"
#include "front/replay_store.h"
#include "front/wiring.h"
#include "play/run.h"
#include "world/play_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Plays a room headlessly from a tape and streams the run's lines to stdout. parse_run_args fills
// RunOptions and the output paths in RunOutputs. When a records file is named, wire_front is given
// it before the platform starts. until_stored is set when either a records file or a replay file
// is asked for. Shots need the full start-up; otherwise only the headless library is started.
// After run_headless returns, print_records_line and save_run_replay read the play state the run
// left behind. The exit code is 2 for bad arguments, 1 when the replay is not saved or a shot
// fails, and 0 otherwise.
static void run_usage() {
    fprintf(stderr,
            "usage: skelvane-tool run (--episode N | --level FILE [--episode N]) [--data DIR]\n"
            "                         [--tape FILE] [--ticks N] [--trace] [--kinds K,K...]\n"
            "                         [--play-on] [--speed 0|1|2] [--shots T,T... [--shot-dir DIR]]\n"
            "                         [--records FILE] [--ticks-mode] [--save-replay FILE]\n"
            "  a tape line is COUNT KEYS: KEYS is - or names joined by + (LEFT RIGHT UP DOWN\n"
            "  ENTER SPACE ESC R U P F S C G H W F1); # starts a comment. One tick is one\n"
            "  iteration of the play loop. The trace's \"image\" is the picture drawn this frame.\n"
            "  --play-on runs past the exit or a loss (result screen, victory replay, restarts)\n"
            "  until the loop leaves the episode; --shots saves the frame after each listed tick\n"
            "  as DIR/tick_T.png (needs skelvane.dat in the working directory).\n"
            "  --records plays with that records file (made when missing) and stores a win in\n"
            "  it as the game does, running on past the exit until the result is stored; a\n"
            "  last line then says what the records made of it.\n"
            "  --ticks-mode plays the room as a Ticks run (its Ticks placed and collectable).\n"
            "  --save-replay writes the replay of a won play to FILE (the game's replay file),\n"
            "  running on past the exit until the paradoxes are counted, as --records does.\n");
}

// Parses comma-separated whole numbers, cast to int with no range check. Any empty word fails
// parse_long, so "", "3,,4" and "3," are all rejected. Values are appended to the list; it is not
// cleared first.
static bool parse_kinds(const char *text, std::vector<int> *kinds) {
    std::string s = text;
    size_t start = 0;
    // The <= lets the loop look at the empty word after a trailing comma, and that word is then
    // rejected.
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string word = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long k;
        if (!parse_long(word.c_str(), &k)) {
            return false;
        }
        kinds->push_back((int)k);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

// Files the run writes besides its lines.
struct RunOutputs {
    // An empty path means the output was not asked for. cmd_run tests for this before every use.
    std::string records_path;
    std::string replay_path;
};

static bool parse_run_args(int argc, char **argv, RunOptions *opt, RunOutputs *outputs) {
    bool have_room = false;
    for (int i = 0; i < argc; i++) {
        const char *a = argv[i];
        // v is null for the last argument. Only the three bare flags above it may stand there.
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        long n;
        if (!strcmp(a, "--trace")) {
            opt->trace = true;
            continue;
        }
        if (!strcmp(a, "--play-on")) {
            opt->play_on = true;
            continue;
        }
        if (!strcmp(a, "--ticks-mode")) {
            opt->ticks_mode = true;
            continue;
        }
        if (!v) {
            return false;
        }
        // The value is consumed before dispatch, so each option below reads v and the loop moves
        // past it.
        i++;
        if (!strcmp(a, "--episode")) {
            if (!parse_long(v, &n) || n < 1 || n > 36) {
                return false;
            }
            opt->episode = (int)n;
            have_room = true;
        } else if (!strcmp(a, "--level")) {
            opt->level_file = v;
            have_room = true;
        } else if (!strcmp(a, "--data")) {
            opt->data_dir = v;
        } else if (!strcmp(a, "--ticks")) {
            if (!parse_long(v, &n) || n < 0) {
                return false;
            }
            opt->ticks = n;
        } else if (!strcmp(a, "--kinds")) {
            // Repeated --kinds options add up, because parse_kinds appends.
            if (!parse_kinds(v, &opt->kinds)) {
                return false;
            }
        } else if (!strcmp(a, "--shots")) {
            std::vector<int> ticks;
            if (!parse_kinds(v, &ticks)) {
                return false;
            }
            // A later --shots replaces an earlier one.
            opt->shots.assign(ticks.begin(), ticks.end());
        } else if (!strcmp(a, "--records")) {
            outputs->records_path = v;
        } else if (!strcmp(a, "--save-replay")) {
            outputs->replay_path = v;
        } else if (!strcmp(a, "--shot-dir")) {
            opt->shot_dir = v;
        } else if (!strcmp(a, "--speed")) {
            if (!parse_long(v, &n) || n < 0 || n > 2) {
                return false;
            }
            opt->speed = (int)n;
        } else if (!strcmp(a, "--tape")) {
            std::string error;
            if (!load_tape_file(v, &opt->tape, &error)) {
                fprintf(stderr, "%s\n", error.c_str());
                return false;
            }
        } else {
            return false;
        }
    }
    // Only the room is required. Other combinations, such as --shot-dir without --shots, are
    // accepted as given.
    return have_room;
}

// What the records made of the run: whether the result was stored (the
// paradox count was complete), whether it set a record, and what the file
// on disk holds now (a save that failed leaves it as it was).
static void print_records_line() {
    // A result counts as stored when end_counter is above zero and paradox_count is not -1.
    // new_record and first_milp_rescue are reported as true only in that case.
    bool stored = play.end_counter > 0 && play.paradox_count != -1;
    RecordsRead file;
    // The file is read back from disk, so the verdict describes what the file holds now, not what
    // the run meant to write.
    read_records_file(records.path, &file);
    printf("{\"records\":\"%s\",\"stored\":%s,\"new_record\":%s,\"first_milp_rescue\":%s,\"file\":\"%s\"}\n",
           records.path.c_str(), stored ? "true" : "false", stored && play.new_record ? "true" : "false",
           stored && play.first_milp_rescue ? "true" : "false", verdict_name(file.verdict));
}

// Only a won play whose paradoxes are counted has a replay.
static bool save_run_replay(const std::string &path) {
    // This is the same test print_records_line uses for "stored".
    if (play.end_counter == 0 || play.paradox_count == -1) {
        fprintf(stderr, "no replay saved: the play did not win\n");
        return false;
    }
    if (!write_current_replay(path)) {
        fprintf(stderr, "Error saving replay to %s\n", path.c_str());
        return false;
    }
    return true;
}

int cmd_run(int argc, char **argv) {
    RunOptions opt;
    RunOutputs outputs;
    if (!parse_run_args(argc, argv, &opt, &outputs)) {
        run_usage();
        return 2;
    }
    const std::string &records_path = outputs.records_path;
    if (!records_path.empty()) {
        wire_front(records_path);
    }
    // With either output asked for, the run continues past the exit until the result can be stored
    // or saved.
    opt.until_stored = !records_path.empty() || !outputs.replay_path.empty();
    platform_reset(PLATFORM_HEADLESS);
    if (opt.shots.empty()) {
        init_headless_library();
    } else {
        // Pictures need the whole headless start-up: display, resources.
        startup();
    }
    HeadlessRun run;
    // Each line is written exactly as given, with no newline added.
    run_headless(opt, [](const std::string &line) { fwrite(line.data(), 1, line.size(), stdout); }, &run);
    if (!records_path.empty()) {
        print_records_line();
    }
    // A failed replay returns 1 here, before shot failures are checked, so those are then not
    // reported.
    if (!outputs.replay_path.empty() && !save_run_replay(outputs.replay_path)) {
        return 1;
    }
    if (run.shots_failed) {
        fprintf(stderr, "%d shot(s) could not be written to %s\n", run.shots_failed, opt.shot_dir.c_str());
        return 1;
    }
    return 0;
}
