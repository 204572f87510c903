#include "sim/polybox.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/box.h"
#include "sim/canister.h"
#include "sim/dialog.h"
#include "sim/hyper_chamber.h"
#include "sim/marker.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "sim/polybox_teleport.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/play_state.h"

constexpr int DIALOG_POLYBOX_LOST = 71;
constexpr int DIALOG_LAST_POLYBOX = 75;

constexpr int TELEPORT_PITCH = 1200;
constexpr int BUMP_PITCH = 1000;
// Falls faster than this make it clatter when it lands (after the room has
// settled).
constexpr int LOUD_LANDING_SPEED = 2;
constexpr int QUIET_FIRST_FRAMES = 10;
constexpr int SLOW_DOWN_INTERVAL = 4;

// A canister counts as a threat within 300 px above and 50 px to either side.
constexpr int THREAT_HEIGHT = 300;
constexpr int THREAT_MARGIN = 50;
// Higher than this it is hopped away from; closer than RESCUE_HEIGHT it is
// rescued.
constexpr int HOP_HEIGHT = 200;
constexpr int RESCUE_HEIGHT = 100;
constexpr int HOP_SPEED = 10;
constexpr int HOP_LIFT = -5;

// The void: within 150 px of the room's bottom, or falling fast with no
// floor below. It swaps with the robot only while 200 px clear of the
// bottom.
constexpr int VOID_MARGIN = 150;
constexpr int VOID_FALL_SPEED = 10;
constexpr int SWAP_MARGIN = 200;

// The shove: a robot within 150 px lands 250 px away, and the polybox
// appears 40 px nearer, hopping after it.
constexpr int SHOVE_REACH = 150;
constexpr int SHOVE_DISTANCE = 250;
constexpr int SHOVE_LANDING = 210;
constexpr int SHOVE_SPEED = 13;
constexpr int SHOVE_LIFT = -10;
constexpr int SHOVE_STRIP = 10;

// The area kept clear above the robot for a rescued canister.
constexpr int RESCUE_AREA_W = 100;
constexpr int RESCUE_AREA_H = 200;

constexpr int LOSS_SHARDS = 20;
constexpr int PARKED_AFTERIMAGES = 20;
constexpr int PARKED_AFTERIMAGE_STEP = 20;

static void whoosh(const Entity *p) {
    play_effect(p, SND_WHOOSH, TELEPORT_PITCH, 1.0f, false, false);
}

static Entity *first_robot() {
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_ROBOT) {
            return e;
        }
    }
    return nullptr;
}

static int count_polyboxes() {
    int n = 0;
    for (const Entity *e = world.head; e; e = e->next) {
        n += e->kind == KIND_POLYBOX;
    }
    return n;
}

static int centre_x(const Entity *e) {
    return e->x + e->width / 2;
}

// An off signal sends the parked polybox up and away.
static void leave_parking(Entity **ref) {
    Entity *p = *ref;
    whoosh(p);
    for (int k = 1; k <= PARKED_AFTERIMAGES; k++) {
        Entity *a = create_particle(PARTICLE_AFTERIMAGE, IMG_TELEPORT_FLASH, p->x, p->y - PARKED_AFTERIMAGE_STEP * k);
        a->draw_dx = p->draw_dx;
        a->draw_dy = p->draw_dy;
        a->fade = 260 - 10 * k;
    }
    destroy_entity(ref);
}

// The last polybox of the room parks at the parking marker, and every
// hyper-chamber shatters for good.
static void park(Entity *p) {
    p->state = POLYBOX_PARKED;
    try_start_dialog(DIALOG_LAST_POLYBOX, 0, 0, true);
    create_teleport_flash(p);
    whoosh(p);
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_MARKER && e->counter3 == MARKER_PARKING) {
            p->x = e->x;
            p->y = e->y;
        }
    }
    for (Entity *e = world.head; e; e = e->next) {
        if (e->kind != KIND_HYPER_CHAMBER) {
            continue;
        }
        if (e->state != CHAMBER_SHATTERED) {
            e->signal = SIGNAL_BREAK;
        }
        e->counter1 = 1;
        e->counter3 = 1;
    }
    whoosh(p);
    leave_afterimages(p, TRAIL_LEFT);
}

