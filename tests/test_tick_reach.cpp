// Which Ticks the robot can reach: in an open room everything below a full
// propeller climb and nothing above it, nothing inside a sealed cell however
// low, and a tower (the stack a room is built around) raises every climb.
#include "frame/startup.h"
#include "play/tick_reach.h"
#include "sim/robot.h"
#include "sim_fixture.h"

#include <cstdio>
#include <unistd.h>

namespace {

// A sealed cell of invisible blocks on the floor, hollow inside.
constexpr int CELL_X0 = 2784, CELL_X1 = 3024; // against the right wall
constexpr int CELL_Y0 = FLOOR_Y - 240;
constexpr int BLOCK = 80;

std::string sealed_cell() {
    std::string s;
    for (int y = CELL_Y0; y < FLOOR_Y; y += BLOCK) {
        for (int x = CELL_X0; x < CELL_X1; x += BLOCK) {
            bool hollow = y == CELL_Y0 + BLOCK && x > CELL_X0 && x < CELL_X1 - BLOCK;
            if (!hollow) {
                s += "96 " + std::to_string(x) + " " + std::to_string(y) + " 0 0\n";
            }
        }
    }
    return s;
}

bool inside_hollow(const TickSpot &t) {
    return t.x >= CELL_X0 + BLOCK && t.x < CELL_X1 - BLOCK && t.y >= CELL_Y0 + BLOCK && t.y < CELL_Y0 + 2 * BLOCK;
}

class TickReachTest : public SimTest {
protected:
    std::string level_path;

    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
    void TearDown() override {
        if (!level_path.empty()) {
            remove(level_path.c_str());
        }
        SimTest::TearDown();
    }

    TickReach measure(const std::string &text, int stack = REACH_DEFAULT_STACK) {
        char path[] = "/tmp/skelvane_reach_XXXXXX";
        int fd = mkstemp(path);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
        close(fd);
        level_path = path;
        RunOptions room;
        room.level_file = level_path;
        return measure_tick_reach(room, stack);
    }
};

TEST_F(TickReachTest, AnOpenRoomIsReachableUpToAFullClimb) {
    TickReach r = measure(room_lines() + robot_start_line(2100));
    ASSERT_TRUE(r.loaded);
    ASSERT_GT(r.ticks, 0);
    ASSERT_FALSE(r.unreachable.empty());
    // The robot's head rises at most a full climb above its standing place.
    int highest_head = FLOOR_Y - ROBOT_HEIGHT - REACH_CLIMB;
    for (const TickSpot &t : r.unreachable) {
        EXPECT_LE(t.y + 10, highest_head + 5) << t.x << "," << t.y;
    }
    EXPECT_EQ(r.reachable + (int)r.unreachable.size(), r.ticks);
    EXPECT_GT(r.reachable, 0);
}

TEST_F(TickReachTest, ATowerReachesTheCeiling) {
    TickReach r = measure(room_lines() + robot_start_line(2100), 500);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.reachable, r.ticks);
}

TEST_F(TickReachTest, NothingInsideASealedCellIsReachable) {
    TickReach r = measure(room_lines() + sealed_cell() + robot_start_line(2100));
    ASSERT_TRUE(r.loaded);
    int sealed = 0;
    for (const TickSpot &t : r.unreachable) {
        sealed += inside_hollow(t);
    }
    EXPECT_GT(sealed, 0) << "no Tick was placed in the hollow";
    // Beside the cell the reach is the open room's (the cell is a little
    // higher than a climb, so its top stays out of reach too).
    for (const TickSpot &t : r.unreachable) {
        bool above_cell = t.x + 10 > CELL_X0 && t.x < CELL_X1;
        EXPECT_TRUE(above_cell || t.y + 10 <= FLOOR_Y - ROBOT_HEIGHT - REACH_CLIMB + 5) << t.x << "," << t.y;
    }
}

// Every designed room, from the level archive: no Tick in a pocket. A room
// built around a tower names what the tower adds to a climb.
struct RoomReach {
    int episode;
    int stack;
};

const RoomReach DESIGNED_ROOMS[] = {
    {1, REACH_DEFAULT_STACK},  {2, REACH_DEFAULT_STACK},  {3, REACH_DEFAULT_STACK},
    {4, 205}, // a large and a medium crate and one past self
    {5, REACH_DEFAULT_STACK},  {6, REACH_DEFAULT_STACK},  {7, REACH_DEFAULT_STACK},
    {8, REACH_DEFAULT_STACK},  {9, REACH_DEFAULT_STACK},  {10, REACH_DEFAULT_STACK},
    {11, REACH_DEFAULT_STACK}, {12, REACH_DEFAULT_STACK}, {13, REACH_DEFAULT_STACK}, {14, REACH_DEFAULT_STACK},
    {15, REACH_DEFAULT_STACK}, {16, REACH_DEFAULT_STACK},
};

void PrintTo(const RoomReach &r, std::ostream *os) {
    *os << "L" << r.episode << " stack " << r.stack;
}

class RoomTicks : public SimTest, public ::testing::WithParamInterface<RoomReach> {
protected:
    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
};

TEST_P(RoomTicks, EveryTickIsWithinReach) {
    RunOptions room;
    room.episode = GetParam().episode;
    room.data_dir = SKELVANE_BUILD_DIR;
    TickReach r = measure_tick_reach(room, GetParam().stack);
    ASSERT_TRUE(r.loaded);
    EXPECT_GT(r.ticks, 0);
    std::string spots;
    for (const TickSpot &t : r.unreachable) {
        spots += " (" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
    }
    EXPECT_EQ(r.reachable, r.ticks) << "out of reach:" << spots;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomTicks, ::testing::ValuesIn(DESIGNED_ROOMS),
                         [](const ::testing::TestParamInfo<RoomReach> &info) {
                             return "L" + std::to_string(info.param.episode);
                         });

} // namespace
