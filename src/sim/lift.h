// The lift (kind 1): a solid platform that travels up and down its shaft
// between lift stoppers, carrying what stands on it and pushing what is
// below it. It is a link receiver: on starts it, off stops it. Blocked by
// anything but a stopper it strains for 75 frames, shaking, and on the
// 76th squashes what holds it. Break throws it apart in any state.
#pragma once

struct Entity;

enum LiftState {
    LIFT_STOPPED = 67,
    LIFT_MOVING = 69,
};

constexpr int LIFT_PAUSE_FRAMES = 20;  // a lift rests at each stopper before it turns back
constexpr int LIFT_STRAIN_FRAMES = 75; // a lift squashes on the frame after this many
constexpr int LIFT_DEBRIS_PIECES = 4;
constexpr int LIFT_DEBRIS_SPACING = 20;

// One frame of a lift; clears *ref when it breaks.
void update_lift(Entity **ref, int frame);