// Hit or fallen out: gone, in shards when hit.
static bool lost(Entity **ref) {
    Entity *p = *ref;
    if (p->state != POLYBOX_HIT && p->y <= play.room_bottom + FALLEN_OUT_DEPTH) {
        return false;
    }
    if (p->counter1 == POLYBOX_MISSED && world.present_robot) {
        try_start_dialog(DIALOG_POLYBOX_LOST, 0, 0, true);
    }
    if (p->state == POLYBOX_HIT) {
        // Only seen: the cosmetic generator.
        for (int i = 0; i < LOSS_SHARDS; i++) {
            Entity *s = create_particle(PARTICLE_SHARD, IMG_SHARD, p->x + cosmetic_below(p->width),
                                        p->y + cosmetic_below(p->height));
            s->param1 = -4 - cosmetic_below(5);
            s->param2 = cosmetic_below(13) - 6;
            s->param4 = cosmetic_below(2);
        }
        play_effect(p, SND_POLYBOX, 700, 1.0f, false, false);
        play_effect(p, SND_POLYBOX, 900, 1.0f, false, false);
        play_effect(p, SND_POLYBOX, 1100, 1.0f, false, false);
    }
    destroy_entity(ref);
    return true;
}

static void slide(Entity *p, int frame) {
    if (p->param2 == 0) {
        return;
    }
    EntityRefList pushed;
    int allowed = probe_push_sideways(p, p->param2, &pushed);
    apply_push_sideways(p, allowed, &pushed);
    ref_clear(&pushed);
    if (frame % SLOW_DOWN_INTERVAL == 0) {
        approach(0, &p->param2, 1);
    }
    if (allowed == 0) {
        p->param2 = 0;
    }
}

// Returns whether it landed (or bumped) this frame.
static bool fall(Entity *p, int frame) {
    if (p->param1 < TERMINAL_SPEED) {
        p->param1++;
    }
    int allowed = sweep_vertical(p, p->param1, ModeSolid, nullptr);
    p->y += allowed;
    if (allowed == p->param1) {
        return false;
    }
    p->param2 = 0;
    if (p->param1 > LOUD_LANDING_SPEED && frame > QUIET_FIRST_FRAMES) {
        play_effect(p, SND_POLYBOX, BUMP_PITCH, 1.0f, false, false);
    }
    p->param1 = -(p->param1 / 5);
    return true;
}

// The lowest falling canister above it that could land on it.
static Entity *threat_to(const Entity *p) {
    Entity *found = nullptr;
    for (Entity *c = world.head; c; c = c->next) {
        if (c->kind != KIND_CANISTER || c->y >= p->y || c->param1 <= 0) {
            continue;
        }
        bool in_columns = c->x < p->x + p->width + THREAT_MARGIN && p->x - THREAT_MARGIN < c->x + c->width;
        if (in_columns && p->y < c->y + THREAT_HEIGHT && (!found || c->y > found->y)) {
            found = c;
        }
    }
    return found;
}

static bool over_void(const Entity *p) {
    if (p->y > play.room_bottom - VOID_MARGIN) {
        return true;
    }
    int below = p->y + p->height;
    return p->param1 > VOID_FALL_SPEED && !solid_in_area(p->x, below, p->width, play.room_bottom - below, p);
}

// Rule 1: about to fall out, it trades places with the robot, or goes home.
static void escape(Entity *p) {
    Entity *r = first_robot();
    if (!r || p->y >= play.room_bottom - SWAP_MARGIN) {
        teleport_polybox(p, home_target(), TRAIL_UP, false);
        return;
    }
    int robot_x = r->x;
    int robot_y = r->y;
    r->x = p->x;
    r->y = p->y;
    bool above_free = !solid_in_area(p->x, p->y - p->height, p->width, p->height, p);
    TeleportTarget t = above_free ? point_target(p->x, p->y - p->height) : point_target(robot_x, robot_y);
    teleport_polybox(p, t, TRAIL_UP, false);
}

