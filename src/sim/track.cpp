/*
 * Keeps each robot's input track as a singly linked list of TrackRecords. A recording robot's
 * track_node is its tail. begin_track makes the head record and hands it to an arrival event.
 * append_track then hangs each new record after the tail and moves the tail forward. A replaying
 * robot's track_node instead walks forward through the same kind of list as frames pass, and
 * paradox flags are kept per instance number in play.paradox_flags.
 */
#include "sim/track.h"

#include "frame/fatal.h"
#include "sim/robot_state.h"
#include "world/entity.h"

static TrackRecord *new_record(int frame, int hyper_tick, int controls) {
    TrackRecord *t = new TrackRecord;
    t->frame = frame;
    t->hyper_tick = hyper_tick;
    t->controls = (uint8_t)controls;
    return t;
}

void begin_track(int x, int y, int frame) {
    Entity *r = world.present_robot;
    if (!r) {
        return;
    }
    // A present robot that already holds a track node must not start a second one; this goes
    // through fatal.
    if (r->track_node) {
        fatal("Fatal error 0005");
    }
    TrackRecord *head = new_record(0, 0, 0);
    r->track_node = head;
    // The arrival event keeps the arrival point, the head record and the robot's param4 instance
    // number.
    ScheduledEvent *ev = push_event(frame, EVENT_ARRIVAL);
    ev->arg1 = x;
    ev->arg2 = y;
    ev->track = head;
    ev->instance = r->param4;
}

void append_track(Entity *robot, int frame, int hyper_tick, int controls) {
    // For a recording robot track_node is the tail; a robot without one records nothing.
    TrackRecord *tail = robot->track_node;
    if (!tail) {
        return;
    }
    TrackRecord *t = new_record(frame, hyper_tick, controls);
    // Records only ever go at the end: a track cut at a checkpoint was cut
    // after this record, so nothing is lost.
    t->next = tail->next;
    tail->next = t;
    robot->track_node = t;
}

static void start_dissolving(Entity *robot) {
    robot->state = ROBOT_DISSOLVING;
    robot->solid = 0;
}

// A hyper-time replay that runs out, or whose record does not belong to
// this frame, ends the robot's hyper-time as if its track had run out.
static int hyper_over() {
    end_hyper_time(-1);
    return TRACK_HYPER_OVER;
}

int read_past_controls(Entity *robot, int frame) {
    TrackRecord *node = robot->track_node;
    // Skips records of earlier frames and leaves track_node on the first record at or after this
    // frame, so a frame without a record gives no controls but keeps the later ones.
    while (node && node->frame < frame) {
        node = node->next;
    }
    robot->track_node = node;
    bool hyper = world.hyper_robot == robot;
    // In hyper-time a record for this very frame is required. Records of earlier hyper ticks
    // within it are skipped, and a record at the current tick carrying the hyper-end mark ends the
    // hyper-time.
    if (hyper) {
        if (!node || node->frame != frame) {
            return hyper_over();
        }
        while (node && node->frame == frame && node->hyper_tick < play.hyper_clock) {
            node = node->next;
        }
        robot->track_node = node;
        if (!node || node->frame != frame) {
            return hyper_over();
        }
        if ((node->controls & MARK_HYPER_END) && node->hyper_tick == play.hyper_clock) {
            return hyper_over();
        }
    }
    int controls = 0;
    // Outside hyper-time any record of this frame counts; in hyper-time only the one at the
    // current tick does. Example: records (frame 40, tick 2) and (40, 3) with hyper_clock 3 give
    // the second record's controls.
    if (node && node->frame == frame && (!hyper || node->hyper_tick == play.hyper_clock)) {
        controls = node->controls & CONTROL_MASK;
        if (node->controls & MARK_DEPARTURE) {
            start_dissolving(robot);
        }
    }
    // Running off the end of the track dissolves the robot; the state check keeps an already
    // dissolving robot from being set again.
    if (!node && robot->state != ROBOT_DISSOLVING) {
        start_dissolving(robot);
    }
    return controls;
}

static bool valid_instance(int n) {
    return n >= 1 && n <= MAX_INSTANCE;
}

// Instance numbers start at 1; a param4 outside 1..MAX_INSTANCE leaves every flag untouched.
void set_paradox_flag(const Entity *robot) {
    if (valid_instance(robot->param4)) {
        play.paradox_flags[robot->param4] = 1;
    }
}

void clear_paradox_flag(const Entity *robot) {
    if (valid_instance(robot->param4)) {
        play.paradox_flags[robot->param4] = 0;
    }
}

int count_set_paradox_flags() {
    int count = 0;
    // Counts only instances that exist so far and never past MAX_INSTANCE; the flags written here
    // are 0 or 1, so the sum is the number raised.
    for (int n = 1; n <= play.instance_count && n <= MAX_INSTANCE; n++) {
        count += play.paradox_flags[n];
    }
    return count;
}
