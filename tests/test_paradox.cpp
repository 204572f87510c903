// The end-of-episode paradox count: after the exit the world runs on until
// every past instance has played its track out, and the instances that did
// not leave through their pad are counted.
#include "play/loop_steps.h"
#include "test_time_travel_fixture.h"

class ParadoxCount : public TravelTest {};

struct CountCase {
    const char *what;
    int episode;
    bool blocked;   // a lid closes over the pad its past self needs
    int paradoxes;
};

TEST_F(ParadoxCount, PastInstancesPlayOutAfterTheExit) {
    const CountCase cases[] = {
        {"past self reaches its pad", 8, false, 0},
        {"past self blocked", 8, true, 1},
        {"episode 30 counts none", 30, true, 0},
    };
    for (const CountCase &c : cases) {
        reset_world();
        reset_play_state();
        free_snapshots();
        reset_play_loop();
        start(pad_room(130), c.episode);
        ticks(300);
        walk_onto_pad();
        int departure = use_pad();
        ticks(25);
        Entity *two = robot();
        ASSERT_NE(two, nullptr) << c.what;
        tick_while([&] { return two->state != ROBOT_STANDING; });
        tick_while([&] { return two->x < 2700; }, CONTROL_PROPELLER | CONTROL_RIGHT, 200);
        if (c.blocked) {
            // Like a door shut over the slot: nothing a rewind brings back.
            Entity *lid = create_entity(KIND_WALL);
            lid->x = 2475;
            lid->y = UPPER_FLOOR_Y - 2;
            lid->width = 47;
            lid->height = 10;
            lid->solid = 1;
        }
        // The traveller leaves long before its past self would depart.
        ticks(10);
        ASSERT_LT(play.frame_counter, departure - 100) << c.what;
        leave_through_top();
        int exit_frame = play.frame_counter;
        ASSERT_EQ(play.end_counter, 1) << c.what;
        ASSERT_NE(instance(1), nullptr) << c.what;
        // The end sequence asks for the count.
        world.replay_view = true;
        play.replay_extra_steps = 999;
        count_paradoxes();
        EXPECT_EQ(play.paradox_count, c.paradoxes) << c.what;
        EXPECT_FALSE(world.replay_view) << c.what;
        if (c.episode != 30) {
            EXPECT_EQ(play.paradox_flags[1], c.paradoxes) << c.what;
            // The world behind the result screen is back at the win.
            EXPECT_EQ(play.frame_counter, exit_frame + 1) << c.what;
        }
        EXPECT_EQ(ranked_time(play.episode_time, play.paradox_count),
                  play.episode_time + 1500 * c.paradoxes)
            << c.what;
    }
}
