// Doors, the exit door and room labels: link receivers driven by pending
// signals and by the end of their animations.
#include "sim/door.h"
#include "sim/events.h"
#include "sim/exit_door.h"
#include "sim/robot.h"
#include "sim/signals.h"
#include "test_signals_fixture.h"

class Doors : public SignalTest {
protected:
    // A door whose slab spans x 2480..2520, y 1588..1688 when shut.
    static std::string door_line(int a) { return line(8, 2480, FLOOR_Y - 120, a, 0); }
    // A scripted send of `a` (sender coding) at `frame`.
    static std::string event_line(int a, int frame) { return line(46, 0, 0, a, frame); }

    std::vector<int> door_states(const Entity *d, int frames) {
        std::vector<int> states;
        for (int i = 0; i < frames; i++) {
            step();
            states.push_back(d->state);
        }
        return states;
    }
};

TEST_F(Doors, ClosingDoorShattersABoxAndKillsTheRobot) {
    struct Case {
        const char *what;
        std::string in_doorway;
    };
    const Case cases[] = {
        {"box", robot_start_line(2100) + line(2, 2480, FLOOR_Y - 40, 0, 0)},
        // Only the robot's right corner is under the door.
        {"robot", robot_start_line(2445)},
        {"wall", robot_start_line(2100) + line(96, 2470, FLOOR_Y - 80, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        load(room_lines() + door_line(500) + c.in_doorway + event_line(520, 5));
        Entity *door = first_of(KIND_DOOR);
        size_t walls = of_kind(KIND_WALL).size();
        steps(5);
        EXPECT_EQ(door->state, DOOR_OPEN);
        EXPECT_EQ(door->height, 0);
        step(); // the off written at frame 5 reaches the door at frame 6
        EXPECT_EQ(door->state, DOOR_CLOSING);
        EXPECT_EQ(door->height, DOOR_HEIGHT);
        EXPECT_EQ(heard(22, 1000), 1);
        steps(3);
        if (std::string(c.what) == "box") {
            EXPECT_TRUE(of_kind(KIND_BOX).empty());
            EXPECT_EQ(heard(11), 1);
            EXPECT_FALSE(play.dead);
        } else if (std::string(c.what) == "robot") {
            EXPECT_EQ(robot(), nullptr);
            EXPECT_TRUE(play.dead);
            EXPECT_EQ(play.death_cause, DEATH_DOOR);
        } else {
            EXPECT_EQ(of_kind(KIND_WALL).size(), walls);
            EXPECT_FALSE(play.dead);
        }
    }
}

TEST_F(Doors, OpensThenClosesWithItsAnimations) {
    load(room_lines() + robot_start_line(2100) + door_line(501) + event_line(510, 2) + event_line(520, 30));
    Entity *door = first_of(KIND_DOOR);
    EXPECT_EQ(door->state, DOOR_CLOSED);
    EXPECT_EQ(door->height, DOOR_HEIGHT);
    std::vector<int> states = door_states(door, 50);
    // On at frame 2, seen at frame 3; the four-picture opening takes 12
    // ticks, its last one ends at frame 14.
    EXPECT_EQ(states[1], DOOR_CLOSED);
    EXPECT_EQ(states[2], DOOR_OPENING);
    EXPECT_EQ(states[12], DOOR_OPENING);
    EXPECT_EQ(states[13], DOOR_OPEN);
    EXPECT_EQ(states[30], DOOR_CLOSING);
    EXPECT_EQ(states[41], DOOR_CLOSED);
    EXPECT_EQ(heard(22, 1100), 1);
    EXPECT_EQ(heard(23, 800), 1);
    EXPECT_EQ(heard(22, 1000), 1);
    EXPECT_EQ(heard(24, 1000), 1);
}

TEST_F(Doors, OneShotDoorClosesRightAfterOpening) {
    load(room_lines() + robot_start_line(2100) + door_line(511) + event_line(510, 2));
    Entity *door = first_of(KIND_DOOR);
    ASSERT_EQ(door->link_mode, RECEIVER_ONE_SHOT);
    std::vector<int> states = door_states(door, 30);
    EXPECT_EQ(states[2], DOOR_OPENING);
    EXPECT_EQ(door->state, DOOR_CLOSED);
    EXPECT_EQ(states[13], DOOR_OPEN);
    EXPECT_EQ(states[14], DOOR_CLOSING); // the very next frame
}

TEST_F(Doors, OffWhileOpeningFinishesOpeningThenCloses) {
    load(room_lines() + robot_start_line(2100) + door_line(501) + event_line(510, 2) + event_line(520, 5));
    Entity *door = first_of(KIND_DOOR);
    std::vector<int> states = door_states(door, 30);
    EXPECT_EQ(states[12], DOOR_OPENING);
    EXPECT_EQ(states[13], DOOR_OPEN);
    EXPECT_EQ(states[14], DOOR_CLOSING);
}

TEST_F(Doors, UnlinkedDoorIgnoresOnButBreaks) {
    load(room_lines() + robot_start_line(2100) + door_line(1) + event_line(10, 2));
    Entity *door = first_of(KIND_DOOR);
    ASSERT_EQ(door->link_mode, RECEIVER_UNLINKED);
    steps(20);
    EXPECT_EQ(door->state, DOOR_CLOSED);
    push_event(play.frame_counter + 1, EVENT_SIGNAL_BREAK)->arg1 = 0;
    steps(2);
    EXPECT_EQ(door->state, DOOR_BROKEN);
    steps(80);
    EXPECT_EQ(door->height, 0);
}

TEST_F(Doors, BrokenDoorStaysShutSixtyFramesThenBurstsOpenForGood) {
    load(room_lines() + robot_start_line(2100) + door_line(500) + event_line(520, 2));
    Entity *door = first_of(KIND_DOOR);
    steps(3); // closing from frame 3
    ASSERT_EQ(door->state, DOOR_CLOSING);
    door->signal = SIGNAL_BREAK;
    step();
    int broke_at = play.frame_counter;
    ASSERT_EQ(door->state, DOOR_BROKEN);
    int burst_at = 0, closed_picture_at = 0;
    for (int i = 0; i < 100; i++) {
        step();
        if (!closed_picture_at && door->anim == 21) {
            closed_picture_at = play.frame_counter;
        }
        if (!burst_at && door->height == 0) {
            burst_at = play.frame_counter;
        }
    }
    EXPECT_EQ(door->state, DOOR_BROKEN);
    EXPECT_GT(closed_picture_at, broke_at); // the closing picture plays out first
    EXPECT_EQ(burst_at - broke_at, 59);     // counted 1..60 from the frame it broke
    EXPECT_EQ(heard(11, 1000), 1);
    int debris = 0;
    for (Entity *p : of_kind(KIND_EFFECT_PARTICLE)) {
        debris += p->image == 248;
    }
    EXPECT_EQ(debris, 2);
    // On, off and break again: it never shuts.
    for (int value : {SIGNAL_ON, SIGNAL_OFF, SIGNAL_BREAK}) {
        door->signal = value;
        steps(70);
        EXPECT_EQ(door->height, 0);
    }
}

TEST_F(Doors, ExitDoorOpensAndClosesOnItsChannelWhateverItsMode) {
    // Channel 0: an unlinked receiver elsewhere, but the exit answers.
    load(room_lines() + robot_start_line(2100) + line(45, 2600, FLOOR_Y - 120, 1, 0) + event_line(10, 2) +
         event_line(20, 40));
    Entity *exit = first_of(KIND_EXIT_DOOR);
    ASSERT_EQ(exit->state, EXIT_CLOSED);
    std::vector<int> states = door_states(exit, 60);
    // Each animation takes over the tick of the one before. The on is seen
    // at frame 3 with the closed picture on tick 2, so the three-picture
    // opening is done at tick 8 six frames later; the off is seen at frame
    // 41 with the open picture on tick 2 again.
    EXPECT_EQ(states[2], EXIT_OPENING);
    EXPECT_EQ(states[7], EXIT_OPENING);
    EXPECT_EQ(states[8], EXIT_OPEN);
    EXPECT_EQ(states[40], EXIT_CLOSING);
    EXPECT_EQ(states[45], EXIT_CLOSING);
    EXPECT_EQ(states[46], EXIT_CLOSED);
}

TEST_F(Doors, ExitHoldsThirtyFramesAfterADeparture) {
    load(room_lines() + robot_start_line(2100) + line(45, 2600, FLOOR_Y - 120, 0, 0));
    Entity *exit = first_of(KIND_EXIT_DOOR);
    exit->state = EXIT_DEPARTED;
    std::vector<int> states = door_states(exit, 32);
    EXPECT_EQ(states[0], EXIT_HOLDING);
    EXPECT_EQ(states[29], EXIT_HOLDING);
    EXPECT_EQ(states[30], EXIT_OPEN);
    // While a Milp is on its way in, the door waits for it.
    exit->state = EXIT_DEPARTED;
    exit->push_y = 1.0f;
    states = door_states(exit, 100);
    EXPECT_EQ(states.back(), EXIT_HOLDING);
    exit->push_y = 0.0f;
    step();
    EXPECT_EQ(exit->state, EXIT_OPEN);
}

TEST_F(Doors, RoomLabelBrightensAndDimsInFiveFrames) {
    load(room_lines() + robot_start_line(2100) + line(11, 2200, 1200, 501, 3));
    Entity *label = first_of(KIND_ROOM_LABEL);
    ASSERT_EQ(label->param1, 128);
    label->signal = SIGNAL_TOGGLE; // brightens like on
    std::vector<int> seen;
    for (int i = 0; i < 6; i++) {
        step();
        seen.push_back(label->param1);
    }
    EXPECT_EQ(seen, (std::vector<int>{158, 188, 218, 248, 255, 255}));
    EXPECT_EQ(label->signal, NO_SIGNAL);
    label->signal = SIGNAL_OFF;
    seen.clear();
    for (int i = 0; i < 5; i++) {
        step();
        seen.push_back(label->param1);
    }
    EXPECT_EQ(seen, (std::vector<int>{225, 195, 165, 135, 128}));
    // At its end a command stays pending.
    label->signal = SIGNAL_OFF;
    step();
    EXPECT_EQ(label->param1, 128);
    EXPECT_EQ(label->signal, SIGNAL_OFF);
}