// Rule 2: a robot close beside it at its height is put 250 px away, and
// the polybox appears beside it with a hop towards it. Only when the gap,
// the way there and the strip under its landing are clear.
static bool shove(Entity *p, Entity *r) {
    int bottom = p->y + p->height > r->y + r->height ? p->y + p->height : r->y + r->height;
    int band = bottom - r->y;
    if (p->x - SHOVE_REACH < r->x && r->x < p->x) {
        int gap = p->x - (r->x + r->width);
        int to = p->x - SHOVE_DISTANCE;
        if ((gap > 0 && solid_in_area(r->x + r->width, r->y, gap, band, p)) ||
            solid_in_area(to, r->y, r->x - to, band, p) ||
            solid_in_area(to, p->y + p->height, r->width, SHOVE_STRIP, p)) {
            return false;
        }
        r->x = to;
        p->param2 = SHOVE_SPEED;
        p->param1 = SHOVE_LIFT;
        p->counter2 = POLYBOX_HOP_COOLDOWN;
        teleport_polybox(p, point_target(p->x - SHOVE_LANDING, p->y), TRAIL_RIGHT, true);
        return true;
    }
    int right = p->x + p->width;
    if (right < r->x && r->x < right + SHOVE_REACH) {
        int gap = r->x - right;
        int to = right + SHOVE_DISTANCE;
        if ((gap > 0 && solid_in_area(right, r->y, gap, band, p)) ||
            solid_in_area(r->x + r->width, r->y, to - (r->x + r->width), band, p) ||
            solid_in_area(right + SHOVE_LANDING, p->y + p->height, r->width, SHOVE_STRIP, p)) {
            return false;
        }
        r->x = right + SHOVE_LANDING;
        p->param2 = -SHOVE_SPEED;
        p->param1 = SHOVE_LIFT;
        p->counter2 = POLYBOX_HOP_COOLDOWN;
        teleport_polybox(p, point_target(p->x + SHOVE_LANDING, p->y), TRAIL_LEFT, true);
        return true;
    }
    return false;
}

static void hop_away(Entity *p, const Entity *c) {
    p->param2 = centre_x(p) < centre_x(c) ? -HOP_SPEED : HOP_SPEED;
    p->param1 = HOP_LIFT;
    p->counter2 = POLYBOX_HOP_COOLDOWN;
    play_effect(p, SND_POLYBOX, BUMP_PITCH, 1.0f, false, false);
}

// Rule 4: a canister about to land on it goes above the robot, and the
// polybox beside the robot; with no room there it goes home alone.
static void rescue(Entity *p, Entity *c) {
    Entity *r = first_robot();
    int cx = r ? r->x - 10 : 0;
    int cy = r ? r->y - RESCUE_AREA_H : 0;
    if (!r || !c->solid || solid_in_area(cx, cy, RESCUE_AREA_W, RESCUE_AREA_H, c)) {
        teleport_polybox(p, home_target(), TRAIL_UP, false);
        return;
    }
    c->x = cx;
    c->y = cy;
    c->param1 = 0;
    c->param4 = 0;
    c->anim_tick = 0;
    c->signal = SIGNAL_NONE;
    c->param2 = CANISTER_START_HEAT;
    c->param3 = cy; // the landing tracker starts again from here
    p->param2 = HOP_SPEED;
    p->param1 = HOP_LIFT;
    p->counter2 = POLYBOX_HOP_COOLDOWN;
    teleport_polybox(p, point_target(r->x + 50, r->y - 190), TRAIL_RIGHT, true);
}

// The first rule that applies, while active.
static void act(Entity *p, bool landed) {
    Entity *threat = threat_to(p);
    Entity *r = first_robot();
    if (over_void(p) && p->param3 == 0) {
        escape(p);
        return;
    }
    if (!threat && p->param3 == 0 && r && landed && r->y < p->y && p->y < r->y + r->height) {
        if (shove(p, r)) {
            return;
        }
    }
    if (!threat) {
        return;
    }
    if (p->counter2 == 0 && (threat->y + HOP_HEIGHT < p->y || p->param3 != 0)) {
        hop_away(p, threat);
        return;
    }
    if (p->param3 == 0 && threat->y > p->y - RESCUE_HEIGHT) {
        rescue(p, threat);
    }
}

void update_polybox(Entity **ref, int frame) {
    Entity *p = *ref;
    if (p->state == POLYBOX_PARKED) {
        if (p->signal == SIGNAL_OFF) {
            leave_parking(ref);
        }
        return;
    }
    if (count_polyboxes() == 1) {
        park(p);
    }
    if (lost(ref)) {
        return;
    }
    if (p->signal == SIGNAL_ON) {
        consume_signal(p);
        whoosh(p);
        leave_afterimages(p, TRAIL_RIGHT);
        p->anim = ANIM_POLYBOX;
    }
    Entity *r = first_robot();
    if (r) {
        p->flip = centre_x(r) < centre_x(p) ? 2 : 1;
    }
    slide(p, frame);
    bool landed = fall(p, frame);
    if (p->param3 > 0) {
        p->param3--;
    }
    if (p->counter2 > 0) {
        p->counter2--;
    }
    if (p->state == POLYBOX_ACTIVE) {
        act(p, landed);
    }
}
