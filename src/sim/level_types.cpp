// The type table of level scripts: each type id builds one object or a
// small group of objects with fixed constants. One small constructor per
// type, or per family whose members differ only in a few constants (the
// mechanisms' in level_types_mechanisms.cpp); the table at the end maps
// each type to its constructor.
#include "sim/level_types.h"

#include "sim/level_types_internal.h"
#include "sim/pod.h"
#include "sim/polybox.h"
#include "sim/robot.h"
#include "sim/track.h"

// ---------------------------------------------------------------------------
// Walls and the room

static void build_wall(const LevelLine &l) {
    // pictured takes the size from the theme-0 block whatever theme is drawn, so the wall's box is
    // the same in every theme.
    Entity *e = pictured(KIND_WALL, l.x, l.y,
                         themed(IMG_WALL_BLOCK, IMG_WALL_BLOCK_THEME_1, IMG_WALL_BLOCK_THEME_2, IMG_WALL_BLOCK_THEME_3),
                         IMG_WALL_BLOCK);
    // pictured left frame_image on the themed picture; this sets it back to the theme-0 block,
    // while image keeps the themed one.
    e->frame_image = IMG_WALL_BLOCK;
    e->solid = 1;
}

// The wall pieces' pictures follow their type ids, from the beam of
// LEVEL_BEAM_80 on, in theme 0 and in each theme's copy alike; only the
// first of each run is named.
static Entity *wall_piece(const LevelLine &l) {
    // Example: LEVEL_PILLAR_80 (15) gives piece 3, so theme 0 shows IMG_WALL_BEAM_80 + 3, theme 2
    // shows IMG_WALL_BEAM_80_THEME_2 + 3, and the box always takes the size of IMG_WALL_BEAM_80 +
    // 3. Only the table's rows 12..29 call this, so piece stays within 0..17.
    int piece = l.type - LEVEL_BEAM_80;
    int base = IMG_WALL_BEAM_80 + piece;
    return pictured(KIND_WALL, l.x, l.y,
                    themed(base, IMG_WALL_BEAM_80_THEME_1 + piece, IMG_WALL_BEAM_80_THEME_2 + piece,
                           IMG_WALL_BEAM_80_THEME_3 + piece),
                    base);
}

static void build_solid_piece(const LevelLine &l) {
    // The only difference from build_see_through_piece: this sets solid on the piece.
    wall_piece(l)->solid = 1;
}

// The grating, the pipes and the rail are not solid.
static void build_see_through_piece(const LevelLine &l) {
    // The returned entity is not kept, and solid is not set here.
    wall_piece(l);
}

static void wall_picture(const LevelLine &l, int base, int t1, int t2, int t3) {
    // The box takes the theme-0 picture's size, as the other themed builders do.
    pictured(KIND_WALL, l.x, l.y, themed(base, t1, t2, t3), base);
}

static void build_wall_picture_a(const LevelLine &l) {
    wall_picture(l, IMG_WALL_PICTURE_A, IMG_WALL_PICTURE_A_THEME_1, IMG_WALL_PICTURE_A_THEME_2,
                 IMG_WALL_PICTURE_A_THEME_3);
}

static void build_wall_picture_b(const LevelLine &l) {
    wall_picture(l, IMG_WALL_PICTURE_B, IMG_WALL_PICTURE_B_THEME_1, IMG_WALL_PICTURE_B_THEME_2,
                 IMG_WALL_PICTURE_B_THEME_3);
}

static void build_invisible_block(const LevelLine &l) {
    // No picture: only a solid 80 by 80 box at the line's point.
    solid_wall(l.x, l.y, 80, 80);
}

static void build_room_top_left(const LevelLine &l) {
    // The room's corners come from two separate lines, 31 and 32; each writes only its own pair of
    // play fields, so their order in the script does not matter.
    play.room_left = l.x;
    play.room_top = l.y;
}

static void build_room_bottom_right(const LevelLine &l) {
    play.room_right = l.x;
    play.room_bottom = l.y;
}

static void build_horizon(const LevelLine &l) {
    // Only y is used; the line's x is ignored.
    play.horizon_y = l.y;
}

static void build_exit_dialog(const LevelLine &l) {
    // Nothing is built: the line's b is only kept in play.
    play.exit_dialog = l.b;
}

