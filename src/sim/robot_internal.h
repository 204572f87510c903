// Shared between the robot's update and its state rules.
#pragma once

#include "sim/robot.h"
#include "world/entity.h"

// What one robot update knows about its frame.
struct RobotFrame {
    Entity *r;
    Entity **ref;
    int frame;
    int controls;     // after the input mode's masking
    bool hyper;       // the robot is the hyper-time robot
    bool present;     // the robot is the present instance
    bool landed;      // it landed (or stands) this frame
    int moved_x;      // sideways distance actually moved
    EntityRefList contacts;
    bool stop;        // the update ends here (removed or left)
};

void robot_state_step(RobotFrame *f);

bool held(const RobotFrame *f, int control);
void enter_state(Entity *r, RobotState state, int anim, int flip);
void remove_robot(RobotFrame *f);
// Even frames, or even hyper ticks in hyper-time: when the rhythm sounds play.
bool even_beat(const RobotFrame *f);
// Entering a state starts its animation from the first frame (enter_state);
// so does restart_anim. Any other change of anim keeps anim_tick, and the
// animation step wraps a tick that lies past the new animation's end.
void restart_anim(Entity *r, int anim);
// The propeller's buzz on the beat, pitched by the climb speed.
void propeller_sound(const RobotFrame *f);
// An open exit door among this frame's contacts, or null.
Entity *open_exit_contact(const RobotFrame *f);
