// The robot's motion and energy, driven frame by frame in a small room.
#include "sim/events.h"
#include "sim/track.h"
#include "sim_fixture.h"

// Drives the robot through a small room one frame at a time and checks flight, pushing, landing,
// energy, deaths, arrivals, exits and track replay against exact pixel and frame counts. Most
// tests begin with standing_right, which loads the room, steps once past the frame that ignores
// controls, and forces a standing-right pose so the test's first control acts at once. Tests that
// loop over cases clear world and play state with reset_world and reset_play_state before the next
// load. Past instances come from TrackRecord chains that the tests build by hand, each starting
// with a header record, and attach to events made by push_event.
class Robot : public SimTest {
protected:
    // A room with the robot standing on the floor facing right, past the
    // first frame (on which every control is ignored).
    Entity *standing_right(const std::string &extra = "", int x = 2200) {
        // extra adds level lines such as boxes or walls after the start line, and x moves the
        // start line along the floor.
        load(room_lines() + robot_start_line(x) + extra);
        // The first frame ignores every control, so stepping once here makes the caller's first
        // control count.
        step();
        Entity *r = robot();
        // Forcing the pose and clearing anim skips the turn toward the viewer that a plain
        // ROBOT_STANDING robot plays before it walks right.
        r->state = ROBOT_STANDING_RIGHT;
        r->anim = 0;
        return r;
    }
};

TEST_F(Robot, TakeOffRisesZeroZeroOneTwoThreeThenFour) {
    Entity *r = standing_right();
    int y = r->y;
    // The take-off frame only changes state; y stays put and the rise starts on the next frame.
    step(CONTROL_PROPELLER); // enters flight
    EXPECT_EQ(r->state, ROBOT_FLYING_RIGHT);
    EXPECT_EQ(r->y, y);
    // param1 is the vertical speed, negative upward: it grows by one a frame to the cap of -6,
    // while the actual rise lags and settles at 4 px a frame from the sixth frame on.
    const int rises[] = {0, 0, 1, 2, 3, 4, 4, 4, 4};
    const int speeds[] = {-2, -3, -4, -5, -6, -6, -6, -6, -6};
    for (int i = 0; i < 9; i++) {
        int before = r->y;
        step(CONTROL_PROPELLER);
        EXPECT_EQ(before - r->y, rises[i]) << "frame " << i + 1 << " after take-off";
        EXPECT_EQ(r->param1, speeds[i]) << "frame " << i + 1 << " after take-off";
    }
}

TEST_F(Robot, FullTankFlightReachesTheMapsApex) {
    Entity *r = standing_right();
    int floor_y = r->y;
    int apex = 0, apex_frame = 0, empty_frame = 0, landed_frame = 0;
    // Stops at landing or after 120 frames, whichever comes first.
    for (int i = 1; i <= 120 && !landed_frame; i++) {
        step(CONTROL_PROPELLER);
        if (floor_y - r->y > apex) {
            apex = floor_y - r->y;
            apex_frame = i;
        }
        // link holds the energy: it runs out on frame 61, yet the robot keeps coasting up to its
        // apex on frame 63.
        if (!empty_frame && r->link == 0) {
            empty_frame = i;
        }
        // i > 5 skips the take-off frame and the zero rises after it, when y still equals floor_y.
        if (i > 5 && r->y == floor_y) {
            landed_frame = i;
        }
    }
    EXPECT_EQ(apex, 232);
    EXPECT_EQ(apex_frame, 63);
    EXPECT_EQ(empty_frame, 61);
    EXPECT_EQ(landed_frame, 86);
}

TEST_F(Robot, ReleasingThePropellerStopsTheRiseWithinThreeFrames) {
    Entity *r = standing_right();
    // Twenty held frames are far more than the five needed to reach the -6 cap.
    steps(20, CONTROL_PROPELLER);
    ASSERT_EQ(r->param1, -6);
    const int rises[] = {4, 2, 0};
    for (int rise : rises) {
        int before = r->y;
        step();
        EXPECT_EQ(before - r->y, rise);
    }
}

