// Gamma radiation: a robot of any age entering a trigger starts the room's
// one countdown; the wave then sweeps down the room killing every robot.
#include "sim/events.h"
#include "sim/gamma.h"
#include "test_boxes_fixture.h"

#include <cstdlib>
#include <unistd.h>

class Gamma : public MechTest {
protected:
    // A past instance's track: standing until frame 30, walking right until
    // frame 100, then standing until frame 900.
    static TrackRecord *walk_right_track() {
        TrackRecord *head = new TrackRecord;
        TrackRecord *tail = head;
        for (int f = 1; f <= 900; f++) {
            TrackRecord *t = new TrackRecord;
            t->frame = f;
            t->controls = f >= 30 && f <= 100 ? CONTROL_RIGHT : 0;
            tail->next = t;
            tail = t;
        }
        return head;
    }
    static Entity *wave() { return first_of(KIND_GAMMA_WAVE); }
};

// The present robot stands at x 2800; a past instance arrives at x 2200 on
// frame 1 and walks right through two triggers: one at x 2400 with a delay
// of 100 frames, one at x 2560 with a delay of 5.
TEST_F(Gamma, APastInstancesTriggerStartsTheWaveThatKillsThePresentOne) {
    load(room_lines() + robot_start_line(2800) + line(56, 2400, FLOOR_Y - 80, 0, 100) +
         line(56, 2560, FLOOR_Y - 80, 0, 5));
    Entity *present = robot();
    present->param4 = 2;
    play.instance_count = 2;
    ScheduledEvent *arrival = push_event(1, EVENT_ARRIVAL);
    arrival->arg1 = 2200;
    arrival->arg2 = FLOOR_Y - 65;
    arrival->instance = 1;
    arrival->track = walk_right_track();
    int entered = steps_until([] { return play.countdown_end != 0; }, 200);
    ASSERT_GT(entered, 0);
    Entity *past = nullptr;
    for (Entity *e : of_kind(KIND_ROBOT)) {
        if (e != present) {
            past = e;
        }
    }
    ASSERT_NE(past, nullptr);
    EXPECT_GT(past->x + past->width, 2400); // it was the past one that entered
    EXPECT_EQ(play.countdown_end, entered + 100);
    EXPECT_EQ(play.event_list->type, EVENT_GAMMA_WAVE);
    EXPECT_EQ(play.event_list->frame, entered + 100);
    // The second trigger, entered later, changes nothing.
    steps(60);
    EXPECT_GT(past->x + past->width, 2560);
    EXPECT_EQ(play.countdown_end, entered + 100);
    while (play.frame_counter < entered + 99) {
        step();
    }
    EXPECT_EQ(wave(), nullptr);
    step();
    ASSERT_NE(wave(), nullptr);
    EXPECT_EQ(wave()->y, 950);
    int killed = steps_until([&] { return present->state == ROBOT_HIT; }, 600);
    ASSERT_GT(killed, 0);
    EXPECT_EQ(play.death_cause, DEATH_GAMMA);
    EXPECT_EQ(wave()->param1, 10); // it flashes when it kills
    EXPECT_GT(heard(33, 1000), 0);
}

struct SpeedCase {
    int episode;
    int speed;
};

TEST_F(Gamma, TheWaveIsSlowerInEpisodesTwentySevenAndThirtyFour) {
    const SpeedCase cases[] = {{1, 2}, {26, 2}, {27, 1}, {34, 1}, {35, 2}};
    for (const SpeedCase &c : cases) {
        SetUp();
        load(room_lines(), c.episode);
        push_event(1, EVENT_GAMMA_WAVE);
        step();
        int y = wave()->y;
        steps(10);
        EXPECT_EQ(wave()->y - y, 10 * c.speed) << c.episode;
        TearDown();
    }
}

TEST_F(Gamma, TheWaveIsGoneFiftyPixelsBelowTheRoom) {
    load(room_lines());
    push_event(1, EVENT_GAMMA_WAVE);
    step();
    Entity *w = wave();
    w->y = 1768 + 48;
    step();
    EXPECT_EQ(wave(), w);
    step();
    EXPECT_EQ(wave(), nullptr);
}

TEST_F(Gamma, WithoutARobotInsideNothingStarts) {
    load(room_lines() + robot_start_line(2800) + line(56, 2400, FLOOR_Y - 80, 0, 100));
    steps(50);
    EXPECT_EQ(play.countdown_end, 0);
    EXPECT_EQ(wave(), nullptr);
}

// The whole play through the headless driver: the player walks into the
// trigger by tape, and the wave that comes 50 frames later ends the run.
TEST_F(Gamma, ATapedWalkIntoTheTriggerEndsInDeathByGamma) {
    char path[] = "/tmp/skelvane_gamma_XXXXXX";
    int fd = mkstemp(path);
    std::string room = room_lines() + robot_start_line(2200) + line(56, 2400, FLOOR_Y - 80, 0, 50);
    ASSERT_EQ(write(fd, room.data(), room.size()), (ssize_t)room.size());
    close(fd);
    RunOptions opt;
    opt.level_file = path;
    std::string error;
    ASSERT_TRUE(parse_tape("5 -\n60 RIGHT\n600 -\n", &opt.tape, &error)) << error;
    std::string out;
    run_headless(opt, &out);
    unlink(path);
    EXPECT_NE(out.find("\"death_cause\":5"), std::string::npos) << out;
    EXPECT_NE(out.find("\"result\":"), std::string::npos);
}
