// Conveyors: running belts carry what rests on them, once per frame.
#include "sim/conveyor.h"
#include "sim/signals.h"
#include "test_signals_fixture.h"

#include <set>

class Conveyors : public SignalTest {
protected:
    // Two 160-px belts end to end on the floor, x 2400..2720, top 1668.
    static std::string belts(int a, int b) {
        return line(33, 2400, FLOOR_Y - 20, a, b) + line(33, 2560, FLOOR_Y - 20, a, b);
    }
};

TEST_F(Conveyors, BoxOnTwoBeltsIsCarriedOncePerFrame) {
    struct Case {
        int b;
        int dx;
    };
    for (const Case &c : {Case{2, 2}, Case{12, -2}, Case{10, 10}}) {
        SCOPED_TRACE(c.b);
        // The box straddles the seam between the belts.
        load(room_lines() + robot_start_line(2100) + belts(0, c.b) + line(2, 2540, FLOOR_Y - 60, 0, 0));
        Entity *box = first_of(KIND_BOX);
        for (int i = 0; i < 5; i++) {
            int x = box->x;
            step();
            EXPECT_EQ(box->x - x, c.dx) << "frame " << play.frame_counter;
            EXPECT_EQ(box->y, FLOOR_Y - 60);
        }
    }
}

TEST_F(Conveyors, StoppedBeltStartsOnOnAndStopsOnOffWithItsPicture) {
    load(room_lines() + robot_start_line(2100) + belts(501, 3) + line(2, 2440, FLOOR_Y - 60, 0, 0));
    Entity *belt = first_of(KIND_CONVEYOR);
    Entity *box = first_of(KIND_BOX);
    ASSERT_EQ(belt->state, CONVEYOR_STOPPED);
    EXPECT_EQ(belt->image, 94);
    steps(3);
    EXPECT_EQ(box->x, 2440);
    belt->signal = SIGNAL_TOGGLE;
    step(); // starts; carrying begins with the next frame
    EXPECT_EQ(belt->state, CONVEYOR_RUNNING);
    EXPECT_EQ(belt->image, NO_IMAGE);
    EXPECT_EQ(belt->signal, NO_SIGNAL);
    steps(4);
    EXPECT_EQ(box->x, 2452);
    belt->signal = SIGNAL_OFF;
    step(); // carries this frame, then stops on the picture it shows
    EXPECT_EQ(belt->state, CONVEYOR_STOPPED);
    EXPECT_EQ(belt->image, belt->frame_image);
    EXPECT_NE(belt->image, NO_IMAGE);
    int x = box->x;
    steps(3);
    EXPECT_EQ(box->x, x);
}

TEST_F(Conveyors, UnlinkedBeltIgnoresOnAndOff) {
    load(room_lines() + robot_start_line(2100) + belts(1, 3));
    Entity *belt = first_of(KIND_CONVEYOR);
    belt->signal = SIGNAL_ON;
    steps(3);
    EXPECT_EQ(belt->state, CONVEYOR_STOPPED);
    EXPECT_EQ(belt->signal, SIGNAL_ON); // pending, never acted on
}

TEST_F(Conveyors, StillBeltStillAnimatesAndFastBeltsScrollFaster) {
    struct Case {
        int b;
        int frames_for_a_cycle; // frames to show all three pictures
    };
    for (const Case &c : {Case{0, 9}, Case{1, 9}, Case{2, 5}, Case{3, 3}}) {
        SCOPED_TRACE(c.b);
        load(room_lines() + robot_start_line(2100) + line(33, 2400, FLOOR_Y - 20, 0, c.b));
        Entity *belt = first_of(KIND_CONVEYOR);
        std::set<int> pictures;
        int frames = 0;
        while (pictures.size() < 3 && frames < 30) {
            step();
            pictures.insert(belt->frame_image);
            frames++;
        }
        EXPECT_EQ(pictures, (std::set<int>{94, 95, 96}));
        EXPECT_LE(frames, c.frames_for_a_cycle);
    }
}