TEST_F(Robot, PushingBoxesMovesByTheirFactor) {
    struct Case {
        const char *type; // level line type
        int image;
        int moved;
    };
    // Each case gives a box line type, the image whose height sets the box on the floor (y =
    // FLOOR_Y - height), and the pixels the robot gains per frame while pushing it.
    const Case cases[] = {{"2", 8, 5}, {"3", 9, 3}, {"37", 106, 2}, {"4", 10, 1}};
    for (const Case &c : cases) {
        int box_w, box_h;
        image_size(c.image, &box_w, &box_h);
        int box_x = 2300;
        std::string box =
            std::string(c.type) + " " + std::to_string(box_x) + " " + std::to_string(FLOOR_Y - box_h) + " 0 0\n";
        Entity *r = standing_right(box, box_x - 40);
        Entity *b = of_kind(KIND_BOX)[0];
        // A walking pose with param2 at 6, so the push is measured at full walking speed, not
        // while speeding up from a stand.
        r->state = ROBOT_WALKING_RIGHT;
        r->anim = 2;
        r->param2 = 6;
        for (int i = 0; i < 5; i++) {
            int bx = b->x;
            int rx = r->x;
            step(CONTROL_RIGHT);
            EXPECT_EQ(r->x - rx, c.moved) << "box type " << c.type;
            // The box stays flush 40 px right of the robot, moving exactly as far as the robot
            // does each frame.
            EXPECT_EQ(b->x, r->x + 40) << "box type " << c.type;
            EXPECT_GT(b->x, bx);
        }
        // Clear everything so the next case loads into an empty world.
        reset_world();
        reset_play_state();
    }
}

TEST_F(Robot, BoxAgainstAWallStopsTheRobotDead) {
    // A type-2 box at 2300 rests against a type-96 block at 2340; the robot at 2260 touches the
    // box, so a right control moves neither.
    Entity *r = standing_right("2 2300 1648 0 0\n96 2340 1608 0 0\n", 2260);
    r->state = ROBOT_WALKING_RIGHT;
    r->anim = 2;
    r->param2 = 6;
    for (int i = 0; i < 5; i++) {
        step(CONTROL_RIGHT);
        EXPECT_EQ(r->x, 2260);
    }
}

TEST_F(Robot, LandingBouncesAtAFifthAndRefills) {
    struct Case {
        int speed_before_gravity;
        int link;
        int controls;
        int param1_after;
        int link_after;
    };
    // The bounce is a fifth of the landing speed (speed before gravity plus one), rounded down and
    // negated: 10 gives -2, 5 gives -1, 4 gives 0, 30 gives -6.
    const Case cases[] = {
        {9, 60, 0, -2, 60},                  // lands at 10: bounces at -2
        {3, 60, 0, 0, 60},                   // lands at 4: no bounce
        {4, 60, 0, -1, 60},                  // lands at 5: the smallest bounce
        {29, 60, 0, -6, 60},                 // lands at 30
        {9, 20, 0, -2, 60},                  // refilled on landing
        {9, 20, CONTROL_PROPELLER, -2, 59},  // refill cancels the bounce, thrust -2
        {9, 60, CONTROL_PROPELLER, -4, 59},  // full tank: bounce -2, thrust -2
    };
    for (const Case &c : cases) {
        Entity *r = standing_right();
        r->state = ROBOT_FLYING_RIGHT;
        r->anim = 0;
        // Example: speed 9 becomes 10 after gravity, y starts 7 px above the resting y FLOOR_Y -
        // 65, and the robot moves 7 and stops on the floor.
        r->y = FLOOR_Y - 65 - (c.speed_before_gravity + 1) + 3; // 3 px short of a full move
        r->param1 = c.speed_before_gravity;
        r->link = c.link;
        // A full tank here is 60: landing refills 20 to 60, and a held propeller then spends one
        // unit, leaving 59.
        step(c.controls);
        EXPECT_EQ(r->y, FLOOR_Y - 65) << c.speed_before_gravity;
        EXPECT_EQ(r->param1, c.param1_after) << c.speed_before_gravity << " link " << c.link;
        EXPECT_EQ(r->link, c.link_after) << c.speed_before_gravity << " link " << c.link;
        reset_world();
        reset_play_state();
    }
}

