// Every designed room is played from its first frame to the exit by its
// proof tape (levels/solutions/L<n>.tape) through the real play loop, from
// the level archive the game ships: no later change may quietly make a
// room unsolvable or cost the solution a paradox. A naive tape (walk right,
// fly in pulses, skip the talk, try every door) must not get through the
// rooms that teach an idea.
#include "frame/startup.h"
#include "proof_plays.h"
#include "sim_fixture.h"

#include <cstdlib>

namespace {

// Rooms whose exit needs the idea they teach (room 1 only teaches flying).
const int IDEA_ROOMS[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The integer after "\"key\":" in a summary line, or -999 without one.
int summary_value(const std::string &summary, const std::string &key) {
    size_t at = summary.find("\"" + key + "\":");
    return at == std::string::npos ? -999 : atoi(summary.c_str() + at + key.size() + 3);
}

std::string summary_result(const std::string &summary) {
    size_t at = summary.find("\"result\":\"");
    return at == std::string::npos ? "" : summary.substr(at + 10, summary.find('"', at + 10) - at - 10);
}

// With play_on, runs past the exit until the end sequence has counted the
// paradoxes: a past self that dissolves after the present one left still
// costs one. Without it the run stops where the tape leaves the room.
std::string run_tape(int episode, const std::string &tape_path, bool play_on) {
    RunOptions opt;
    opt.episode = episode;
    opt.data_dir = SKELVANE_BUILD_DIR;
    opt.play_on = play_on;
    std::string error;
    EXPECT_TRUE(load_tape_file(tape_path.c_str(), &opt.tape, &error)) << error;
    opt.ticks = tape_length(opt.tape) + (play_on ? 300 : 0);
    std::string out;
    run_headless(opt, &out);
    return out;
}

std::string play_tape(int episode, const std::string &tape_path) {
    return run_tape(episode, tape_path, true);
}

std::string source(const std::string &relative) {
    return std::string(SKELVANE_SOURCE_DIR) + "/" + relative;
}

// The rooms come from the level archive, as the game reads them.
class ArchiveRun : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
};

class ProofTapes : public ArchiveRun, public ::testing::WithParamInterface<ProofPlay> {};

TEST_P(ProofTapes, ReachTheExitWithoutAParadox) {
    const ProofPlay &p = GetParam();
    std::string summary = play_tape(p.episode, proof_tape_path(p.episode));
    EXPECT_EQ(summary_result(summary), "exit") << summary;
    EXPECT_EQ(summary_value(summary, "paradox_count"), 0) << summary;
    EXPECT_EQ(summary_value(summary, "episode_time"), p.episode_time) << summary;
}

INSTANTIATE_TEST_SUITE_P(Rooms, ProofTapes, ::testing::ValuesIn(proof_plays()),
                         [](const ::testing::TestParamInfo<ProofPlay> &info) {
                             return "L" + std::to_string(info.param.episode);
                         });

class NaiveTape : public ArchiveRun, public ::testing::WithParamInterface<int> {};

TEST_P(NaiveTape, DoesNotSolveARoomThatTeachesAnIdea) {
    std::string summary = play_tape(GetParam(), source("tests/data/naive.tape"));
    EXPECT_NE(summary_result(summary), "exit") << summary;
}

INSTANTIATE_TEST_SUITE_P(Rooms, NaiveTape, ::testing::ValuesIn(IDEA_ROOMS),
                         [](const ::testing::TestParamInfo<int> &info) { return "L" + std::to_string(info.param); });

// Rooms with a Milp have a second tape, levels/solutions/milp/L<n>.tape,
// that leaves with it: the rescue is possible, not only the exit.
const int MILP_ROOMS[] = {9, 12, 15};

class MilpTape : public ArchiveRun, public ::testing::WithParamInterface<int> {};

TEST_P(MilpTape, LeavesWithTheMilp) {
    int episode = GetParam();
    std::string tape = source("levels/solutions/milp/L" + std::to_string(episode) + ".tape");
    std::string summary = run_tape(episode, tape, false);
    EXPECT_EQ(summary_result(summary), "exit") << summary;
    EXPECT_TRUE(play.milp_rescued) << summary;
}

INSTANTIATE_TEST_SUITE_P(Rooms, MilpTape, ::testing::ValuesIn(MILP_ROOMS),
                         [](const ::testing::TestParamInfo<int> &info) { return "L" + std::to_string(info.param); });

} // namespace
