// The camera: follows the present robot with a look-ahead in the direction
// it faces, or eases after the robot a replay follows; never shows anything
// beyond the room.
#include "frame/display.h"
#include "sim/robot.h"
#include "view/game_view.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

// Robots at x 1500 or less are parked off stage and never followed.
static constexpr int OFF_STAGE_X = 1500;

static int lead_target(int robot_state) {
    switch (robot_state) {
    case ROBOT_STANDING_LEFT:
    case ROBOT_WALKING_LEFT:
    case ROBOT_TURNING_LEFT_TO_RIGHT:
    case ROBOT_TURNING_LEFT_TO_VIEWER:
        return -128;
    case ROBOT_STANDING_RIGHT:
    case ROBOT_WALKING_RIGHT:
    case ROBOT_TURNING_RIGHT_TO_LEFT:
    case ROBOT_TURNING_RIGHT_TO_VIEWER:
        return 128;
    default:
        return 0;
    }
}

static void step_lead(int robot_state) {
    int target = lead_target(robot_state);
    int &lead = view.camera_lead;
    if (target != 0) {
        // Three a frame toward the side the robot faces.
        if (lead < target) {
            lead = lead + 3 > target ? target : lead + 3;
        } else if (lead > target) {
            lead = lead - 3 < target ? target : lead - 3;
        }
        return;
    }
    if (lead > 0) {
        lead--;
    } else if (lead < 0) {
        lead++;
    }
}

static void follow_present(const Entity *r) {
    int tx = r->x + r->width / 2 - SCREEN_W_PX / 2;
    int ty = r->y + r->height / 2 - SCREEN_H_PX / 2;
    step_lead(r->state);
    play.camera_x = tx + view.camera_lead;
    play.camera_y = (int)(play.camera_y - (play.camera_y - ty) * 0.1);
}

static void follow_selected(const Entity *r) {
    play.camera_x = (int)((r->x + r->width / 2 - play.camera_x - SCREEN_W_PX / 2) * 0.1 + play.camera_x);
    play.camera_y = (int)((r->y + r->height / 2 - play.camera_y - SCREEN_H_PX / 2) * 0.1 + play.camera_y);
}

static void clamp_axis(int &c, int low, int high, int screen) {
    if (c < low) {
        c = low;
    } else if (c > high - screen) {
        c = high - screen;
    }
}

void update_camera() {
    if (play.external_replay && !world.replay_view) {
        return;
    }
    const Entity *present = world.present_robot;
    const Entity *selected = world.selected_robot;
    if (present && present->x > OFF_STAGE_X && !world.replay_view) {
        follow_present(present);
    } else if (world.replay_view && selected && selected->x > OFF_STAGE_X &&
               (play.end_counter < 50 || play.end_counter > 70)) {
        follow_selected(selected);
    }
    clamp_axis(play.camera_x, play.room_left, play.room_right, SCREEN_W_PX);
    clamp_axis(play.camera_y, play.room_top, play.room_bottom, SCREEN_H_PX);
}
