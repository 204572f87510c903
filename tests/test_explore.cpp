// The room explorer: random tapes drawn from a seed are the same on every
// run, it finds a shortcut built into a small room on purpose, and the
// mechanisms it watches for are seen in every proof tape of the rooms that
// name them.
#include "frame/startup.h"
#include "play/explore.h"
#include "play/explore_watch.h"
#include "proof_plays.h"
#include "sim_fixture.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

std::string source(const std::string &relative) {
    return std::string(SKELVANE_SOURCE_DIR) + "/" + relative;
}

// A flat room: the robot starts at the left, the exit door stands at the
// right behind a wall one block high that a short flight clears. The room
// claims to be about a box on a button, and has neither: every way out is
// a shortcut.
std::string shortcut_room() {
    return room_lines() + "96 2500 1608 0 0\n45 2800 1568 0 0\n" + robot_start_line(2100);
}

class Explorer : public SimTest {
protected:
    std::string level_path;

    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
        char path[] = "/tmp/skelvane_explore_XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        std::string text = shortcut_room();
        ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
        close(fd);
        level_path = path;
    }
    void TearDown() override {
        remove(level_path.c_str());
        SimTest::TearDown();
    }

    ExploreOptions options(uint32_t seed) const {
        ExploreOptions opt;
        opt.room.level_file = level_path;
        opt.tries = 12;
        opt.seed = seed;
        opt.tape_length = 800;
        opt.proof_instances = 1;
        opt.needed = MECH_BOX_ON_BUTTON;
        return opt;
    }

    static std::vector<std::string> findings_of(const ExploreOptions &opt) {
        std::vector<std::string> out;
        explore_room(opt, [&out](const ExploreFinding &f) {
            out.push_back(std::to_string(f.try_index) + "@" + std::to_string(f.outcome.tick) + "\n" +
                          format_tape(f.tape));
        });
        return out;
    }
};

TEST_F(Explorer, TheSameSeedFindsTheSameTapes) {
    std::vector<std::string> first = findings_of(options(7));
    EXPECT_EQ(findings_of(options(7)), first);
    TapeOutcome a, b;
    EXPECT_NE(format_tape(explore_try(options(7), 0, &a)), format_tape(explore_try(options(8), 0, &b)));
}

TEST_F(Explorer, FindsTheWayOverTheWallAndItsTapeReplays) {
    ExploreOptions opt = options(1);
    std::vector<ExploreFinding> found;
    ExploreSummary sum = explore_room(opt, [&found](const ExploreFinding &f) { found.push_back(f); });
    ASSERT_FALSE(found.empty()) << sum.tries << " tries, " << sum.exits << " exits";
    const ExploreFinding &f = found.front();
    EXPECT_EQ(f.missing, (unsigned)MECH_BOX_ON_BUTTON);
    EXPECT_FALSE(f.fewer_instances);

    // The written tape, read back, takes `run` out through the same door.
    Tape again;
    std::string error;
    ASSERT_TRUE(parse_tape(format_tape(f.tape), &again, &error)) << error;
    RunOptions run = opt.room;
    run.tape = again;
    std::string out;
    run_headless(run, &out);
    EXPECT_NE(out.find("\"result\":\"exit\""), std::string::npos) << out;
}

// A room whose proof tape never shows what its line in the table names
// would hide every shortcut of that kind, or report every tape.
class ProofMechanisms : public SimTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
};

TEST_P(ProofMechanisms, TheProofTapeShowsEveryMechanismOfItsRoom) {
    int episode = GetParam();
    unsigned needed = 0;
    std::string error;
    ASSERT_TRUE(room_mechanisms(source("levels/solutions/mechanisms.txt"), episode, &needed, &error)) << error;
    ASSERT_NE(needed, 0u) << "room " << episode << " has no line in mechanisms.txt";
    Tape proof;
    ASSERT_TRUE(load_tape_file(proof_tape_path(episode).c_str(), &proof,
                               &error))
        << error;
    ExploreOptions opt;
    opt.room.episode = episode;
    opt.room.data_dir = SKELVANE_BUILD_DIR;
    TapeOutcome out;
    ASSERT_TRUE(measure_proof(proof, &opt, &out));
    EXPECT_EQ(needed & ~out.seen, 0u) << "never seen: " << mechanism_names(needed & ~out.seen);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ProofMechanisms, ::testing::ValuesIn(proof_rooms()),
                         [](const ::testing::TestParamInfo<int> &info) { return "L" + std::to_string(info.param); });

// A canister counts as lowered only while the lift under it travels down.
struct LiftRide {
    const char *name;
    int a;        // the lift's a: 0 moving, 1 stopped
    int b;        // its speed: 2 down, 12 up
    bool lowered; // the explorer sees a canister lowered on a lift
};

class CanisterOnLift : public SimTest, public ::testing::WithParamInterface<LiftRide> {};

TEST_P(CanisterOnLift, IsSeenOnlyOnTheWayDown) {
    const LiftRide &ride = GetParam();
    // A lift in mid-shaft between two stoppers, a canister standing on it.
    load(room_lines() + robot_start_line(2100) + "39 2500 1300 0 0\n41 2500 1620 0 0\n" + "38 2500 1500 " +
         std::to_string(ride.a) + " " + std::to_string(ride.b) + "\n68 2520 1440 0 0\n");
    steps(5);
    EXPECT_EQ((mechanisms_in_world() & MECH_CANISTER_ON_LIFT) != 0, ride.lowered);
}

const LiftRide LIFT_RIDES[] = {
    {"Down", 0, 2, true},
    {"Up", 0, 12, false},
    {"Stopped", 1, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Rides, CanisterOnLift, ::testing::ValuesIn(LIFT_RIDES),
                         [](const ::testing::TestParamInfo<LiftRide> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Every shortcut the explorer once found stays closed: its tape no longer
// reaches the exit, or reaches it only the way the room means.
class ShortcutTapes : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
};

int episode_of_shortcut(const std::string &file_name) {
    return file_name.size() > 1 && file_name[0] == 'L' ? atoi(file_name.c_str() + 1) : 0;
}

TEST_F(ShortcutTapes, NoLongerLeadOutOfTheirRooms) {
    std::filesystem::path dir = source("levels/solutions/shortcuts");
    if (!std::filesystem::is_directory(dir)) {
        GTEST_SKIP() << "no shortcut has been found and closed yet";
    }
    int checked = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        int episode = episode_of_shortcut(name);
        if (entry.path().extension() != ".tape" || episode < 1) {
            continue;
        }
        SCOPED_TRACE(name);
        std::string error;
        ExploreOptions opt;
        opt.room.episode = episode;
        opt.room.data_dir = SKELVANE_BUILD_DIR;
        ASSERT_TRUE(room_mechanisms(source("levels/solutions/mechanisms.txt"), episode, &opt.needed, &error))
            << error;
        Tape proof, shortcut;
        ASSERT_TRUE(load_tape_file(proof_tape_path(episode).c_str(), &proof,
                                   &error))
            << error;
        ASSERT_TRUE(load_tape_file(entry.path().c_str(), &shortcut, &error)) << error;
        TapeOutcome proof_out;
        ASSERT_TRUE(measure_proof(proof, &opt, &proof_out));
        TapeOutcome out = play_watched_tape(opt.room, shortcut);
        if (out.exit) {
            EXPECT_GE(out.instances, opt.proof_instances);
            EXPECT_EQ(opt.needed & ~out.seen, 0u) << "never seen: " << mechanism_names(opt.needed & ~out.seen);
        }
        checked++;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