static void build_arrival_limit(const LevelLine &l) {
    // More than 95 arrivals would pass the 100 instance numbers.
    play.arrival_limit = l.b < 0 ? 0 : l.b > 95 ? 95 : l.b;
    // Example: b 120 gives 95, b -3 gives 0, b 40 stays 40; arrivals_left starts at the same
    // clamped value.
    play.arrivals_left = play.arrival_limit;
}

// ---------------------------------------------------------------------------
// Decor

// A window is drawn as a view onto the backdrop through its panes. The
// state that tells the view so has a name only in the view, which the
// simulation cannot include.
static void window(const LevelLine &l, int image, int size_image) {
    // size_image is separate so the large window can show the theme-3 picture while keeping the
    // base window's size.
    pictured(KIND_BACK_DECOR, l.x, l.y, image, size_image)->state = 75;
}

static void build_window(const LevelLine &l) {
    window(l, IMG_WINDOW, IMG_WINDOW);
}

static void build_window_small(const LevelLine &l) {
    window(l, IMG_WINDOW_SMALL, IMG_WINDOW_SMALL);
}

// Only theme 3 has its own large window.
static void build_window_large(const LevelLine &l) {
    window(l, play.level_theme == 3 ? IMG_WINDOW_LARGE_THEME_3 : IMG_WINDOW_LARGE, IMG_WINDOW_LARGE);
}

static void build_window_huge(const LevelLine &l) {
    window(l, IMG_WINDOW_HUGE, IMG_WINDOW_HUGE);
}

static void build_porthole(const LevelLine &l) {
    window(l, IMG_PORTHOLE, IMG_PORTHOLE);
}

static void build_window_panorama(const LevelLine &l) {
    window(l, IMG_WINDOW_PANORAMA, IMG_WINDOW_PANORAMA);
}

static void build_decor_bench(const LevelLine &l) {
    Entity *e = pictured(KIND_BACK_DECOR, l.x, l.y, IMG_DECOR_BENCH, IMG_DECOR_BENCH);
    // Any non-zero b mirrors the bench, not only 1.
    if (l.b != 0) {
        e->flip = 1;
    }
}

// The fan, rack, console, pipes, tank and shelf: their pictures follow
// the fan's in type order.
static void build_wall_decor(const LevelLine &l) {
    // Example: LEVEL_DECOR_TANK (83) is 4 past LEVEL_DECOR_FAN (79), giving IMG_DECOR_FAN + 4,
    // which back_decor uses both as the picture and for the size.
    back_decor(l, IMG_DECOR_FAN + (l.type - LEVEL_DECOR_FAN));
}

static void build_decor_test_rig(const LevelLine &l) {
    back_decor(l, IMG_DECOR_TEST_RIG);
}

static void build_front_decor(const LevelLine &l) {
    // The front decor sits 2 to the right of the line's point; the high variant uses the point as
    // given.
    pictured(KIND_FRONT_DECOR, l.x + 2, l.y, IMG_FRONT_DECOR, IMG_FRONT_DECOR);
}

static void build_front_decor_high(const LevelLine &l) {
    pictured(KIND_FRONT_DECOR_HIGH, l.x, l.y, IMG_FRONT_DECOR_HIGH, IMG_FRONT_DECOR_HIGH);
}

// ---------------------------------------------------------------------------
// The robot's start

// A start beyond the last instance number is ignored: no room plays more
// instances, and each start strikes everything where it stands.
static Entity *start_robot(int32_t x, int32_t y, RobotState state) {
    // instance_count is only read here; a refused start leaves the present robot, the track and
    // the camera as they were.
    if (play.instance_count >= MAX_INSTANCE) {
        return nullptr;
    }
    Entity *r = create_robot(x, y, nullptr, 0);
    world.present_robot = r;
    begin_track(x, y, 0);
    // Centres the camera on the robot: the robot's middle lands 512 right of and 384 below the
    // camera's corner. Example: x 100 and width 40 give camera_x 100 + 20 - 512 = -392.
    play.camera_x = r->x + r->width / 2 - 512;
    play.camera_y = r->y + r->height / 2 - 384;
    // The animation starts at its first tick, unmirrored, with the front picture and fade 0; the
    // state is the one the caller chose.
    r->anim = 1;
    r->anim_tick = 0;
    r->flip = 0;
    r->frame_image = IMG_ROBOT_FRONT;
    r->fade = 0;
    r->state = state;
    return r;
}

