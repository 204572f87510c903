// The level types that build mechanisms: pads, buttons, doors, turrets,
// belts, lifts and their shafts, beams, the exit and the other machines.
// Those on a channel decode its argument before they build anything, so a
// bad coding stops the load with nothing of the line built.
#include "sim/conveyor.h"
#include "sim/dispenser.h"
#include "sim/door.h"
#include "sim/exit_door.h"
#include "sim/hyper_chamber.h"
#include "sim/level_types_internal.h"
#include "sim/lift.h"
#include "sim/lift_core.h"
#include "sim/logic_node.h"
#include "sim/timepad.h"
#include "sim/turret.h"

void build_timepad(const LevelLine &l) {
    // Placed at x + 83, y + 115 and drawn from 82 left and 108 up, so the picture's corner is at x
    // + 1, y + 7 while the box is only the 30 by 5 top.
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
    // Example of the target rule above: b 10004 gives (10000 - 10004) * 25 = -100. An odd a starts
    // the pad disabled, an even one idle, each with its picture.
    if (is_odd(l.a)) {
        set_image(e, IMG_TIMEPAD_DISABLED);
        e->state = PAD_DISABLED;
    } else {
        set_image(e, IMG_TIMEPAD_IDLE);
        e->state = PAD_IDLE;
    }
    // Two 20 by 30 walls at x + 55 and x + 122 flank the pad, whose box spans x + 83..x + 113.
    solid_wall(l.x + 55, l.y + 100, 20, 30);
    solid_wall(l.x + 122, l.y + 100, 20, 30);
    play.timepad_present = true;
}

void build_floor_button(const LevelLine &l) {
    int32_t mode = decode_sender(l.a);
    Entity *e = pictured(KIND_FLOOR_BUTTON, l.x, l.y, IMG_FLOOR_BUTTON, IMG_FLOOR_BUTTON);
    // Whatever the picture's height, the button's box is 10 high; an odd a moves it 10 lower and
    // sets param1 to 10.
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
    // The door stands 20 below the line's point and is drawn 20 up, its box 20 shorter than the
    // closed picture. An open door's box has height 0, so only the 40 by 20 wall above it stays
    // solid.
    Entity *e = place(KIND_DOOR, l.x, l.y + 20);
    e->draw_dy = -20;
    e->solid = 1;
    e->frame_image = IMG_DOOR_CLOSED_1;
    size_from(e, IMG_DOOR_CLOSED_1);
    e->height -= 20;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (is_odd(l.a)) {
        e->state = DOOR_CLOSED;
        e->anim = ANIM_DOOR_CLOSED;
    } else {
        e->state = DOOR_OPEN;
        e->anim = ANIM_DOOR_OPEN;
        e->height = 0;
    }
    solid_wall(l.x, l.y, 40, 20);
}