TEST_F(Robot, FallingFiftyPixelsBelowTheRoomKills) {
    // The robot starts with nothing to land on and falls until it is removed; the 200-frame cap
    // ends the loop if it never is.
    load("31 2000 1000 0 0\n32 3024 1768 0 0\n1 2150 1400 0 0\n");
    Entity *r = robot();
    int last_y = r->y;
    int frames = 0;
    while (world.present_robot && frames < 200) {
        // last_y keeps the position from the last update before removal.
        last_y = world.present_robot->y;
        step();
        frames++;
    }
    EXPECT_TRUE(play.dead);
    EXPECT_EQ(play.death_cause, DEATH_FELL);
    EXPECT_GT(last_y, play.room_bottom + 50); // removed on the update after it passed the line
    // Flag index 1 belongs to the present instance; falling sets it, whereas leaving through the
    // exit leaves it at 0.
    EXPECT_EQ(play.paradox_flags[1], 1);
    EXPECT_TRUE(of_kind(KIND_ROBOT).empty());
}

TEST_F(Robot, AnInstanceArrivingOnThePresentOneKillsIt) {
    Entity *r = standing_right();
    // The arriving instance will still hold controls later, so it stays.
    TrackRecord *track = new TrackRecord{0, 0, 0, new TrackRecord{100, 0, CONTROL_RIGHT, nullptr}};
    // The arrival lands on the next frame exactly at the present robot's position, as instance 2.
    ScheduledEvent *ev = push_event(play.frame_counter + 1, EVENT_ARRIVAL);
    ev->arg1 = r->x;
    ev->arg2 = r->y;
    ev->track = track;
    ev->instance = 2;
    play.instance_count = 2;
    step();
    EXPECT_EQ(play.death_cause, DEATH_ARRIVAL);
    EXPECT_EQ(r->state, ROBOT_HIT);
    // The hit shows on the arrival frame; play.dead and removal of the present robot follow one
    // frame later, leaving only the arrival, whose param4 is its instance number.
    step();
    EXPECT_TRUE(play.dead);
    EXPECT_EQ(world.present_robot, nullptr);
    std::vector<Entity *> robots = of_kind(KIND_ROBOT);
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_EQ(robots[0]->param4, 2);
}

TEST_F(Robot, ArrivalsPastTheLimitEndInTimeAphasia) {
    standing_right();
    play.instance_count = 94;
    int frame = play.frame_counter + 1;
    // With 94 instances so far the next arrival is number 95, still allowed; the one after it is
    // over the limit and leaves a wreck at its arrival x.
    update_world(2500, FLOOR_Y - 65, frame, false); // instance 95: allowed
    EXPECT_FALSE(play.dead);
    EXPECT_EQ(world.present_robot->param4, 95);
    update_world(2700, FLOOR_Y - 65, frame + 1, false); // the 96th instance
    EXPECT_TRUE(play.dead);
    EXPECT_EQ(play.death_cause, DEATH_APHASIA);
    std::vector<Entity *> wrecks = of_kind(KIND_APHASIA_WRECK);
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_EQ(wrecks[0]->x, 2700);
    EXPECT_EQ(wrecks[0]->frame_image, 157);
}

TEST_F(Robot, ArrivalLimitCountsDown) {
    // A type-64 line with last number 2 limits arrivals: the first two count arrivals_left down to
    // 1 and 0 with a 250-frame notice, and the third kills.
    standing_right("64 0 0 0 2\n");
    int frame = play.frame_counter;
    for (int n = 1; n <= 3; n++) {
        update_world(2200 + 200 * n, FLOOR_Y - 65, frame + n, false);
        EXPECT_EQ(play.dead, n == 3) << n;
        if (n < 3) {
            EXPECT_EQ(play.arrivals_left, 2 - n);
            EXPECT_EQ(play.arrival_notice, 250);
        }
    }
}