static void build_robot_start(const LevelLine &l) {
    // Only b 1 flies in; any other b starts the robot standing, 50 right of and 55 below the
    // line's point.
    start_robot(l.x + 50, l.y + 55, l.b == 1 ? ROBOT_FLYING_IN : ROBOT_STANDING);
}

static void build_booth(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x, l.y, themed(IMG_BOOTH, IMG_BOOTH_THEME_1, IMG_BOOTH_THEME_2, IMG_BOOTH_THEME_3),
             IMG_BOOTH);
    // Two 80 by 100 solid walls, one from x - 40 and one from x + 120, flank the booth picture;
    // the booth entity itself is not made solid.
    solid_wall(l.x - 40, l.y, 80, 100);
    solid_wall(l.x + 120, l.y, 80, 100);
}

static void build_booth_start(const LevelLine &l) {
    pictured(KIND_BOOTH, l.x, l.y,
             themed(IMG_BOOTH_START, IMG_BOOTH_START_THEME_1, IMG_BOOTH_START_THEME_2, IMG_BOOTH_START_THEME_3),
             IMG_BOOTH_START);
    // When the start is refused the booth picture and its walls are still built; only the robot's
    // angle and param3 are skipped.
    if (Entity *r = start_robot(l.x + 60, l.y + 35, ROBOT_BOOTH_START)) {
        r->angle = 128;
        r->param3 = 0;
    }
    // An 80 by 30 roof between two 40 by 80 sides leaves the robot's space at x + 40..x + 120 open
    // below y + 30.
    solid_wall(l.x + 40, l.y, 80, 30);
    solid_wall(l.x, l.y, 40, 80);
    solid_wall(l.x + 120, l.y, 40, 80);
}

// ---------------------------------------------------------------------------
// Things to push and carry

static void box(const LevelLine &l, int image, float push) {
    // Boxes take picture and size from one image, and link gets a random_link value.
    Entity *e = place(KIND_BOX, l.x, l.y);
    e->link = random_link();
    e->solid = 1;
    set_image(e, image);
    // The same factor goes to both axes; smaller boxes get larger factors (small 0.9, medium 0.6,
    // large 0.3), and the heavy box gets 0.4.
    e->push_x = push;
    e->push_y = push;
    size_from(e, image);
}

static void build_small_box(const LevelLine &l) {
    box(l, IMG_SMALL_BOX, 0.9f);
}

static void build_medium_box(const LevelLine &l) {
    box(l, IMG_MEDIUM_BOX, 0.6f);
}

static void build_large_box(const LevelLine &l) {
    box(l, IMG_LARGE_BOX, 0.3f);
}

static void build_heavy_box(const LevelLine &l) {
    box(l, IMG_HEAVY_BOX, 0.4f);
}

static void build_canister(const LevelLine &l) {
    Entity *e = pictured(KIND_CANISTER, l.x, l.y, IMG_CANISTER, IMG_CANISTER);
    e->link = random_link();
    e->solid = 1;
    e->param2 = 50;
    e->push_x = e->push_y = 0.5f;
    // param3 keeps the y the canister was placed at, not a value from the line's b.
    e->param3 = l.y;
    e->subtype = 7;
}

static void jar(const LevelLine &l, int image) {
    Entity *e = place(KIND_SPECIMEN_JAR, l.x, l.y);
    // The jar's random value goes to counter1, not link: update_specimen_jar uses link as its
    // blink counter and starts a blink only from 0.
    e->counter1 = random_link();
    e->solid = 1;
    set_image(e, image);
    size_from(e, image);
    e->subtype = 8;
    // Only a equal to 1 marks the jar; update_specimen_jar calls release_dialog_wait when such a
    // jar shatters.
    e->param3 = l.a == 1 ? 1 : 0;
}

static void build_jar_a(const LevelLine &l) {
    jar(l, IMG_SPECIMEN_JAR_A);
}

static void build_jar_b(const LevelLine &l) {
    jar(l, IMG_SPECIMEN_JAR_B);
}

static void build_jar_c(const LevelLine &l) {
    jar(l, IMG_SPECIMEN_JAR_C);
}

static void build_milp(const LevelLine &l) {
    Entity *e = pictured(KIND_MILP, l.x, l.y, IMG_MILP, IMG_MILP);
    e->subtype = 9;
    e->angle = -10;
}