static void turret(const LevelLine &l, bool facing_right) {
    int32_t mode = decode_receiver(l.a);
    // A right-facing turret moves 8 left of the point and is mirrored; its states are the left
    // ones plus RIGHT_FIRING_OFFSET.
    Entity *e = place(KIND_TURRET, facing_right ? l.x - 8 : l.x, l.y);
    e->frame_image = IMG_TURRET_LOWERED;
    size_from(e, IMG_TURRET_LOWERED);
    e->push_y = (float)l.b; // frames between shots
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (facing_right) {
        e->flip = 1;
    }
    int offset = facing_right ? RIGHT_FIRING_OFFSET : 0;
    // As with pads, doors, lifts and belts, an odd a starts the machine in its quiet state: here
    // idle, while an even a fires.
    if (is_odd(l.a)) {
        e->state = TURRET_IDLE + offset;
        e->anim = TURRET_ANIM_IDLE;
    } else {
        e->state = TURRET_FIRING + offset;
        e->anim = TURRET_ANIM_FIRING;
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
    // A 1 by 1 box; param1 is 128 for an odd a and 255 for an even one.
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
    // Example: b 12 gives speed -2 and b 0 gives 0, both choosing forward_anim + 1; only speeds of
    // 1 or more run forwards. The ids 28, 30 and 32 leave room for each belt's backward animation
    // one past its own.
    e->anim = forward_anim + (e->param2 >= 1 ? 0 : 1);
    if (is_odd(l.a)) {
        e->state = CONVEYOR_STOPPED;
        // Only a stopped belt gets image set here, to its frame picture.
        e->image = e->frame_image;
    } else {
        e->state = CONVEYOR_RUNNING;
    }
}

void build_conveyor_160(const LevelLine &l) {
    conveyor(l, IMG_CONVEYOR_160, 28);
}

void build_conveyor_240(const LevelLine &l) {
    conveyor(l, IMG_CONVEYOR_240, 30);
}

void build_conveyor_320(const LevelLine &l) {
    conveyor(l, IMG_CONVEYOR_320, 32);
}

void build_dispenser(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    back_decor(l, IMG_DISPENSER_BACK);
    Entity *front = pictured(KIND_FRONT_DECOR, l.x, l.y, IMG_DISPENSER_FRONT, IMG_DISPENSER_FRONT);
    // Three entities: back plate, front with fade 150, and the 60 by 60 body at x + 20, y + 5
    // drawn from the line's point.
    front->fade = 150;
    Entity *e = place(KIND_DISPENSER, l.x + 20, l.y + 5);
    set_box(e, 60, 60);
    set_image(e, IMG_DISPENSER_BODY);
    e->draw_dx = -20;
    e->draw_dy = -5;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->state = is_odd(l.a) ? DISPENSER_OFF : DISPENSER_ON;
    // b 99 is not used as given: it sets param1 1 and counter3 1; any other b goes to param1
    // unchanged.
    if (l.b == 99) {
        e->param1 = 1; // canisters, every second frame
        e->counter3 = 1;
    } else {
        e->param1 = l.b;
    }
    // Side walls 20 by 80 at x and x + 80, and a 60 by 5 top between them over the body.
    solid_wall(l.x, l.y, 20, 80);
    solid_wall(l.x + 80, l.y, 20, 80);
    solid_wall(l.x + 20, l.y, 60, 5);
}

static Entity *lift(const LevelLine &l, int image) {
    int32_t mode = decode_receiver(l.a);
    Entity *e = pictured(KIND_LIFT, l.x, l.y, image, image);
    e->solid = 1;
    // Speed follows the belts' rule: b 13 gives -3. An odd a starts the lift stopped.
    e->param1 = signed_speed(l.b);
    e->link = channel_of(l.a);
    e->link_mode = mode;
    e->state = is_odd(l.a) ? LIFT_STOPPED : LIFT_MOVING;
    return e;
}

void build_lift_a(const LevelLine &l) {
    lift(l, IMG_LIFT_A);
}

void build_lift_b(const LevelLine &l) {
    lift(l, IMG_LIFT_B);
}

void build_lift_c(const LevelLine &l) {
    lift(l, IMG_LIFT_C);
}

void build_tall_lift(const LevelLine &l) {
    Entity *e = lift(l, IMG_TALL_LIFT);
    // The platform is the lower part of the picture.
    e->y += 40;
    // Example: the box starts at y + 40 and the picture is drawn from 46 above it, so the
    // picture's top sits at y - 6 and the box is 46 shorter than the picture.
    e->height -= 46;
    e->draw_dy = -46;
    play.type67_lift = true;
}

// `piece`: 0 top, 1 middle, 2 bottom; in every theme the middle and the
// bottom pictures follow the top one.
static void shaft_piece(const LevelLine &l, int piece) {
    // Example: piece 2 in theme 1 shows IMG_LIFT_SHAFT_TOP_THEME_1 + 2, sized as
    // IMG_LIFT_SHAFT_TOP + 2.
    int base = IMG_LIFT_SHAFT_TOP + piece;
    pictured(KIND_BACK_DECOR, l.x, l.y,
             themed(base, IMG_LIFT_SHAFT_TOP_THEME_1 + piece, IMG_LIFT_SHAFT_TOP_THEME_2 + piece,
                    IMG_LIFT_SHAFT_TOP_THEME_3 + piece),
             base);
}

static void lift_stopper(int32_t x, int32_t y) {
    set_box(place(KIND_LIFT_STOPPER, x, y), 20, 20);
}

void build_shaft_top(const LevelLine &l) {
    shaft_piece(l, 0);
    // A 20 by 20 stopper 20 above the top piece; the bottom piece puts one 40 below its point, the
    // middle piece none.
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
    // A 4 by 100 upright beam at x + 8, y + 20, drawn from the line's point; of the sensors only
    // this one keeps b, in param1.
    Entity *e = place(KIND_SENSOR_BEAM, l.x + 8, l.y + 20);
    set_box(e, 4, 100);
    set_image(e, IMG_SENSOR_UPRIGHT);
    e->draw_dx = -8;
    e->draw_dy = -20;
    e->subtype = 1;
    e->param1 = l.b;
    e->link = channel_of(l.a);
    e->link_mode = mode;
}

static void sensor_across(const LevelLine &l, int32_t length, int image, int subtype) {
    int32_t mode = decode_sender(l.a);
    // The across beams start 20 right and 8 down and are 4 high; subtypes 1, 2 and 3 set the
    // upright, 160 and 320 beams apart, and 4 the shutter.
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
    sensor_across(l, 160, IMG_SENSOR_160, 2);
}

void build_sensor_320(const LevelLine &l) {
    sensor_across(l, 320, IMG_SENSOR_320, 3);
}

void build_shutter(const LevelLine &l) {
    Entity *e = place(KIND_SENSOR_BEAM, l.x, l.y);
    // A shutter with b 0 is 208 high; any other b gives height 0. It has no picture and no
    // channel.
    set_box(e, 90, l.b == 0 ? 208 : 0);
    e->subtype = 4;
}

void build_exit(const LevelLine &l) {
    int32_t mode = decode_receiver(l.a);
    back_decor(l, IMG_EXIT_BACK);
    // The exit is a solid 1 by 1 point at x + 60, y + 120, its picture drawn from the line's
    // point.
    Entity *e = place(KIND_EXIT_DOOR, l.x + 60, l.y + 120);
    set_box(e, 1, 1);
    e->draw_dx = -60;
    e->draw_dy = -120;
    e->solid = 1;
    e->frame_image = IMG_EXIT_CLOSED;
    e->link = channel_of(l.a);
    e->link_mode = mode;
    if (is_odd(l.a)) {
        e->state = EXIT_CLOSED;
        e->anim = ANIM_EXIT_CLOSED;
    } else {
        e->state = EXIT_OPEN;
        e->anim = ANIM_EXIT_OPEN;
    }
    // Theme 0 shows the door bare, so its overlay is never asked for.
    if (play.level_theme >= 1 && play.level_theme <= 3) {
        // NO_IMAGE fills only the theme-0 slot, which this branch never reaches.
        int overlay = themed(NO_IMAGE, IMG_EXIT_OVERLAY_THEME_1, IMG_EXIT_OVERLAY_THEME_2, IMG_EXIT_OVERLAY_THEME_3);
        pictured(KIND_THEME_OVERLAY, l.x, l.y, overlay, overlay);
    }
}

void build_hyper_chamber(const LevelLine &l) {
    // Laid out like the timepad: a 30 by 5 solid top at x + 50, y + 115, drawn from x, y + 7, with
    // 10 by 20 walls at x + 30 and x + 90.
    Entity *e = place(KIND_HYPER_CHAMBER, l.x + 50, l.y + 115);
    set_box(e, 30, 5);
    e->solid = 1;
    set_image(e, IMG_HYPER_CHAMBER_IDLE);
    e->draw_dx = -50;
    e->draw_dy = -108;
    e->state = CHAMBER_IDLE;
    e->param3 = l.b;
    e->param4 = 120;
    // An odd a puts the channel in counter2 and clears counter1; an even a puts it in counter1.
    // Any non-zero tens_of(a) makes the chamber unbreakable.
    if (is_odd(l.a)) {
        e->counter2 = channel_of(l.a);
        e->counter1 = 0;
    } else {
        e->counter1 = channel_of(l.a);
    }
    e->subtype = tens_of(l.a) != 0 ? CHAMBER_UNBREAKABLE : CHAMBER_BREAKABLE;
    solid_wall(l.x + 30, l.y + 100, 10, 20);
    solid_wall(l.x + 90, l.y + 100, 10, 20);
    play.hyper_chamber_present = true;
}

void build_lift_core(const LevelLine &l) {
    Entity *e = pictured(KIND_LIFT_CORE, l.x, l.y, IMG_LIFT_CORE, IMG_LIFT_CORE);
    e->state = CORE_IDLE;
    e->link = channel_of(l.a);
}

void build_logic_node(const LevelLine &l) {
    pictured(KIND_BACK_DECOR, l.x - 40, l.y - 20, IMG_LOGIC_NODE_PLATE, IMG_LOGIC_NODE_PLATE);
    Entity *e = pictured(KIND_LOGIC_NODE, l.x, l.y, IMG_LOGIC_NODE, IMG_LOGIC_NODE);
    // Three sim_rand draws, in this order, set counter2, angle and param2.
    e->counter2 = sim_rand() % 10000;
    e->state = NODE_SPINNING;
    e->angle = sim_rand() % 256;
    e->param2 = 2 + sim_rand() % 3;
}

void build_skylift(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x + 320, l.y + 80, IMG_SKYLIFT_BOOTH, IMG_SKYLIFT_BOOTH);
    // Every skylift gets link 123; its booth stands 320 right of and 80 below the line's point.
    pictured(KIND_SKYLIFT, l.x, l.y, IMG_SKYLIFT, IMG_SKYLIFT)->link = 123;
}

void build_hidden_skylift(const LevelLine &l) {
    // The hidden skylift has no picture, only an 80 by 80 box.
    set_box(place(KIND_SKYLIFT, l.x, l.y), 80, 80);
}