TEST_F(Robot, PastInstanceDissolvesWhenItsTrackRunsOut) {
    standing_right();
    // An earlier instance that walked right on frames 40..49 and left then.
    TrackRecord *head = new TrackRecord;
    TrackRecord *tail = head;
    for (int f = 40; f < 50; f++) {
        tail->next = new TrackRecord{f, 0, CONTROL_RIGHT, nullptr};
        tail = tail->next;
    }
    // The instance arrives on frame 5 but has no control records before frame 40.
    ScheduledEvent *ev = push_event(5, EVENT_ARRIVAL);
    ev->arg1 = 2500;
    ev->arg2 = FLOOR_Y - 65;
    ev->track = head;
    ev->instance = 2;
    play.instance_count = 2;
    Entity *past = nullptr;
    while (play.frame_counter < 49) {
        step();
        for (Entity *e : of_kind(KIND_ROBOT)) {
            if (e->param4 == 2) {
                past = e;
            }
        }
    }
    ASSERT_NE(past, nullptr);
    EXPECT_GT(past->x, 2500);
    EXPECT_NE(past->state, ROBOT_DISSOLVING);
    step(); // frame 50: the track has run out
    EXPECT_EQ(past->state, ROBOT_DISSOLVING);
    EXPECT_FALSE(past->solid);
    int frames = 0;
    while (of_kind(KIND_ROBOT).size() == 2 && frames < 100) {
        step();
        frames++;
    }
    EXPECT_EQ(frames, 24); // gone on the 25th frame of dissolving
    // Instance 2's flag is set when it dissolves, and the player does not die.
    EXPECT_EQ(play.paradox_flags[2], 1);
    EXPECT_FALSE(play.dead);
}

TEST_F(Robot, FrameOneIgnoresControlsButTheTrackKeepsThem) {
    load(room_lines() + robot_start_line(2200));
    Entity *r = robot();
    step(CONTROL_RIGHT | CONTROL_PROPELLER);
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_EQ(r->x, 2200);
    // The track begins with a header record; the next one, for frame 1, keeps the raw controls the
    // robot ignored.
    TrackRecord *rec = play.event_list->track->next;
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->frame, 1);
    EXPECT_EQ(rec->controls, CONTROL_RIGHT | CONTROL_PROPELLER);
    step(CONTROL_RIGHT);
    // From plain ROBOT_STANDING a right control starts a turn, not a walk.
    EXPECT_EQ(r->state, ROBOT_TURNING_VIEWER_TO_RIGHT);
}

TEST_F(Robot, InputModesMaskControls) {
    Entity *r = standing_right();
    // Mode 2 drops the propeller and mode 1 the directions; mode 0 passes all controls.
    play.input_mode = 2;
    steps(3, CONTROL_PROPELLER);
    EXPECT_EQ(r->state, ROBOT_STANDING_RIGHT);
    play.input_mode = 1;
    steps(3, CONTROL_RIGHT);
    EXPECT_EQ(r->state, ROBOT_STANDING_RIGHT);
    play.input_mode = 0;
    step(CONTROL_RIGHT);
    EXPECT_EQ(r->state, ROBOT_WALKING_RIGHT);
}

TEST_F(Robot, DrainedRobotCrawlsAndCannotFly) {
    Entity *r = standing_right();
    // Negative energy leaves the robot drained: it crawls right at 2 px and left at 1 px a frame,
    // cannot take off, and smokes.
    r->link = -10;
    steps(10, CONTROL_RIGHT);
    EXPECT_EQ(r->param2, 2);
    int x = r->x;
    step(CONTROL_RIGHT);
    EXPECT_EQ(r->x - x, 2);
    steps(20, CONTROL_LEFT);
    x = r->x;
    step(CONTROL_LEFT);
    EXPECT_EQ(x - r->x, 1);
    steps(5, CONTROL_PROPELLER);
    EXPECT_NE(r->state, ROBOT_FLYING_RIGHT);
    EXPECT_NE(r->state, ROBOT_FLYING_LEFT);
    EXPECT_FALSE(of_kind(KIND_EFFECT_PARTICLE).empty()); // it smokes
}

