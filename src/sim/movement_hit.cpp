// Area hits and the hit reaction of every kind, with the debris they throw.
//
// A shatter seeds the simulation generator from the entity's own fields
// first, so the same hit throws the same pieces in every replay; the
// clock reseeds touch only the cosmetic generator.
#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/logic_node.h"
#include "sim/movement.h"
#include "sim/polybox.h"
#include "world/effects.h"
#include "world/image_size.h"
#include "world/play_state.h"

// Where hit entities are parked until their next update removes them.
constexpr int PARKED_X = 1000;
constexpr int PARKED_Y = 1000;
constexpr int STATE_DEBRIS = 34;
constexpr int STATE_ENERGY_SPARK = 45;
constexpr int STATE_HIT = 74;
constexpr int SIGNAL_BREAK = 74;

bool is_hittable(const Entity *e, bool include_fragile) {
    switch (e->kind) {
    case KIND_ROBOT:
    case KIND_APHASIA_WRECK:
    case KIND_CANISTER:
    case KIND_SPECIMEN_JAR:
    case KIND_TIME_BOMB:
    case KIND_LOGIC_NODE:
    case KIND_POLYBOX:
    case KIND_POD:
        return true;
    case KIND_BOX:
        return e->image != IMG_HEAVY_BOX || include_fragile;
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
        return include_fragile;
    default:
        return false;
    }
}

bool hit_area(const Entity *obj, bool include_fragile, int cause, bool kills_only, int mode) {
    bool result = false;
    Entity *next = nullptr;
    for (Entity *e = world.head; e; e = next) {
        next = e->next; // the reaction may insert debris behind e
        if (e == obj || !passes_mode(e, mode) || !overlaps(obj, e)) {
            continue;
        }
        if (!kills_only) {
            result = true;
        }
        if (is_hittable(e, include_fragile)) {
            hit_entity(e, cause);
            if (kills_only) {
                result = true;
            }
        }
    }
    return result;
}

void make_debris(Entity *e) {
    e->state = STATE_DEBRIS;
    image_size(e->image, &e->width, &e->height);
    e->frame_image = e->image;
    e->param1 = -rand_below(5) - 8;
    e->param2 = rand_below(21) - 10;
}

// A piece thrown from a random point of the shattered box, wholly inside
// it. A piece as large as the box starts at the box's corner.
static Entity *throw_piece(const Entity *from, int image) {
    int w = 0;
    int h = 0;
    image_size(image, &w, &h);
    Entity *p = create_entity(KIND_EFFECT_PARTICLE);
    p->image = image;
    p->x = from->x + rand_below(from->width - w);
    p->y = from->y + rand_below(from->height - h);
    make_debris(p);
    return p;
}

static void throw_pieces(const Entity *from, int image, int count) {
    for (int i = 0; i < count; i++) {
        throw_piece(from, image);
    }
}

static void throw_glass(const Entity *from) {
    static const int GLASS[3][2] = {{IMG_GLASS_LARGE, 3}, {IMG_GLASS_MEDIUM, 6}, {IMG_GLASS_SMALL, 10}};
    for (const auto &g : GLASS) {
        for (int i = 0; i < g[1]; i++) {
            Entity *p = throw_piece(from, g[0]);
            p->param4 = 1; // glass: tinkles when it bounces
        }
    }
}

static void park(Entity *e) {
    e->x = PARKED_X;
    e->y = PARKED_Y;
    e->state = STATE_HIT;
}

static void shatter_box(Entity *e) {
    play_effect(e, SND_EXPLOSION, 1000, 1.0f, true, false);
    sim_srand((uint32_t)(e->link + e->y + e->x));
    int pieces = 0;
    switch (e->image) {
    case IMG_SMALL_BOX: pieces = 3; break;
    case IMG_MEDIUM_BOX: pieces = 6; break;
    case IMG_LARGE_BOX: pieces = 10; break;
    case IMG_HEAVY_BOX: pieces = 4; break;
    default: break;
    }
    throw_pieces(e, e->image == IMG_HEAVY_BOX ? IMG_HEAVY_BOX_SPLINTER : IMG_BOX_SPLINTER, pieces);
    park(e);
}

