// The type table of level scripts: each type id builds one object or a
// small group of objects with fixed constants.
#include "sim/level_types.h"

#include "frame/random.h"
#include "sim/robot.h"
#include "sim/track.h"
#include "world/entity.h"
#include "world/image_size.h"
#include "world/play_state.h"

#include <climits>

static int32_t saturate(int64_t v) {
    if (v > INT32_MAX) {
        return INT32_MAX;
    }
    if (v < INT32_MIN) {
        return INT32_MIN;
    }
    return (int32_t)v;
}

static bool is_odd(int32_t a) {
    return a % 2 != 0;
}

// Image of theme 0, or its substitute in themes 1..3.
static int themed(int base, int t1, int t2, int t3) {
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

static Entity *place(int kind, int32_t x, int32_t y) {
    Entity *e = create_entity(kind);
    e->x = x;
    e->y = y;
    return e;
}

static void set_box(Entity *e, int32_t w, int32_t h) {
    e->width = w;
    e->height = h;
}

// The box takes the size of `size_image`, whatever picture is finally
// shown: themed pictures share their base picture's size.
static void size_from(Entity *e, int size_image) {
    image_size(size_image, &e->width, &e->height);
}

static void set_image(Entity *e, int image) {
    e->image = image;
    e->frame_image = image;
}

static Entity *pictured(int kind, int32_t x, int32_t y, int image, int size_image) {
    Entity *e = place(kind, x, y);
    set_image(e, image);
    size_from(e, size_image);
    return e;
}

static Entity *solid_wall(int32_t x, int32_t y, int32_t w, int32_t h) {
    Entity *e = place(KIND_WALL, x, y);
    set_box(e, w, h);
    e->solid = 1;
    return e;
}

static int random_link() {
    return sim_rand() % 10000;
}

// Speeds above 10 count backwards: 12 is 2 the other way.
static int32_t signed_speed(int32_t b) {
    return b <= 10 ? b : saturate((int64_t)10 - b);
}

static void build_robot_start(int32_t x, int32_t y, RobotState state) {
    Entity *r = create_robot(x, y, nullptr, 0);
    world.present_robot = r;
    begin_track(x, y, 0);
    play.camera_x = r->x + r->width / 2 - 512;
    play.camera_y = r->y + r->height / 2 - 384;
    r->anim = 1;
    r->anim_tick = 0;
    r->flip = 0;
    r->frame_image = 7;
    r->fade = 0;
    r->state = state;
}

static void build_box(const LevelLine &l) {
    int image;
    float push;
    switch (l.type) {
    case 2:
        image = 8, push = 0.9f;
        break;
    case 3:
        image = 9, push = 0.6f;
        break;
    case 4:
        image = 10, push = 0.3f;
        break;
    default:
        image = 106, push = 0.4f;
        break;
    }
    Entity *e = place(KIND_BOX, l.x, l.y);
    e->link = random_link();
    e->solid = 1;
    set_image(e, image);
    e->push_x = push;
    e->push_y = push;
    size_from(e, image);
}

static void build_timepad(const LevelLine &l) {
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

static void build_floor_button(const LevelLine &l) {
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

static void build_door(const LevelLine &l) {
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

static void build_turret(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    bool facing_right = l.type == 10;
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

static void build_room_label(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = place(KIND_ROOM_LABEL, l.x, l.y);
    set_box(e, 1, 1);
    e->param2 = l.b;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->param1 = is_odd(l.a) ? 128 : 255;
}

static void build_wall_piece(const LevelLine &l) {
    int base = 72 + (l.type - 12);
    Entity *e = pictured(KIND_WALL, l.x, l.y, themed(base, base + 130, base + 214, base + 314), base);
    bool see_through = l.type == 20 || l.type == 27 || l.type == 28 || l.type == 29;
    e->solid = see_through ? 0 : 1;
}

static void build_back_decor(const LevelLine &l) {
    int image = 90;
    bool window = false;
    switch (l.type) {
    case 30:
        image = 90, window = true;
        break;
    case 57:
        image = 142, window = true;
        break;
    case 58:
        image = play.level_theme == 3 ? 385 : 143, window = true;
        break;
    case 59:
        image = 144, window = true;
        break;
    case 61:
        image = 146;
        break;
    case 70:
        image = 184, window = true;
        break;
    case 88:
        image = 313, window = true;
        break;
    default:
        image = 238 + (l.type - 79);
        break;
    }
    int size_image = l.type == 58 ? 143 : image;
    Entity *e = pictured(KIND_BACK_DECOR, l.x, l.y, image, size_image);
    if (window) {
        e->state = 75;
    }
    if (l.type == 61 && l.b != 0) {
        e->flip = 1;
    }
}

static void build_conveyor(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    int index = l.type - 33;
    static const int IMAGES[3] = {94, 97, 100};
    static const int ANIMS[3] = {28, 30, 32};
    Entity *e = place(KIND_CONVEYOR, l.x, l.y);
    e->solid = 1;
    e->frame_image = IMAGES[index];
    size_from(e, IMAGES[index]);
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->param2 = signed_speed(l.b);
    e->anim = ANIMS[index] + (e->param2 >= 1 ? 0 : 1);
    if (is_odd(l.a)) {
        e->state = 64;
        e->image = e->frame_image;
    } else {
        e->state = 63;
    }
}

static void build_dispenser(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    pictured(KIND_BACK_DECOR, l.x, l.y, 103, 103);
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

static void build_lift(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    int image = l.type == 38 ? 108 : l.type == 43 ? 113 : l.type == 44 ? 114 : 166;
    Entity *e = pictured(KIND_LIFT, l.x, l.y, image, image);
    e->solid = 1;
    e->param1 = signed_speed(l.b);
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->state = is_odd(l.a) ? 67 : 69;
    if (l.type == 67) {
        // The big lift's platform is the lower part of its picture.
        e->y += 40;
        e->height -= 46;
        e->draw_dy = -46;
        play.type67_lift = true;
    }
}

static void build_shaft(const LevelLine &l) {
    int piece = l.type - 39; // top, middle, bottom
    int base = 109 + piece;
    pictured(KIND_BACK_DECOR, l.x, l.y, themed(base, 181 + piece, 309 + piece, 409 + piece), base);
    if (l.type == 39) {
        set_box(place(KIND_LIFT_STOPPER, l.x, l.y - 20), 20, 20);
    } else if (l.type == 41) {
        set_box(place(KIND_LIFT_STOPPER, l.x, l.y + 40), 20, 20);
    }
}

static void build_sensor_beam(const LevelLine &l) {
    int32_t mode = decode_sender(l.a);
    Entity *e;
    if (l.type == 42) {
        e = place(KIND_SENSOR_BEAM, l.x + 8, l.y + 20);
        set_box(e, 4, 100);
        set_image(e, 112);
        e->draw_dx = -8;
        e->draw_dy = -20;
        e->subtype = 1;
        e->param1 = l.b;
    } else {
        bool wide = l.type == 66;
        e = place(KIND_SENSOR_BEAM, l.x + 20, l.y + 8);
        set_box(e, wide ? 320 : 160, 4);
        set_image(e, wide ? 165 : 164);
        e->draw_dx = -20;
        e->draw_dy = -8;
        e->subtype = wide ? 3 : 2;
    }
    e->link = channel_of(l.a);
    e->link_mode = mode;
}

static void build_exit(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    pictured(KIND_BACK_DECOR, l.x, l.y, 120, 120);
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

static void build_event(const LevelLine &l) {
    switch (l.type) {
    case 46: {
        int32_t type = decode_sender(l.a);
        push_event(l.b, type)->arg1 = channel_of(l.a);
        break;
    }
    case 47: {
        ScheduledEvent *ev = push_event(l.b, 9);
        ev->arg1 = channel_of(l.a);
        ev->arg2 = is_odd(l.a) ? 1 : 0;
        break;
    }
    case 48:
        push_event(1, 12);
        break;
    case 49:
        push_event(l.b, 10);
        break;
    case 51:
        push_event(l.b, 11);
        break;
    }
}

static void build_booth(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x, l.y, themed(153, 222, 306, 406), 153);
    solid_wall(l.x - 40, l.y, 80, 100);
    solid_wall(l.x + 120, l.y, 80, 100);
}

static void build_booth_start(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x, l.y, themed(154, 223, 307, 407), 154);
    build_robot_start(l.x + 60, l.y + 35, ROBOT_BOOTH_START);
    world.present_robot->angle = 128;
    world.present_robot->param3 = 0;
    solid_wall(l.x + 40, l.y, 80, 30);
    solid_wall(l.x, l.y, 40, 80);
    solid_wall(l.x + 120, l.y, 40, 80);
}

static void build_hyper_chamber(const LevelLine &l) {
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

static void build_logic_node(const LevelLine &l) {
    pictured(KIND_BACK_DECOR, l.x - 40, l.y - 20, 244, 244);
    Entity *e = pictured(KIND_LOGIC_NODE, l.x, l.y, 235, 235);
    e->counter2 = sim_rand() % 10000;
    e->state = 87;
    e->angle = sim_rand() % 256;
    e->param2 = 2 + sim_rand() % 3;
}

static void build_pickups(const LevelLine &l) {
    Entity *e;
    switch (l.type) {
    case 68:
        e = pictured(KIND_CANISTER, l.x, l.y, 167, 167);
        e->link = random_link();
        e->solid = 1;
        e->param2 = 50;
        e->push_x = e->push_y = 0.5f;
        e->param3 = l.y;
        e->subtype = 7;
        break;
    case 72:
    case 73:
    case 74: {
        int image = l.type == 72 ? 196 : l.type == 73 ? 200 : 201;
        e = place(KIND_SPECIMEN_JAR, l.x, l.y);
        e->counter1 = random_link();
        e->solid = 1;
        set_image(e, image);
        size_from(e, image);
        e->subtype = 8;
        e->param3 = l.a == 1 ? 1 : 0;
        break;
    }
    case 75:
        e = pictured(KIND_MILP, l.x, l.y, 70, 70);
        e->subtype = 9;
        e->angle = -10;
        break;
    case 76:
        e = pictured(KIND_TIME_BOMB, l.x, l.y, 227, 227);
        e->solid = 1;
        e->subtype = 10;
        e->link = saturate((int64_t)l.b * 25); // fuse in frames
        e->param4 = 50;
        break;
    case 86:
    case 87:
        e = place(l.type == 86 ? KIND_RIGHT_ENERGY_CUBE : KIND_WRONG_ENERGY_CUBE, l.x, l.y);
        e->link = random_link();
        e->solid = 1;
        e->push_x = e->push_y = 0.5f;
        set_image(e, 252);
        size_from(e, 252);
        e->subtype = 12;
        break;
    }
}

static void build_polybox(const LevelLine &l) {
    Entity *e = place(KIND_POLYBOX, l.x, l.y);
    set_box(e, 40, 40);
    e->push_x = e->push_y = 0.8f;
    e->draw_dx = -40;
    e->draw_dy = -20;
    e->solid = 1;
    e->anim = l.b == 1 ? NO_ANIM : 12;
    e->state = 21;
    e->counter3 = l.b;
    e->counter1 = l.a;
}

static void build_pod(const LevelLine &l) {
    Entity *e = place(KIND_POD, l.x, l.y);
    e->push_x = e->push_y = 0.2f;
    e->solid = 1;
    size_from(e, 360);
    e->subtype = 17;
    e->link = 9;
    e->state = 92;
}

static void build_skylift(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x + 320, l.y + 80, 420, 420);
    pictured(KIND_SKYLIFT, l.x, l.y, 413, 413)->link = 123;
}

static void build_zone(int kind, const LevelLine &l) {
    Entity *e = place(kind, l.x, l.y);
    set_box(e, 80, 80);
    switch (kind) {
    case KIND_DIALOG_ZONE:
        e->link = channel_of(l.a);
        e->param3 = tens_of(l.a);
        e->param1 = l.b;
        e->param2 = is_odd(l.a) ? 1 : 0;
        break;
    case KIND_GAMMA_TRIGGER:
        e->param3 = l.b;
        break;
    case KIND_WALL:
        e->solid = 1;
        break;
    }
}

void build_level_line(const LevelLine &l) {
    switch (l.type) {
    case 0: {
        Entity *e = pictured(KIND_WALL, l.x, l.y, themed(0, 224, 308, 408), 0);
        e->frame_image = 0;
        e->solid = 1;
        break;
    }
    case 1:
        build_robot_start(l.x + 50, l.y + 55, l.b == 1 ? ROBOT_FLYING_IN : ROBOT_STANDING);
        break;
    case 2:
    case 3:
    case 4:
    case 37:
        build_box(l);
        break;
    case 5:
        build_timepad(l);
        break;
    case 6:
        build_zone(KIND_DIALOG_ZONE, l);
        break;
    case 7:
        build_floor_button(l);
        break;
    case 8:
        build_door(l);
        break;
    case 9:
    case 10:
        build_turret(l);
        break;
    case 11:
        build_room_label(l);
        break;
    case 30:
    case 57:
    case 58:
    case 59:
    case 61:
    case 70:
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
    case 84:
    case 88:
        build_back_decor(l);
        break;
    case 31:
        play.room_left = l.x;
        play.room_top = l.y;
        break;
    case 32:
        play.room_right = l.x;
        play.room_bottom = l.y;
        break;
    case 33:
    case 34:
    case 35:
        build_conveyor(l);
        break;
    case 36:
        build_dispenser(l);
        break;
    case 38:
    case 43:
    case 44:
    case 67:
        build_lift(l);
        break;
    case 39:
    case 40:
    case 41:
        build_shaft(l);
        break;
    case 42:
    case 65:
    case 66:
        build_sensor_beam(l);
        break;
    case 45:
        build_exit(l);
        break;
    case 46:
    case 47:
    case 48:
    case 49:
    case 51:
        build_event(l);
        break;
    case 50:
        play.exit_dialog = l.b;
        break;
    case 53: {
        Entity *e = place(KIND_SENSOR_BEAM, l.x, l.y);
        set_box(e, 90, l.b == 0 ? 208 : 0);
        e->subtype = 4;
        break;
    }
    case 54:
    case 55: {
        int base = l.type == 54 ? 129 : 130;
        pictured(KIND_WALL, l.x, l.y, themed(base, base + 91, base + 175, base + 275), base);
        break;
    }
    case 56:
        build_zone(KIND_GAMMA_TRIGGER, l);
        break;
    case 60:
        pictured(KIND_FRONT_DECOR, l.x + 2, l.y, 145, 145);
        break;
    case 62:
        build_booth(l);
        break;
    case 63:
        build_booth_start(l);
        break;
    case 64:
        // More than 95 arrivals would pass the 100 instance numbers.
        play.arrival_limit = l.b < 0 ? 0 : l.b > 95 ? 95 : l.b;
        play.arrivals_left = play.arrival_limit;
        break;
    case 68:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 86:
    case 87:
        build_pickups(l);
        break;
    case 69:
        build_hyper_chamber(l);
        break;
    case 71:
        build_zone(KIND_CHECKPOINT_ZONE, l);
        break;
    case 77: {
        Entity *e = pictured(KIND_LIFT_CORE, l.x, l.y, 234, 234);
        e->state = 82;
        e->link = channel_of(l.a);
        break;
    }
    case 78:
        build_logic_node(l);
        break;
    case 85: {
        Entity *e = place(KIND_MARKER, l.x, l.y);
        set_box(e, 40, 40);
        e->counter3 = l.b;
        e->counter2 = channel_of(l.a);
        break;
    }
    case 89:
        build_polybox(l);
        break;
    case 90:
        build_pod(l);
        break;
    case 91:
        pictured(KIND_FRONT_DECOR_HIGH, l.x, l.y, 372, 372);
        break;
    case 92:
        pictured(KIND_BACK_DECOR, l.x, l.y, 374, 374);
        break;
    case 95:
        build_skylift(l);
        break;
    case 96:
        build_zone(KIND_WALL, l);
        break;
    case 97:
        play.horizon_y = l.y;
        break;
    case 98: {
        Entity *e = place(KIND_SKYLIFT, l.x, l.y);
        set_box(e, 80, 80);
        break;
    }
    default:
        // 12..29: wall pieces; every other id was refused before.
        if (l.type >= 12 && l.type <= 29) {
            build_wall_piece(l);
        }
        break;
    }
}
