// The type table of level scripts: what each line of a room's script builds
// (one object or a small group of objects with fixed constants). The level
// loader (world/level_loader.h) reads and checks the lines and hands each to
// build_level_line.
#pragma once

#include "world/level_loader.h"

// The first number of a script line. Variants of one thing that differ only
// in their picture are named for the picture or lettered in id order.
enum LevelType {
    LEVEL_WALL = 0, // a themed 40x40 block
    LEVEL_ROBOT_START = 1,
    LEVEL_SMALL_BOX = 2,
    LEVEL_MEDIUM_BOX = 3,
    LEVEL_LARGE_BOX = 4,
    LEVEL_TIMEPAD = 5,
    LEVEL_DIALOG_ZONE = 6,
    LEVEL_FLOOR_BUTTON = 7,
    LEVEL_DOOR = 8,
    LEVEL_TURRET_LEFT = 9, // fires to the left
    LEVEL_TURRET_RIGHT = 10,
    LEVEL_ROOM_LABEL = 11,

    // Wall pieces: the picture 72 + (type - 12) and its size; the grating,
    // the pipes and the rail are not solid.
    LEVEL_BEAM_80 = 12,
    LEVEL_BEAM_120 = 13,
    LEVEL_BEAM_160 = 14,
    LEVEL_PILLAR_80 = 15,
    LEVEL_PILLAR_120 = 16,
    LEVEL_PILLAR_160 = 17,
    LEVEL_BLOCK = 18,
    LEVEL_THIN_POST = 19,
    LEVEL_GRATING = 20,
    LEVEL_LEDGE_200 = 21,
    LEVEL_LEDGE_80 = 22,
    LEVEL_THIN_PILLAR = 23,
    LEVEL_BEAM_240 = 24,
    LEVEL_BIG_BLOCK = 25,
    LEVEL_HALF_BLOCK = 26,
    LEVEL_PIPE_ACROSS = 27,
    LEVEL_PIPE_UPRIGHT = 28,
    LEVEL_RAIL = 29,

    LEVEL_WINDOW = 30,
    LEVEL_ROOM_TOP_LEFT = 31,
    LEVEL_ROOM_BOTTOM_RIGHT = 32,
    LEVEL_CONVEYOR_160 = 33,
    LEVEL_CONVEYOR_240 = 34,
    LEVEL_CONVEYOR_320 = 35,
    LEVEL_DISPENSER = 36,
    LEVEL_HEAVY_BOX = 37,
    LEVEL_LIFT_A = 38,
    LEVEL_SHAFT_TOP = 39, // with a lift stopper above it
    LEVEL_SHAFT_MIDDLE = 40,
    LEVEL_SHAFT_BOTTOM = 41, // with a lift stopper below it
    LEVEL_SENSOR_UPRIGHT = 42,
    LEVEL_LIFT_B = 43,
    LEVEL_LIFT_C = 44,
    LEVEL_EXIT = 45,
    LEVEL_SIGNAL_EVENT = 46,
    LEVEL_DIALOG_EVENT = 47,
    LEVEL_CONTROLS_OFF_EVENT = 48,
    LEVEL_PROPELLER_OFF_EVENT = 49,
    LEVEL_EXIT_DIALOG = 50,
    LEVEL_MUSIC_CUE_EVENT = 51,
    LEVEL_SHUTTER = 53,
    LEVEL_WALL_PICTURE_A = 54,
    LEVEL_WALL_PICTURE_B = 55,
    LEVEL_GAMMA_TRIGGER = 56,
    LEVEL_WINDOW_SMALL = 57,
    LEVEL_WINDOW_LARGE = 58,
    LEVEL_WINDOW_HUGE = 59,
    LEVEL_FRONT_DECOR = 60,
    LEVEL_DECOR_BENCH = 61, // mirrored when b is not 0
    LEVEL_BOOTH = 62,
    LEVEL_BOOTH_START = 63,
    LEVEL_ARRIVAL_LIMIT = 64,
    LEVEL_SENSOR_160 = 65,
    LEVEL_SENSOR_320 = 66,
    LEVEL_TALL_LIFT = 67,
    LEVEL_CANISTER = 68,
    LEVEL_HYPER_CHAMBER = 69,
    LEVEL_PORTHOLE = 70,
    LEVEL_CHECKPOINT_ZONE = 71,
    LEVEL_JAR_A = 72,
    LEVEL_JAR_B = 73,
    LEVEL_JAR_C = 74,
    LEVEL_MILP = 75,
    LEVEL_TIME_BOMB = 76,
    LEVEL_LIFT_CORE = 77,
    LEVEL_LOGIC_NODE = 78,
    LEVEL_DECOR_FAN = 79,
    LEVEL_DECOR_RACK = 80,
    LEVEL_DECOR_CONSOLE = 81,
    LEVEL_DECOR_PIPES = 82,
    LEVEL_DECOR_TANK = 83,
    LEVEL_DECOR_SHELF = 84,
    LEVEL_MARKER = 85,
    LEVEL_RIGHT_ENERGY_CUBE = 86,
    LEVEL_WRONG_ENERGY_CUBE = 87,
    LEVEL_WINDOW_PANORAMA = 88,
    LEVEL_POLYBOX = 89,
    LEVEL_POD = 90,
    LEVEL_FRONT_DECOR_HIGH = 91,
    LEVEL_DECOR_TEST_RIG = 92,
    LEVEL_SKYLIFT = 95, // with its booth
    LEVEL_INVISIBLE_BLOCK = 96,
    LEVEL_HORIZON = 97,
    LEVEL_HIDDEN_SKYLIFT = 98,

    // Ids below this may build something; 52, 93 and 94 never do.
    LEVEL_TYPE_COUNT = 99,
    // A comment line: the loader skips it.
    LEVEL_COMMENT = 999,
};

// Builds what the line's type builds; a type without a constructor builds
// nothing.
void build_level_line(const LevelLine &line);