static void explode_robot(Entity *e) {
    struct Piece {
        int image, dx, dy, angle;
    };
    static const Piece PIECES[7] = {
        {IMG_ROBOT_DEBRIS_TOP, -10, -2, 0},
        {IMG_ROBOT_DEBRIS_PROPELLER, -40, -20, 0},
        {IMG_ROBOT_DEBRIS_PROPELLER, 20, -20, 128},
        {IMG_ROBOT_DEBRIS_BODY, -10, 20, 0},
        {IMG_ROBOT_DEBRIS_LEG, -20, 22, 0},
        {IMG_ROBOT_DEBRIS_LEG, 0, 20, 128},
        {IMG_ROBOT_DEBRIS_BASE, -10, 30, 0},
    };
    // Positioned at the robot and heard even with no listener; play_effect
    // pans and attenuates it and keeps it at 20 or more while on screen.
    play_effect(e, SND_EXPLOSION, 1000, 1.0f, true, false);
    sim_srand((uint32_t)(e->y + e->x));
    for (const Piece &pc : PIECES) {
        Entity *p = create_entity(KIND_EFFECT_PARTICLE);
        p->image = pc.image;
        p->x = e->x + pc.dx;
        p->y = e->y + pc.dy;
        p->angle = pc.angle;
        make_debris(p);
    }
    park(e);
}

static void shatter_jar(Entity *e) {
    sim_srand((uint32_t)(e->counter1 + e->y + e->x));
    throw_glass(e);
    play_effect(e, SND_GLASS_SHATTER, 1500, 1.0f, true, false);
    park(e);
}

static void break_node(Entity *e) {
    sim_srand((uint32_t)(e->counter2 + e->y + e->x));
    if (e->state != NODE_SPINNING) {
        return;
    }
    throw_pieces(e, IMG_NODE_DEBRIS, 4);
    e->state = NODE_HIT; // goes dark; the node itself stays
}

// Twenty sparks fly off diagonally at 10..19 px a frame and home in on the
// newest robot: healing from the right cube, deadly from the wrong one.
static void throw_energy_sparks(const Entity *cube) {
    for (int i = 0; i < 20; i++) {
        Entity *s = create_entity(KIND_EFFECT_PARTICLE);
        s->x = cube->x + rand_below(cube->width);
        s->y = cube->y + rand_below(cube->height);
        int sx = rand_below(10) + 10;
        int sy = rand_below(10) + 10;
        int signs = rand_below(4);
        s->param2 = signs & 1 ? -sx : sx;
        s->param1 = signs & 2 ? -sy : sy;
        s->param4 = cube->kind;
        s->state = STATE_ENERGY_SPARK;
        s->subtype = 13;
    }
}

static void shatter_cube(Entity *e) {
    play_effect(nullptr, SND_EXPLOSION, 1000, 1.0f, true, false);
    sim_srand((uint32_t)(e->link + e->y + e->x));
    throw_energy_sparks(e);
    throw_pieces(e, IMG_CUBE_DEBRIS, 4);
    throw_glass(e);
    // Unpositioned at full volume: play_effect with no source.
    play_effect(nullptr, SND_GLASS_SHATTER, 1500, 1.0f, true, false);
    park(e);
}

// Kinds whose reaction parks them at (1000, 1000) until their own update
// removes them.
static bool parks_when_hit(int kind) {
    switch (kind) {
    case KIND_BOX:
    case KIND_ROBOT:
    case KIND_APHASIA_WRECK:
    case KIND_SPECIMEN_JAR:
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
        return true;
    default:
        return false;
    }
}

void hit_entity(Entity *e, int cause) {
    // Rooms can reach the parking place, and a parked entity still counts
    // until its update removes it: a second hit must not shatter it again.
    if (e->state == STATE_HIT && parks_when_hit(e->kind)) {
        return;
    }
    reseed_from_clock();
    switch (e->kind) {
    case KIND_BOX:
        shatter_box(e);
        break;
    case KIND_ROBOT:
    case KIND_APHASIA_WRECK:
        explode_robot(e);
        break;
    case KIND_CANISTER:
    case KIND_TIME_BOMB:
        e->state = STATE_HIT; // their own update explodes them
        break;
    case KIND_SPECIMEN_JAR:
        shatter_jar(e);
        break;
    case KIND_LOGIC_NODE:
        break_node(e);
        break;
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
        shatter_cube(e);
        break;
    case KIND_POLYBOX:
        if (e->state != POLYBOX_PARKED) {
            e->state = STATE_HIT;
        }
        break;
    case KIND_POD:
        e->signal = SIGNAL_BREAK;
        break;
    default:
        break;
    }
    if (e == world.present_robot) {
        play.death_cause = cause;
    }
    reseed_from_clock();
}
