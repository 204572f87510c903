// The level types that build mechanisms: pads, buttons, doors, turrets,
// belts, lifts and their shafts, beams, the exit and the other machines.
// Those on a channel decode its argument before they build anything, so a
// bad coding stops the load with nothing of the line built.
#include "sim/level_types_internal.h"

void build_timepad(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_TIMEPAD, l.x + 83, l.y + 115);
    set_box(e, 30, 5);
    e->solid = 1;
    e->draw_dx = -82;
    e->draw_dy = -108;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    // Targets above 10000 count seconds back from the moment of use.
    e->param3 = l.b <= 10000 ? l.b : saturate(((int64_t)10000 - l.b) * 25);
    if (is_odd(l.a)) {
        set_image(e, 93);
        e->state = 32;
    } else {
        set_image(e, 11);
        e->state = 23;
    }
    solid_wall(l.x + 55, l.y + 100, 20, 30);
    solid_wall(l.x + 122, l.y + 100, 20, 30);
    play.timepad_present = true;
}

void build_floor_button(const LevelLine &l) {
    int32_t mode = decode_sender(l.a);
    Entity *e = pictured(KIND_FLOOR_BUTTON, l.x, l.y, 53, 53);
    e->height = 10;
    e->solid = 1;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (is_odd(l.a)) {
        e->y += 10;
        e->param1 = 10;
    }
}

void build_door(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_DOOR, l.x, l.y + 20);
    e->draw_dy = -20;
    e->solid = 1;
    e->frame_image = 54;
    size_from(e, 54);
    e->height -= 20;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (is_odd(l.a)) {
        e->state = 53;
        e->anim = 21;
    } else {
        e->state = 52;
        e->anim = 24;
        e->height = 0;
    }
    solid_wall(l.x, l.y, 40, 20);
}

static void turret(const LevelLine &l, bool facing_right) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_TURRET, facing_right ? l.x - 8 : l.x, l.y);
    e->frame_image = 61;
    size_from(e, 61);
    e->push_y = (float)l.b; // frames between shots
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (facing_right) {
        e->flip = 1;
    }
    if (is_odd(l.a)) {
        e->state = facing_right ? 62 : 58;
        e->anim = 25;
    } else {
        e->state = facing_right ? 61 : 57;
        e->anim = 27;
    }
}

void build_turret_left(const LevelLine &l) {
    turret(l, false);
}

void build_turret_right(const LevelLine &l) {
    turret(l, true);
}

void build_room_label(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_ROOM_LABEL, l.x, l.y);
    set_box(e, 1, 1);
    e->param2 = l.b;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->param1 = is_odd(l.a) ? 128 : 255;
}

// `forward_anim` runs the belt forwards; the next animation runs it back.
static void conveyor(const LevelLine &l, int image, int forward_anim) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_CONVEYOR, l.x, l.y);
    e->solid = 1;
    e->frame_image = image;
    size_from(e, image);
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->param2 = signed_speed(l.b);
    e->anim = forward_anim + (e->param2 >= 1 ? 0 : 1);
    if (is_odd(l.a)) {
        e->state = 64;
        e->image = e->frame_image;
    } else {
        e->state = 63;
    }
}

void build_conveyor_160(const LevelLine &l) {
    conveyor(l, 94, 28);
}

void build_conveyor_240(const LevelLine &l) {
    conveyor(l, 97, 30);
}

void build_conveyor_320(const LevelLine &l) {
    conveyor(l, 100, 32);
}

void build_dispenser(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    back_decor(l, 103);
    Entity *front = pictured(KIND_FRONT_DECOR, l.x, l.y, 104, 104);
    front->fade = 150;
    Entity *e = place(KIND_DISPENSER, l.x + 20, l.y + 5);
    set_box(e, 60, 60);
    set_image(e, 105);
    e->draw_dx = -20;
    e->draw_dy = -5;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->state = is_odd(l.a) ? 66 : 65;
    if (l.b == 99) {
        e->param1 = 1; // canisters, every second frame
        e->counter3 = 1;
    } else {
        e->param1 = l.b;
    }
    solid_wall(l.x, l.y, 20, 80);
    solid_wall(l.x + 80, l.y, 20, 80);
    solid_wall(l.x + 20, l.y, 60, 5);
}

static Entity *lift(const LevelLine &l, int image) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = pictured(KIND_LIFT, l.x, l.y, image, image);
    e->solid = 1;
    e->param1 = signed_speed(l.b);
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->state = is_odd(l.a) ? 67 : 69;
    return e;
}

void build_lift_a(const LevelLine &l) {
    lift(l, 108);
}

void build_lift_b(const LevelLine &l) {
    lift(l, 113);
}

void build_lift_c(const LevelLine &l) {
    lift(l, 114);
}