static void build_time_bomb(const LevelLine &l) {
    Entity *e = pictured(KIND_TIME_BOMB, l.x, l.y, IMG_TIME_BOMB, IMG_TIME_BOMB);
    e->solid = 1;
    e->subtype = 10;
    // Example: b 4 gives 100 frames; saturate caps a huge b at INT32_MAX instead of letting the
    // product wrap.
    e->link = saturate((int64_t)l.b * 25); // fuse in frames
    e->param4 = 50;
}

static void energy_cube(const LevelLine &l, int kind) {
    // Right and wrong cubes differ only in kind; picture, size, push factors and subtype are the
    // same.
    Entity *e = place(kind, l.x, l.y);
    e->link = random_link();
    e->solid = 1;
    e->push_x = e->push_y = 0.5f;
    set_image(e, IMG_ENERGY_CUBE);
    size_from(e, IMG_ENERGY_CUBE);
    e->subtype = 12;
}

static void build_right_energy_cube(const LevelLine &l) {
    energy_cube(l, KIND_RIGHT_ENERGY_CUBE);
}

static void build_wrong_energy_cube(const LevelLine &l) {
    energy_cube(l, KIND_WRONG_ENERGY_CUBE);
}

static void build_polybox(const LevelLine &l) {
    Entity *e = place(KIND_POLYBOX, l.x, l.y);
    // A 40 by 40 box whose picture is drawn 40 left of and 20 above it.
    set_box(e, 40, 40);
    e->push_x = e->push_y = 0.8f;
    e->draw_dx = -40;
    e->draw_dy = -20;
    e->solid = 1;
    // b 1 leaves the polybox without animation; counter3 and counter1 keep b and a as given.
    e->anim = l.b == 1 ? NO_ANIM : ANIM_POLYBOX;
    e->state = POLYBOX_ACTIVE;
    e->counter3 = l.b;
    e->counter1 = l.a;
}

static void build_pod(const LevelLine &l) {
    Entity *e = place(KIND_POD, l.x, l.y);
    e->push_x = e->push_y = 0.2f;
    e->solid = 1;
    // Only the size comes from the casing picture; no image is set here.
    size_from(e, IMG_POD_CASING);
    e->subtype = POD_SUBTYPE;
    e->link = POD_CHANNEL;
    e->state = POD_WAITING;
}

// ---------------------------------------------------------------------------
// Zones, markers and scripted events

static Entity *zone(int kind, const LevelLine &l) {
    Entity *e = place(kind, l.x, l.y);
    // Every zone is an 80 by 80 box at the line's point with no picture.
    set_box(e, 80, 80);
    return e;
}

static void build_dialog_zone(const LevelLine &l) {
    Entity *e = zone(KIND_DIALOG_ZONE, l);
    // One value a fills three fields: channel_of(a) for link, tens_of(a) for param3, and its
    // oddness for param2; is_odd also counts negative odd values, as -3 % 2 is -1.
    e->link = channel_of(l.a);
    e->param3 = tens_of(l.a);
    e->param1 = l.b;
    e->param2 = is_odd(l.a) ? 1 : 0;
}

static void build_gamma_trigger(const LevelLine &l) {
    zone(KIND_GAMMA_TRIGGER, l)->param3 = l.b;
}

static void build_checkpoint_zone(const LevelLine &l) {
    zone(KIND_CHECKPOINT_ZONE, l);
}

static void build_marker(const LevelLine &l) {
    Entity *e = place(KIND_MARKER, l.x, l.y);
    set_box(e, 40, 40);
    e->counter3 = l.b;
    // Unlike the zones, a marker keeps its channel in counter2 and b in counter3.
    e->counter2 = channel_of(l.a);
}

static void build_signal_event(const LevelLine &l) {
    // The event's type comes from the sender coding of a, so one script type schedules different
    // events; b is push_event's first argument and the channel goes to arg1.
    int32_t type = decode_sender(l.a);
    push_event(l.b, type)->arg1 = channel_of(l.a);
}

static void build_dialog_event(const LevelLine &l) {
    ScheduledEvent *ev = push_event(l.b, EVENT_DIALOG);
    ev->arg1 = channel_of(l.a);
    ev->arg2 = is_odd(l.a) ? 1 : 0; // frames before the countdown's end
}