TEST_F(Robot, CompanionEnergyNeverRunsOut) {
    // Loading with 20 as the second argument gives a robot whose energy starts at ENERGY_SURPLUS.
    load(room_lines() + robot_start_line(2200), 20);
    Entity *r = robot();
    EXPECT_EQ(r->link, ENERGY_SURPLUS);
    step();
    r->state = ROBOT_STANDING_RIGHT;
    steps(150, CONTROL_PROPELLER);
    EXPECT_EQ(r->link, ENERGY_SURPLUS - 1); // pinned each frame, spent once
    EXPECT_EQ(r->param1, -6);
}

TEST_F(Robot, LeavingThroughTheOpenExitEndsThePlay) {
    // Exit picture origin (2300, 1568): its 1x1 threshold is at (2360, 1688).
    load(room_lines() + "45 2300 1568 0 0\n" + robot_start_line(2340));
    step();
    Entity *door = of_kind(KIND_EXIT_DOOR)[0];
    TrackRecord *head = play.event_list->track;
    // The robot already stands inside the threshold, so one frame takes it out of the room.
    step(CONTROL_PROPELLER);
    EXPECT_EQ(play.end_counter, 1);
    EXPECT_EQ(world.present_robot, nullptr);
    EXPECT_EQ(door->state, 80);
    EXPECT_TRUE(of_kind(KIND_ROBOT).empty());
    std::vector<Entity *> effects = of_kind(KIND_ANIMATION_EFFECT);
    ASSERT_EQ(effects.size(), 1u);
    // Created during the walk before the robot's place in the list: first
    // updated (and animated) on the next frame.
    EXPECT_EQ(effects[0]->anim_tick, 0);
    TrackRecord *t = head;
    while (t->next) {
        t = t->next;
    }
    // The last record is the departure mark, dated one frame after the current counter.
    EXPECT_EQ(t->controls, MARK_DEPARTURE);
    EXPECT_EQ(t->frame, play.frame_counter + 1);
    EXPECT_EQ(play.paradox_flags[1], 0);
}

TEST_F(Robot, PastInstanceReplaysItsTrackFaithfully) {
    std::string script = room_lines() + "2 2500 1648 0 0\n";
    load(script + robot_start_line(2200));
    struct Pose {
        int x, y, state;
    };
    std::vector<Pose> live;
    // Right until frame 29, then propeller with left on frames where f % 7 < 3 until 69, right
    // until 89, then nothing.
    auto controls_at = [](int f) {
        if (f < 30) {
            return (int)CONTROL_RIGHT;
        }
        if (f < 70) {
            return CONTROL_PROPELLER | (f % 7 < 3 ? CONTROL_LEFT : 0);
        }
        return f < 90 ? (int)CONTROL_RIGHT : 0;
    };
    for (int f = 1; f <= 120; f++) {
        step(controls_at(f));
        live.push_back({robot()->x, robot()->y, robot()->state});
    }
    // Take the track away from the event list and replay it in a fresh room.
    TrackRecord *track = play.event_list->track;
    play.event_list->track = nullptr;
    robot()->track_node = nullptr;
    reset_play_state();
    load(script);
    // The replayed robot is built as instance 1 at the same start as the live run, from the
    // recorded track.
    Entity *past = create_robot(2200, FLOOR_Y - 65, track, 1);
    past->state = ROBOT_STANDING;
    past->fade = 0;
    past->anim = 1;
    // It holds its last control on frame 89 and dissolves from frame 90 on.
    for (int f = 1; f <= 89; f++) {
        step();
        ASSERT_EQ(of_kind(KIND_ROBOT).size(), 1u) << f;
        // live[f - 1] holds the pose after live frame f, so both runs are compared after the same
        // frame.
        EXPECT_EQ(past->x, live[f - 1].x) << f;
        EXPECT_EQ(past->y, live[f - 1].y) << f;
        EXPECT_EQ(past->state, live[f - 1].state) << f;
    }
    step();
    EXPECT_EQ(past->state, ROBOT_DISSOLVING);
    free_track(track);
}
