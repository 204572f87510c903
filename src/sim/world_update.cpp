/*
 * Advances the world by one frame. The frame counter is raised and every entity in the world list
 * is run through its kind's update. After each update, a moving entity may collect Ticks, its
 * previous position is stored and its animation is stepped. The present instance's arrival is then
 * created if due, scheduled events fire, and the new arrival's track is begun. While a hyper robot
 * exists, each call is a single hyper step instead.
 */
#include "sim/world_update.h"

#include "frame/asset_ids.h"
#include "sim/animation_effect.h"
#include "sim/beam.h"
#include "sim/box.h"
#include "sim/button.h"
#include "sim/canister.h"
#include "sim/conveyor.h"
#include "sim/dispenser.h"
#include "sim/door.h"
#include "sim/energy_cube.h"
#include "sim/events.h"
#include "sim/exit_door.h"
#include "sim/gamma.h"
#include "sim/hyper_chamber.h"
#include "sim/hyper_time.h"
#include "sim/jar.h"
#include "sim/lift.h"
#include "sim/lift_core.h"
#include "sim/logic_node.h"
#include "sim/marker.h"
#include "sim/milp.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/pod.h"
#include "sim/polybox.h"
#include "sim/robot.h"
#include "sim/robot_exit.h"
#include "sim/room_label.h"
#include "sim/skylift.h"
#include "sim/time_bomb.h"
#include "sim/timepad.h"
#include "sim/track.h"
#include "sim/turret.h"
#include "sim/wreck.h"
#include "sim/zones.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/ticks.h"

// Ghost images are grouped per frame. A new GhostFrame is pushed when the timeline is empty or the
// cursor's frame is older than the current one, and the cursor moves to it. Images insert at the
// front, so within a frame the robot updated last comes first.
static void record_ghost_image(const Entity *r) {
    std::vector<GhostFrame> &timeline = session.ghost_timeline;
    if (timeline.empty() || timeline[session.ghost_cursor].frame < play.frame_counter) {
        GhostFrame gf;
        gf.frame = play.frame_counter;
        timeline.push_back(gf);
        session.ghost_cursor = (int)timeline.size() - 1;
    }
    std::vector<GhostImage> &images = timeline[session.ghost_cursor].images;
    images.insert(images.begin(), GhostImage{r->x, r->y, r->angle, r->frame_image, r->flip});
}

void update_entity(Entity **ref, int frame, bool record_ghost) {
    Entity *e = *ref;
    switch (e->kind) {
    case KIND_ANIMATION_EFFECT:
        update_animation_effect(ref);
        break;
    case KIND_ROBOT:
        update_robot(ref, frame);
        // The robot update may remove the robot, hence the recheck of *ref; a robot with fade 200
        // or more is not recorded.
        if (record_ghost && *ref && (*ref)->fade < 200) {
            record_ghost_image(*ref);
        }
        break;
    case KIND_BOX: update_box(ref); break;
    case KIND_EFFECT_PARTICLE: update_effect_particle(ref, frame); break;
    case KIND_TURRET: update_turret(ref); break;
    case KIND_DISPENSER: update_dispenser(ref, frame); break;
    case KIND_GAMMA_WAVE: update_gamma_wave(ref, frame); break;
    case KIND_GAMMA_TRIGGER: update_gamma_trigger(ref, frame); break;
    case KIND_CANISTER: update_canister(ref, frame); break;
    case KIND_TIME_BOMB: update_time_bomb(ref, frame); break;
    case KIND_WRONG_ENERGY_CUBE: update_energy_cube(ref, frame); break;
    case KIND_RIGHT_ENERGY_CUBE: update_energy_cube(ref, frame); break;
    case KIND_EXIT_DOOR: update_exit_door(*ref); break;
    case KIND_FLOOR_BUTTON: update_floor_button(*ref); break;
    case KIND_DOOR: update_door(*ref); break;
    case KIND_ROOM_LABEL: update_room_label(*ref); break;
    case KIND_CONVEYOR: update_conveyor(*ref, frame); break;
    case KIND_SENSOR_BEAM: update_sensor_beam(*ref); break;
    case KIND_CHECKPOINT_ZONE: update_checkpoint_zone(*ref); break;
    case KIND_SPECIMEN_JAR: update_specimen_jar(ref); break;
    case KIND_MILP: update_milp(ref); break;
    case KIND_TIMEPAD: update_timepad(ref, frame); break;
    case KIND_APHASIA_WRECK: update_aphasia_wreck(ref); break;
    case KIND_LIFT: update_lift(ref, frame); break;
    case KIND_SKYLIFT: update_skylift(ref); break;
    case KIND_LIFT_CORE: update_lift_core(ref); break;
    case KIND_LOGIC_NODE: update_logic_node(*ref, frame); break;
    case KIND_HYPER_CHAMBER: update_hyper_chamber(*ref); break;
    case KIND_MARKER: update_marker(*ref, frame); break;
    case KIND_POLYBOX: update_polybox(ref, frame); break;
    case KIND_POD: update_pod(ref, frame); break;
    // Theme overlay, wall, lift stopper, dialog zone, decors, booth, robot
    // shell and the tick layer never act.
    default:
        break;
    }
}