static void build_controls_off_event(const LevelLine &) {
    // The line's fields are unused: this event always passes 1 as push_event's first argument.
    push_event(1, EVENT_CONTROLS_OFF);
}

static void build_propeller_off_event(const LevelLine &l) {
    push_event(l.b, EVENT_PROPELLER_OFF);
}

static void build_music_cue_event(const LevelLine &l) {
    push_event(l.b, EVENT_MUSIC_CUE);
}

// ---------------------------------------------------------------------------
// The table

struct LevelTypeRow {
    // One table entry: a script type id and the constructor for it.
    LevelType type;
    LevelLineBuilder build;
};

// Every type that builds something, in id order.
static constexpr LevelTypeRow LEVEL_TYPE_ROWS[] = {
    {LEVEL_WALL, build_wall},
    {LEVEL_ROBOT_START, build_robot_start},
    {LEVEL_SMALL_BOX, build_small_box},
    {LEVEL_MEDIUM_BOX, build_medium_box},
    {LEVEL_LARGE_BOX, build_large_box},
    {LEVEL_TIMEPAD, build_timepad},
    {LEVEL_DIALOG_ZONE, build_dialog_zone},
    {LEVEL_FLOOR_BUTTON, build_floor_button},
    {LEVEL_DOOR, build_door},
    {LEVEL_TURRET_LEFT, build_turret_left},
    {LEVEL_TURRET_RIGHT, build_turret_right},
    {LEVEL_ROOM_LABEL, build_room_label},
    {LEVEL_BEAM_80, build_solid_piece},
    {LEVEL_BEAM_120, build_solid_piece},
    {LEVEL_BEAM_160, build_solid_piece},
    {LEVEL_PILLAR_80, build_solid_piece},
    {LEVEL_PILLAR_120, build_solid_piece},
    {LEVEL_PILLAR_160, build_solid_piece},
    {LEVEL_BLOCK, build_solid_piece},
    {LEVEL_THIN_POST, build_solid_piece},
    {LEVEL_GRATING, build_see_through_piece},
    {LEVEL_LEDGE_200, build_solid_piece},
    {LEVEL_LEDGE_80, build_solid_piece},
    {LEVEL_THIN_PILLAR, build_solid_piece},
    {LEVEL_BEAM_240, build_solid_piece},
    {LEVEL_BIG_BLOCK, build_solid_piece},
    {LEVEL_HALF_BLOCK, build_solid_piece},
    {LEVEL_PIPE_ACROSS, build_see_through_piece},
    {LEVEL_PIPE_UPRIGHT, build_see_through_piece},
    {LEVEL_RAIL, build_see_through_piece},
    {LEVEL_WINDOW, build_window},
    {LEVEL_ROOM_TOP_LEFT, build_room_top_left},
    {LEVEL_ROOM_BOTTOM_RIGHT, build_room_bottom_right},
    {LEVEL_CONVEYOR_160, build_conveyor_160},
    {LEVEL_CONVEYOR_240, build_conveyor_240},
    {LEVEL_CONVEYOR_320, build_conveyor_320},
    {LEVEL_DISPENSER, build_dispenser},
    {LEVEL_HEAVY_BOX, build_heavy_box},
    {LEVEL_LIFT_A, build_lift_a},
    {LEVEL_SHAFT_TOP, build_shaft_top},
    {LEVEL_SHAFT_MIDDLE, build_shaft_middle},
    {LEVEL_SHAFT_BOTTOM, build_shaft_bottom},
    {LEVEL_SENSOR_UPRIGHT, build_sensor_upright},
    {LEVEL_LIFT_B, build_lift_b},
    {LEVEL_LIFT_C, build_lift_c},
    {LEVEL_EXIT, build_exit},
    {LEVEL_SIGNAL_EVENT, build_signal_event},
    {LEVEL_DIALOG_EVENT, build_dialog_event},
    {LEVEL_CONTROLS_OFF_EVENT, build_controls_off_event},
    {LEVEL_PROPELLER_OFF_EVENT, build_propeller_off_event},
    {LEVEL_EXIT_DIALOG, build_exit_dialog},
    {LEVEL_MUSIC_CUE_EVENT, build_music_cue_event},
    {LEVEL_SHUTTER, build_shutter},
    {LEVEL_WALL_PICTURE_A, build_wall_picture_a},
    {LEVEL_WALL_PICTURE_B, build_wall_picture_b},
    {LEVEL_GAMMA_TRIGGER, build_gamma_trigger},
    {LEVEL_WINDOW_SMALL, build_window_small},
    {LEVEL_WINDOW_LARGE, build_window_large},
    {LEVEL_WINDOW_HUGE, build_window_huge},
    {LEVEL_FRONT_DECOR, build_front_decor},
    {LEVEL_DECOR_BENCH, build_decor_bench},
    {LEVEL_BOOTH, build_booth},
    {LEVEL_BOOTH_START, build_booth_start},
    {LEVEL_ARRIVAL_LIMIT, build_arrival_limit},
    {LEVEL_SENSOR_160, build_sensor_160},
    {LEVEL_SENSOR_320, build_sensor_320},
    {LEVEL_TALL_LIFT, build_tall_lift},
    {LEVEL_CANISTER, build_canister},
    {LEVEL_HYPER_CHAMBER, build_hyper_chamber},
    {LEVEL_PORTHOLE, build_porthole},
    {LEVEL_CHECKPOINT_ZONE, build_checkpoint_zone},
    {LEVEL_JAR_A, build_jar_a},
    {LEVEL_JAR_B, build_jar_b},
    {LEVEL_JAR_C, build_jar_c},
    {LEVEL_MILP, build_milp},
    {LEVEL_TIME_BOMB, build_time_bomb},
    {LEVEL_LIFT_CORE, build_lift_core},
    {LEVEL_LOGIC_NODE, build_logic_node},
    {LEVEL_DECOR_FAN, build_wall_decor},
    {LEVEL_DECOR_RACK, build_wall_decor},
    {LEVEL_DECOR_CONSOLE, build_wall_decor},
    {LEVEL_DECOR_PIPES, build_wall_decor},
    {LEVEL_DECOR_TANK, build_wall_decor},
    {LEVEL_DECOR_SHELF, build_wall_decor},
    {LEVEL_MARKER, build_marker},
    {LEVEL_RIGHT_ENERGY_CUBE, build_right_energy_cube},
    {LEVEL_WRONG_ENERGY_CUBE, build_wrong_energy_cube},
    {LEVEL_WINDOW_PANORAMA, build_window_panorama},
    {LEVEL_POLYBOX, build_polybox},
    {LEVEL_POD, build_pod},
    {LEVEL_FRONT_DECOR_HIGH, build_front_decor_high},
    {LEVEL_DECOR_TEST_RIG, build_decor_test_rig},
    {LEVEL_SKYLIFT, build_skylift},
    {LEVEL_INVISIBLE_BLOCK, build_invisible_block},
    {LEVEL_HORIZON, build_horizon},
    {LEVEL_HIDDEN_SKYLIFT, build_hidden_skylift},
};

