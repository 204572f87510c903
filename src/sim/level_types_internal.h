// Shared by the constructors of the level type table: the helpers they
// build with, and the constructors of level_types_mechanisms.cpp that the
// table in level_types.cpp names.
#pragma once

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/level_types.h"
#include "world/entity.h"
#include "world/image_size.h"
#include "world/play_state.h"

#include <climits>
#include <cstdint>

inline int32_t saturate(int64_t v) {
    if (v > INT32_MAX) {
        return INT32_MAX;
    }
    if (v < INT32_MIN) {
        return INT32_MIN;
    }
    return (int32_t)v;
}

inline bool is_odd(int32_t a) {
    return a % 2 != 0;
}

// Image of theme 0, or its substitute in themes 1..3.
inline int themed(int base, int t1, int t2, int t3) {
    switch (play.level_theme) {
    case 1:
        return t1;
    case 2:
        return t2;
    case 3:
        return t3;
    default:
        return base;
    }
}

inline Entity *place(int kind, int32_t x, int32_t y) {
    Entity *e = create_entity(kind);
    e->x = x;
    e->y = y;
    return e;
}

inline void set_box(Entity *e, int32_t w, int32_t h) {
    e->width = w;
    e->height = h;
}

// The box takes the size of `size_image`, whatever picture is finally
// shown: themed pictures share their base picture's size.
inline void size_from(Entity *e, int size_image) {
    image_size(size_image, &e->width, &e->height);
}

inline void set_image(Entity *e, int image) {
    e->image = image;
    e->frame_image = image;
}

inline Entity *pictured(int kind, int32_t x, int32_t y, int image, int size_image) {
    Entity *e = place(kind, x, y);
    set_image(e, image);
    size_from(e, size_image);
    return e;
}

inline Entity *solid_wall(int32_t x, int32_t y, int32_t w, int32_t h) {
    Entity *e = place(KIND_WALL, x, y);
    set_box(e, w, h);
    e->solid = 1;
    return e;
}

inline int random_link() {
    return sim_rand() % 10000;
}

// Speeds above 10 count backwards: 12 is 2 the other way.
inline int32_t signed_speed(int32_t b) {
    return b <= 10 ? b : saturate((int64_t)10 - b);
}

inline void back_decor(const LevelLine &l, int image) {
    pictured(KIND_BACK_DECOR, l.x, l.y, image, image);
}

// Mechanisms (level_types_mechanisms.cpp).
void build_timepad(const LevelLine &line);
void build_floor_button(const LevelLine &line);
void build_door(const LevelLine &line);
void build_turret_left(const LevelLine &line);
void build_turret_right(const LevelLine &line);
void build_room_label(const LevelLine &line);
void build_conveyor_160(const LevelLine &line);
void build_conveyor_240(const LevelLine &line);
void build_conveyor_320(const LevelLine &line);
void build_dispenser(const LevelLine &line);
void build_lift_a(const LevelLine &line);
void build_lift_b(const LevelLine &line);
void build_lift_c(const LevelLine &line);
void build_tall_lift(const LevelLine &line);
void build_shaft_top(const LevelLine &line);
void build_shaft_middle(const LevelLine &line);
void build_shaft_bottom(const LevelLine &line);
void build_sensor_upright(const LevelLine &line);
void build_sensor_160(const LevelLine &line);
void build_sensor_320(const LevelLine &line);
void build_shutter(const LevelLine &line);
void build_exit(const LevelLine &line);
void build_hyper_chamber(const LevelLine &line);
void build_lift_core(const LevelLine &line);
void build_logic_node(const LevelLine &line);
void build_skylift(const LevelLine &line);
void build_hidden_skylift(const LevelLine &line);