void build_tall_lift(const LevelLine &l) {
    Entity *e = lift(l, 166);
    // The platform is the lower part of the picture.
    e->y += 40;
    e->height -= 46;
    e->draw_dy = -46;
    play.type67_lift = true;
}

// `piece`: 0 top, 1 middle, 2 bottom.
static void shaft_piece(const LevelLine &l, int piece) {
    int base = 109 + piece;
    pictured(KIND_BACK_DECOR, l.x, l.y, themed(base, 181 + piece, 309 + piece, 409 + piece), base);
}

static void lift_stopper(int32_t x, int32_t y) {
    set_box(place(KIND_LIFT_STOPPER, x, y), 20, 20);
}

void build_shaft_top(const LevelLine &l) {
    shaft_piece(l, 0);
    lift_stopper(l.x, l.y - 20);
}

void build_shaft_middle(const LevelLine &l) {
    shaft_piece(l, 1);
}

void build_shaft_bottom(const LevelLine &l) {
    shaft_piece(l, 2);
    lift_stopper(l.x, l.y + 40);
}

void build_sensor_upright(const LevelLine &l) {
    int32_t mode = decode_sender(l.a);
    Entity *e = place(KIND_SENSOR_BEAM, l.x + 8, l.y + 20);
    set_box(e, 4, 100);
    set_image(e, 112);
    e->draw_dx = -8;
    e->draw_dy = -20;
    e->subtype = 1;
    e->param1 = l.b;
    e->link = channel_of(l.a);
    e->link_mode = mode;
}

static void sensor_across(const LevelLine &l, int32_t length, int image, int subtype) {
    int32_t mode = decode_sender(l.a);
    Entity *e = place(KIND_SENSOR_BEAM, l.x + 20, l.y + 8);
    set_box(e, length, 4);
    set_image(e, image);
    e->draw_dx = -20;
    e->draw_dy = -8;
    e->subtype = subtype;
    e->link = channel_of(l.a);
    e->link_mode = mode;
}

void build_sensor_160(const LevelLine &l) {
    sensor_across(l, 160, 164, 2);
}

void build_sensor_320(const LevelLine &l) {
    sensor_across(l, 320, 165, 3);
}

void build_shutter(const LevelLine &l) {
    Entity *e = place(KIND_SENSOR_BEAM, l.x, l.y);
    set_box(e, 90, l.b == 0 ? 208 : 0);
    e->subtype = 4;
}

void build_exit(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    back_decor(l, 120);
    Entity *e = place(KIND_EXIT_DOOR, l.x + 60, l.y + 120);
    set_box(e, 1, 1);
    e->draw_dx = -60;
    e->draw_dy = -120;
    e->solid = 1;
    e->frame_image = 115;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (is_odd(l.a)) {
        e->state = 76;
        e->anim = 34;
    } else {
        e->state = 78;
        e->anim = 37;
    }
    if (play.level_theme >= 1 && play.level_theme <= 3) {
        int overlay = themed(0, 314, 315, 412);
        pictured(KIND_THEME_OVERLAY, l.x, l.y, overlay, overlay);
    }
}

void build_hyper_chamber(const LevelLine &l) {
    Entity *e = place(KIND_HYPER_CHAMBER, l.x + 50, l.y + 115);
    set_box(e, 30, 5);
    e->solid = 1;
    set_image(e, 178);
    e->draw_dx = -50;
    e->draw_dy = -108;
    e->state = 90;
    e->param3 = l.b;
    e->param4 = 120;
    if (is_odd(l.a)) {
        e->counter2 = channel_of(l.a);
        e->counter1 = 0;
    } else {
        e->counter1 = channel_of(l.a);
    }
    e->subtype = tens_of(l.a) != 0 ? 15 : 14;
    solid_wall(l.x + 30, l.y + 100, 10, 20);
    solid_wall(l.x + 90, l.y + 100, 10, 20);
    play.hyper_chamber_present = true;
}

void build_lift_core(const LevelLine &l) {
    Entity *e = pictured(KIND_LIFT_CORE, l.x, l.y, 234, 234);
    e->state = 82;
    e->link = channel_of(l.a);
}

void build_logic_node(const LevelLine &l) {
    pictured(KIND_BACK_DECOR, l.x - 40, l.y - 20, 244, 244);
    Entity *e = pictured(KIND_LOGIC_NODE, l.x, l.y, 235, 235);
    e->counter2 = sim_rand() % 10000;
    e->state = 87;
    e->angle = sim_rand() % 256;
    e->param2 = 2 + sim_rand() % 3;
}

void build_skylift(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x + 320, l.y + 80, 420, 420);
    pictured(KIND_SKYLIFT, l.x, l.y, 413, 413)->link = 123;
}

void build_hidden_skylift(const LevelLine &l) {
    set_box(place(KIND_SKYLIFT, l.x, l.y), 80, 80);
}
