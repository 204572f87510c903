// Everything in a room is one Entity, kept in the world list: one doubly
// linked list sorted by draw layer, stable within a layer. Drawing and the
// frame update both walk it from the head.
#pragma once

#include "frame/asset_ids.h"

#include <cstdint>

struct TrackRecord;

enum EntityKind {
    KIND_BOX = 0,
    KIND_LIFT = 1,
    KIND_EXIT_DOOR = 2,
    KIND_ANIMATION_EFFECT = 3,
    KIND_THEME_OVERLAY = 4,
    KIND_ROBOT = 5,
    KIND_WALL = 6,
    KIND_LIFT_STOPPER = 7,
    KIND_TIMEPAD = 8,
    KIND_EFFECT_PARTICLE = 9,
    KIND_DIALOG_ZONE = 10,
    KIND_FLOOR_BUTTON = 11,
    KIND_DOOR = 12,
    KIND_TURRET = 13,
    KIND_ROOM_LABEL = 14,
    KIND_BACK_DECOR = 15,
    KIND_CONVEYOR = 16,
    KIND_DISPENSER = 17,
    KIND_FRONT_DECOR = 18,
    KIND_SENSOR_BEAM = 19,
    KIND_GAMMA_WAVE = 20,
    KIND_GAMMA_TRIGGER = 21,
    KIND_BOOTH = 22,
    KIND_APHASIA_WRECK = 23,
    KIND_CANISTER = 24,
    KIND_HYPER_CHAMBER = 25,
    KIND_CHECKPOINT_ZONE = 26,
    KIND_SPECIMEN_JAR = 27,
    KIND_MILP = 28,
    KIND_TIME_BOMB = 29,
    KIND_LIFT_CORE = 30,
    KIND_LOGIC_NODE = 31,
    KIND_MARKER = 32,
    KIND_WRONG_ENERGY_CUBE = 33,
    KIND_RIGHT_ENERGY_CUBE = 34,
    KIND_POLYBOX = 35,
    KIND_POD = 36,
    KIND_ROBOT_SHELL = 37,
    KIND_FRONT_DECOR_HIGH = 38,
    KIND_SKYLIFT = 39,
    KIND_TICK_LAYER = 40,
    KIND_COUNT = 41,
};

constexpr int NO_ANIM = 40;
constexpr int NO_SIGNAL = 110;
constexpr int ANIM_COUNT = 39;
constexpr int ANIM_FRAME_TICKS = 3;

struct Entity {
    int32_t x = 0;
    int32_t y = 0;
    int32_t prev_x = 0;
    int32_t prev_y = 0;
    int32_t width = 0;
    int32_t height = 0;
    float push_x = 0.0f;
    float push_y = 0.0f;
    int32_t param1 = 0;
    int32_t param2 = 0;
    uint8_t solid = 0;
    int32_t link = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    // Counters are 32-bit so that long waits and sweep distances never wrap.
    int32_t counter1 = 0;
    int32_t counter2 = 0;
    int32_t counter3 = 0;
    int32_t carry_stamp = -1;
    int32_t link_mode = 0;
    int32_t angle = 0;
    int32_t image = NO_IMAGE;
    int32_t draw_dx = 0;
    int32_t draw_dy = 0;
    int32_t fade = 0;
    int32_t shrink = 0;
    int32_t anim = NO_ANIM;
    int32_t anim_tick = 0;
    int32_t state = 110;
    int32_t signal = NO_SIGNAL;
    int32_t subtype = 6;
    TrackRecord *track_node = nullptr;
    int32_t flip = 0;
    int32_t frame_image = NO_IMAGE;
    int32_t kind = KIND_WALL;
    Entity *next = nullptr;
    Entity *prev = nullptr;
};

// Draw layers run 0..MAX_DRAW_LAYER (unknown kinds draw at the top one).
constexpr int MAX_DRAW_LAYER = 100;

// The world list and the references into it that must follow it.
struct World {
    Entity *head = nullptr;
    // The newest entity of each draw layer, so that an insert finds its
    // place without walking the list (rooms may hold many thousands).
    Entity *layer_last[MAX_DRAW_LAYER + 1] = {};
    Entity *present_robot = nullptr;  // the instance the player steers
    Entity *selected_robot = nullptr; // the instance a replay's camera follows
    Entity *hyper_robot = nullptr;    // the instance moving in hyper-time
    bool replay_view = false;
};

extern World world;

void entity_init(Entity *e);
Entity *create_entity(int kind);
void insert_entity(Entity *e);
void destroy_entity(Entity **ref);
void copy_entity(Entity *dst, const Entity *src);

// Frees every entity of the list.
void destroy_world();
// Frees the list and clears the references into it.
void reset_world();

int draw_layer(int kind);
bool is_persistent_kind(int kind);
const char *kind_name(int kind);

// Animation table: frames are an image and a flip (0 keep, 1 mirrored,
// 2 as is); every frame lasts three ticks.
struct AnimFrame {
    int image;
    int flip;
};

struct Animation {
    const AnimFrame *frames;
    int frame_count;
};

void build_animation_table();
const Animation &animation(int anim);
bool anim_at_end(const Entity *e);
void step_animation(Entity *e);

// A list of entity references that owns nothing: the movement code uses it
// to collect contacts.
struct EntityRef {
    Entity *entity;
    EntityRef *next;
};

struct EntityRefList {
    EntityRef *head = nullptr;
    EntityRef *tail = nullptr;
};

void ref_append(EntityRefList *list, Entity *e);
void ref_push_front(EntityRefList *list, Entity *e);
void ref_clear(EntityRefList *list);
