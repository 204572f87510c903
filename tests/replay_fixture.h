// Replay files in a temporary directory of the test's own (never the
// replays directory of the sources), and the won plays of the proof tapes
// that fill them.
#pragma once

#include "frame/startup.h"
#include "front/replay_file.h"
#include "front/replay_store.h"
#include "proof_plays.h"
#include "sim_fixture.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

// Plays the proof tape of `episode` from the level archive of the build
// until the exit and the end sequence's paradox count: the play a replay is
// saved from.
inline void win_with_proof_tape(int episode) {
    RunOptions opt;
    opt.episode = episode;
    opt.data_dir = SKELVANE_BUILD_DIR;
    opt.until_stored = true;
    std::string error;
    ASSERT_TRUE(load_tape_file(proof_tape_path(episode).c_str(), &opt.tape, &error)) << error;
    opt.ticks = tape_length(opt.tape) + 300;
    std::string out;
    run_headless(opt, &out);
    ASSERT_GT(play.end_counter, 0) << out;
    ASSERT_NE(play.paradox_count, -1) << out;
}

// A fixture `Base` with a replays directory of its own.
template <class Base>
class ReplayDir : public Base {
protected:
    std::string dir;

    void SetUp() override {
        Base::SetUp();
        // Packed files need the library; a fixture that started the whole
        // game has it already.
        if (!system_driver) {
            init_headless_library();
        }
        char tmpl[] = "/tmp/skelvane_replays_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        reset_replay_files(dir + "/replays");
        mkdir(replay_files.dir.c_str(), 0755);
    }

    void TearDown() override {
        reset_replay_files();
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
        Base::TearDown();
    }

    std::string in_replays(const std::string &name) const { return replay_files.dir + "/" + name; }
};

using ReplayDirTest = ReplayDir<SimTest>;
