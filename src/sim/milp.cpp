#include "sim/milp.h"

#include "frame/asset_ids.h"
#include "sim/exit_door.h"
#include "sim/movement.h"
#include "sim/robot.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/image_size.h"

constexpr int MILP_HOME_SPEED = 10;
constexpr int MILP_FOLLOW_SPEED = 6;
constexpr int STATE_REMOVED = 74;
constexpr int STATE_SPINNING_FADE = 42;

static int clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

static int following(const Entity *e) {
    return (int)e->push_x;
}

// The colour cycle for the glow, the bob, and the move by last frame's
// speeds with the bob on top.
static void drift(Entity *e) {
    e->link = (e->link + 10) % 256;
    if (e->param4 == 0) {
        e->param3++;
        if (e->param3 > 3) {
            e->param4 = 1;
        }
    } else {
        e->param3--;
        if (e->param3 < -3) {
            e->param4 = 0;
        }
    }
    e->angle += e->param3;
    e->y += e->param1;
    e->x += e->param2 + e->param3;
}

// Any robot it touches adopts it; the last in list order wins.
static void look_for_robot(Entity *e) {
    EntityRefList near = collect_overlapping(e, ModeAny);
    for (EntityRef *c = near.head; c; c = c->next) {
        if (c->entity->kind == KIND_ROBOT) {
            e->push_x = (float)c->entity->param4;
            play_effect(e, SND_MILP_CHIRP, 1000, 1.0f, false, false);
        }
    }
    ref_clear(&near);
}

static Entity *robot_numbered(int instance) {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT && e->param4 == instance) {
            return e;
        }
    }
    return nullptr;
}

// Where the Milp hovers: ahead of the robot's facing, a little behind
// while it faces the viewer.
static int follow_offset(int robot_state) {
    switch (robot_state) {
    case ROBOT_STANDING_LEFT:
    case ROBOT_WALKING_LEFT:
    case ROBOT_TURNING_VIEWER_TO_LEFT:
    case ROBOT_FLYING_LEFT:
        return 60;
    case ROBOT_STANDING_RIGHT:
    case ROBOT_WALKING_RIGHT:
    case ROBOT_TURNING_VIEWER_TO_RIGHT:
    case ROBOT_FLYING_RIGHT:
        return -100;
    default:
        return -20;
    }
}

static int steer(int speed, int from, int to) {
    if (from > to) {
        speed--;
    } else if (from < to) {
        speed++;
    }
    return clamp(speed, -MILP_FOLLOW_SPEED, MILP_FOLLOW_SPEED);
}

static void follow_robot(Entity *e) {
    Entity *r = robot_numbered(following(e));
    if (!r) {
        // Its robot went back in time: it stops and waits to be found.
        e->push_x = 0.0f;
        e->param2 = 0;
        e->param1 = 0;
        play_effect(e, SND_MILP_CHIRP, 700, 1.0f, false, false);
        return;
    }
    e->param2 = steer(e->param2, e->x, r->x + follow_offset(r->state));
    e->param1 = steer(e->param1, e->y, r->y - 100);
}

static void leave_spinning_glow(const Entity *e) {
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->x = e->x;
    p->y = e->y;
    p->image = IMG_MILP;
    p->frame_image = IMG_MILP;
    p->angle = e->angle;
    image_size(IMG_MILP, &p->width, &p->height);
    p->state = STATE_SPINNING_FADE;
}

// Halves the way to the exit's mouth each frame; in, it is removed.
static void fly_home(Entity **ref) {
    Entity *e = *ref;
    Entity *door = find_exit_door();
    if (!door) {
        destroy_entity(ref); // a room without an exit keeps no Milp
        return;
    }
    e->param2 = clamp((door->x - e->x - 40) / 2, -MILP_HOME_SPEED, MILP_HOME_SPEED);
    e->param1 = clamp((door->y - e->y - 95) / 2, -MILP_HOME_SPEED, MILP_HOME_SPEED);
    if (e->param2 != 0 || e->param1 != 0) {
        return;
    }
    // Through: the door holds another 30 frames behind it.
    door->push_y = 0.0f;
    door->state = EXIT_DEPARTED;
    leave_spinning_glow(e);
    play_effect(e, SND_MILP_CHIRP, 1200, 1.0f, false, false);
    destroy_entity(ref);
}

void update_milp(Entity **ref) {
    Entity *e = *ref;
    if (e->state == STATE_REMOVED) {
        // One lost on its way in must not keep the exit holding for it.
        Entity *door = following(e) == MILP_GOING_HOME ? find_exit_door() : nullptr;
        if (door) {
            door->push_y = 0.0f;
        }
        destroy_entity(ref);
        return;
    }
    drift(e);
    switch (following(e)) {
    case 0:
        look_for_robot(e);
        break;
    case MILP_GOING_HOME:
        fly_home(ref);
        break;
    default:
        follow_robot(e);
        break;
    }
}