// Kinds whose movement collects Ticks.
static bool collects_ticks(int kind) {
    switch (kind) {
    case KIND_BOX:
    case KIND_LIFT:
    case KIND_ROBOT:
    case KIND_CANISTER:
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
    case KIND_POLYBOX:
    case KIND_POD:
        return true;
    default:
        return false;
    }
}

static void walk_world(int frame, bool record_ghost) {
    Entity *e = world.head;
    while (e) {
        // An update removes at most its own entity, so the successor stays.
        Entity *next = e->next;
        // The update gets a local copy of the pointer, so clearing it on removal does not touch
        // the list links being walked.
        Entity *ref = e;
        update_entity(&ref, frame, record_ghost);
        if (ref) {
            // Ticks are collected only in ticks mode, only for the kinds listed above, and only
            // when the position changed since the previous frame.
            if (play.ticks_mode && collects_ticks(ref->kind) && (ref->x != ref->prev_x || ref->y != ref->prev_y)) {
                collect_ticks(ref);
            }
            // The previous position is stored after the check, so next frame compares against
            // where this frame ended.
            ref->prev_x = ref->x;
            ref->prev_y = ref->y;
            // The animation step runs after the entity's behaviour, on whatever animation that
            // update has just set.
            step_animation(ref);
        }
        e = next;
    }
}

static void arrive_present_instance(int x, int y) {
    // The robot is created and made the present robot before any check, even when the arrival then
    // fails.
    Entity *r = create_robot(x, y, nullptr, 0);
    world.present_robot = r;
    // With no arrival limit and at most 95 instances, nothing more is checked and no arrival is
    // used up.
    if (play.arrival_limit <= 0 && play.instance_count <= 95) {
        return;
    }
    // Past the limit, or past instance number 100, the arrival fails.
    if (play.arrivals_left < 1 || play.instance_count > MAX_INSTANCE) {
        create_aphasia_wreck(x, y);
        play_effect(r, SND_MATERIALISE, 500, 0.8f, false, false);
        play_effect(r, SND_ZAP, 500, 0.8f, false, false);
        // The failed robot is moved to (1000, 1000) and marked hit before lose_present_robot,
        // while the wreck takes its place at the arrival point.
        r->x = 1000;
        r->y = 1000;
        r->state = ROBOT_HIT;
        play.death_cause = DEATH_APHASIA;
        lose_present_robot();
        return;
    }
    // A successful arrival under the checks uses one arrival and sets the arrival notice to 250.
    play.arrivals_left--;
    play.arrival_notice = 250;
}

int update_world(int arrive_x, int arrive_y, int arrival_frame, bool record_ghost) {
    // While a hyper robot exists there is no entity walk, frame increment, arrival or event firing
    // here; the unchanged counter is returned.
    if (world.hyper_robot) {
        hyper_step();
        return play.frame_counter;
    }
    play.frame_counter++;
    // Entities are updated with the new frame number, so an arrival due on frame N comes after all
    // frame-N updates.
    walk_world(play.frame_counter, record_ghost);
    bool arriving = arrival_frame == play.frame_counter;
    if (arriving) {
        arrive_present_instance(arrive_x, arrive_y);
    }
    fire_due_events();
    // begin_track runs after fire_due_events, so the arrival event it pushes for this frame is not
    // among those fired in this step; the present robot is checked again since the arrival may
    // have failed.
    if (arriving && world.present_robot) {
        begin_track(arrive_x, arrive_y, play.frame_counter);
    }
    return play.frame_counter;
}