// Checked at compile time: ids must rise strictly and stay below LEVEL_TYPE_COUNT. last starts at
// -1 so id 0 passes; a duplicate, say two rows for 12, fails at the second since 12 <= 12.
static constexpr bool rows_in_id_order() {
    int last = -1;
    for (const LevelTypeRow &row : LEVEL_TYPE_ROWS) {
        if (row.type <= last || row.type >= LEVEL_TYPE_COUNT) {
            return false;
        }
        last = row.type;
    }
    return true;
}
static_assert(rows_in_id_order(), "one row per type, in id order");

// The rows spread out by type id, so a line finds its constructor at once.
struct BuilderIndex {
    // Zero-initialised, so every id without a row, such as 52, 93 and 94, holds a null
    // constructor.
    LevelLineBuilder by_type[LEVEL_TYPE_COUNT] = {};
};

// Runs at compile time; the static_assert above ensures each row.type is a valid index here.
static constexpr BuilderIndex index_rows() {
    BuilderIndex index;
    for (const LevelTypeRow &row : LEVEL_TYPE_ROWS) {
        index.by_type[row.type] = row.build;
    }
    return index;
}

// Built once at compile time, so a lookup is one array read.
static constexpr BuilderIndex BUILDERS = index_rows();

void build_level_line(const LevelLine &l) {
    // Comments and the ids the loader refuses have no constructor.
    if (l.type < 0 || l.type >= LEVEL_TYPE_COUNT) {
        return;
    }
    // Example: type 52 passes the range check but finds null, so that line builds nothing.
    if (LevelLineBuilder build = BUILDERS.by_type[l.type]) {
        build(l);
    }
}
