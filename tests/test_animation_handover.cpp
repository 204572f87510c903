// Animation hand-overs: a new animation takes over the tick of the one
// before, and the animation step wraps a tick that lies past the new
// animation's end. Only a door's opening, a turret's raising and a robot
// entering a state start from the first frame. Measured through the real
// frame update, where that step runs after every behaviour.
#include "test_boxes_fixture.h"
#include "test_time_travel_fixture.h"

#include "sim/door.h"
#include "sim/exit_door.h"
#include "sim/timepad.h"
#include "sim/turret.h"

#include <functional>

class AnimationHandover : public MechTest {
protected:
    // Steps, holding `controls`, until `during` holds, then counts the frames
    // for which it goes on holding; -1 when it never starts or never ends.
    static int span(const std::function<bool()> &during, int controls) {
        constexpr int LIMIT = 400;
        int n = 0;
        while (!during()) {
            if (++n > LIMIT) {
                return -1;
            }
            step(controls);
        }
        for (n = 0; during(); n++) {
            if (n > LIMIT) {
                return -1;
            }
            step(controls);
        }
        return n;
    }

    static std::function<bool()> in_state(int kind, int state) {
        return [kind, state] {
            Entity *e = first_of(kind);
            return e && e->state == state;
        };
    }
    // A phase of the booth start (state 17).
    static std::function<bool()> booth_phase(int phase) {
        return [phase] { return robot() && robot()->state == ROBOT_BOOTH_START && robot()->param3 == phase; };
    }
};

struct HandoverCase {
    const char *what;
    std::string room;
    std::function<void()> lead_in; // drives the room up to the span
    std::function<bool()> during;  // the span
    int controls;                  // held through the span
    int frames;
};

// A scripted send at `frame` on channel 1 (sender coding: 110 on, 120 off).
static std::string send_at(int a, int frame) {
    return "46 0 0 " + std::to_string(a) + " " + std::to_string(frame) + "\n";
}

constexpr int SEND_ON = 110;
constexpr int SEND_OFF = 120;
constexpr int TURRET_ROW_Y = 1620;

TEST_F(AnimationHandover, AnimationsTakeOverTheTickUnlessTheyStartFromTheirFirstFrame) {
    const std::string door = line(8, 2480, FLOOR_Y - 120, 101, 0);      // channel 1, closed
    const std::string exit_door = line(45, 2600, FLOOR_Y - 120, 101, 0); // channel 1, closed
    const std::string idle_turret = line(9, 2800, TURRET_ROW_Y, 101, 10);
    const std::string firing_turret = line(9, 2800, TURRET_ROW_Y, 100, 10);
    const std::string floor = room_lines() + robot_start_line(2900);
    const HandoverCase cases[] = {
        // Cancelled during its power-up, the pad powers down to tick 8; the
        // next power-up's 45 ticks then start from there: 36 frames, not 44.
        {"timepad power-up after a power-down", pad_room(0, 0, ON_PAD_X, ON_PAD_Y),
         [] {
             steps(20, CONTROL_ACTION);
             steps_until(in_state(KIND_TIMEPAD, PAD_IDLE), 50);
         },
         in_state(KIND_TIMEPAD, PAD_POWERING_UP), CONTROL_ACTION, 36},
        // An off that comes while the door opens shuts it the frame after it
        // is fully open: the one-picture open animation is on tick 1 then, so
        // the 12-tick closing takes 10 frames, not 11.
        {"door closing just after it opened", floor + door + send_at(SEND_ON, 2) + send_at(SEND_OFF, 5), [] {},
         in_state(KIND_DOOR, DOOR_CLOSING), 0, 10},
        // The closed animation is on tick 2 when the on arrives; the opening
        // starts from its first frame all the same.
        {"door opening from its start", floor + door + send_at(SEND_ON, 2), [] {},
         in_state(KIND_DOOR, DOOR_OPENING), 0, 11},
        // The closed exit door's one-picture animation is on tick 2: the
        // 9-tick opening takes 6 frames, not 8.
        {"exit door opening", floor + exit_door + send_at(SEND_ON, 2), [] {},
         in_state(KIND_EXIT_DOOR, EXIT_OPENING), 0, 6},
        // Firing since the room began, the turret is on tick 2 of its firing
        // picture: the lowering wraps it and plays 3 frames, not 2.
        {"turret lowering", floor + firing_turret + send_at(SEND_OFF, 2), [] {},
         in_state(KIND_TURRET, TURRET_LOWERING), 0, 3},
        // The idle picture is on tick 2 when the on arrives; the raising
        // starts from its first frame and takes 2 frames, not 3.
        {"turret raising from its start", floor + idle_turret + send_at(SEND_ON, 2), [] {},
         in_state(KIND_TURRET, TURRET_RAISING), 0, 2},
        // The booth's robot lands on tick 2 of its one-picture lying
        // animation; the push-off's one-picture turn starts on its last tick,
        // wraps and lasts 3 frames, not 2.
        {"booth start's push-off", room_lines() + "63 2200 1544 0 0\n", [] {}, booth_phase(1), 0, 3},
        // Landed a frame sooner, the robot ends its propeller strokes on tick
        // 1 of the propeller animation: the last turn to the viewer goes on
        // from there and lasts 1 frame, not 2.
        {"booth start's turn to the viewer", room_lines() + "63 2200 1543 0 0\n", [] {}, booth_phase(3), 0, 1},
    };
    for (const HandoverCase &c : cases) {
        SCOPED_TRACE(c.what);
        reset_world();
        reset_play_state();
        load(c.room);
        c.lead_in();
        EXPECT_EQ(span(c.during, c.controls), c.frames);
    }
}

// The arrival ends by entering state 2, which sets its animation; the step
// that follows in the same frame already shows the standing picture.
TEST_F(AnimationHandover, AnArrivingRobotShowsItsStandingPictureOnTheFrameItArrives) {
    constexpr int ARRIVAL_LAST_PICTURE = 22;
    constexpr int STANDING_PICTURE = 7;
    load(room_lines() + robot_start_line(2100));
    step();
    update_world(2600, FLOOR_Y - 65, 2, false);
    Entity *r = robot();
    ASSERT_EQ(r->state, ROBOT_ARRIVING);
    int frames = 0;
    int last_arrival_picture = 0;
    while (r->state == ROBOT_ARRIVING && frames < 100) {
        last_arrival_picture = r->frame_image;
        step();
        frames++;
    }
    EXPECT_EQ(frames, 27); // the nine pictures of the arrival, three ticks each
    EXPECT_EQ(last_arrival_picture, ARRIVAL_LAST_PICTURE);
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_EQ(r->fade, 0);
    EXPECT_EQ(r->anim, 1);
    EXPECT_EQ(r->flip, 0);
    EXPECT_EQ(r->frame_image, STANDING_PICTURE);
}
