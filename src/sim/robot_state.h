// The robot's states by name, apart from the robot so that the parts that
// only read or set a state (tracks, pads, the camera) need nothing more.
#pragma once

// What a robot is doing. Entering a state (enter_state) sets the animation
// and facing that go with it; ROBOT_HIT is written by whatever strikes the
// robot, which is then removed at its next update.
enum RobotState {
    ROBOT_STANDING_LEFT = 0,
    ROBOT_STANDING_RIGHT = 1,
    ROBOT_STANDING = 2, // facing the viewer: where pads, chambers and exits are used
    ROBOT_WALKING_LEFT = 3,
    ROBOT_WALKING_RIGHT = 4,
    ROBOT_TURNING_LEFT_TO_RIGHT = 5,
    ROBOT_TURNING_RIGHT_TO_LEFT = 6,
    ROBOT_TURNING_RIGHT_TO_VIEWER = 7, // also from walking either way
    ROBOT_TURNING_VIEWER_TO_RIGHT = 8,
    ROBOT_TURNING_LEFT_TO_VIEWER = 9,
    ROBOT_TURNING_VIEWER_TO_LEFT = 10,
    ROBOT_FLYING_RIGHT = 11,
    ROBOT_FLYING_LEFT = 12,
    ROBOT_DISSOLVING = 13,
    ROBOT_ARRIVING = 14,
    ROBOT_LEAVING_BY_PAD = 15,
    ROBOT_WARPING = 16, // the present instance only, invisible
    ROBOT_BOOTH_START = 17,
    ROBOT_FLYING_IN = 18, // the start from below the room
    ROBOT_ENTERING_CABIN = 19,
    ROBOT_IN_CABIN = 20,
    ROBOT_HIT = 74,
};
