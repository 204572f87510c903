// FALLBACK picture sizes, used only until the asset manifest exists. When
// assets/manifest.tsv is present the build generates the table from it
// (cmake/image_sizes.cmake) and this file compiles to nothing. The numbers
// below follow the resource catalogue's registrations (robot 138x92, door
// 40x120, timepad 194x115 ...) and plausible sizes elsewhere; they only
// have to be consistent, since boxes, Ticks and tests use the same table.
#include "world/image_size.h"

#include "frame/resources.h"

#ifndef SKELVANE_MANIFEST_SIZES

struct SizeRange {
    int first, last, w, h;
};

// Later rows win over earlier ones.
static const SizeRange FALLBACK_SIZES[] = {
    {0, IMAGE_COUNT - 1, 40, 40},
    {0, 0, 80, 80},       // wall block
    {1, 7, 138, 92},      // robot poses
    {8, 8, 40, 40},       // small box
    {9, 9, 50, 50},       // medium box
    {10, 10, 80, 80},     // large box
    {11, 20, 194, 115},   // timepad frames
    {21, 21, 256, 256},   // star field
    {22, 30, 138, 92},    // robot (de)materialising
    {31, 31, 1024, 768},  // time warp
    {32, 32, 12, 12},     // box splinter
    {33, 37, 30, 20},     // robot debris
    {38, 42, 194, 115},   // timepad departure
    {43, 43, 256, 256},   // background
    {44, 45, 230, 270},   // portraits
    {46, 46, 600, 200},   // speech box
    {47, 47, 924, 640},   // results board
    {48, 48, 160, 80},    // HUD panel
    {49, 50, 20, 20},     // sparkle / smoke
    {53, 53, 60, 20},     // floor button
    {54, 60, 40, 120},    // door frames
    {61, 63, 40, 50},     // turret
    {70, 70, 80, 80},     // Milp
    {72, 72, 160, 20},    // wall pieces 72..89
    {73, 73, 20, 160},
    {74, 74, 320, 20},
    {75, 75, 20, 320},
    {76, 76, 80, 20},
    {77, 77, 20, 80},
    {78, 78, 40, 40},
    {79, 79, 640, 20},
    {80, 80, 20, 640},
    {81, 81, 160, 40},
    {82, 82, 40, 160},
    {83, 83, 320, 40},
    {84, 84, 40, 320},
    {85, 85, 80, 40},
    {86, 86, 40, 80},
    {87, 87, 200, 100},
    {88, 88, 100, 200},
    {89, 89, 80, 80},
    {90, 90, 200, 150},   // window
    {92, 92, 80, 80},
    {93, 93, 194, 115},   // disabled timepad
    {94, 96, 160, 20},    // conveyor, three lengths
    {97, 99, 320, 20},
    {100, 102, 80, 20},
    {103, 103, 100, 85},  // dispenser back
    {104, 104, 100, 80},  // dispenser front
    {105, 105, 60, 60},
    {106, 106, 50, 50},   // heavy box
    {107, 107, 10, 10},
    {108, 108, 80, 20},   // lifts
    {109, 111, 80, 80},   // shaft pieces
    {112, 112, 20, 140},  // vertical beam
    {113, 113, 120, 20},
    {114, 114, 160, 20},
    {115, 126, 120, 120}, // exit door, back, departure
    {129, 130, 80, 80},   // wall pictures
    {142, 146, 200, 150}, // back decors
    {153, 153, 160, 100}, // booth
    {154, 154, 160, 80},  // booth start
    {157, 157, 138, 92},  // aphasia wreck
    {164, 164, 200, 20},  // horizontal beams
    {165, 165, 360, 20},
    {166, 166, 160, 66},  // big lift
    {167, 167, 40, 60},   // canister
    {173, 177, 138, 92},  // flash
    {178, 178, 130, 115}, // hyper-chamber
    {179, 179, 130, 115},
    {184, 184, 200, 150},
    {196, 196, 40, 60},   // specimen jars
    {197, 199, 10, 10},   // glass
    {200, 200, 40, 60},
    {201, 201, 50, 70},
    {227, 227, 60, 40},   // time bomb
    {234, 234, 110, 110}, // lift core
    {235, 235, 24, 24},   // logic node
    {236, 236, 10, 10},
    {238, 243, 100, 100},
    {244, 244, 104, 64},
    {252, 252, 50, 50},   // energy cube
    {253, 253, 15, 15},
    {254, 254, 8, 8},
    {313, 313, 200, 150},
    {314, 315, 120, 120}, // exit theme overlays
    {316, 321, 138, 92},  // memory game poses
    {325, 325, 130, 115},
    {341, 349, 120, 60},  // polybox
    {360, 360, 210, 200}, // pod
    {372, 372, 200, 200},
    {374, 374, 200, 200},
    {412, 412, 120, 120},
    {413, 413, 500, 300}, // skylift
    {420, 420, 160, 100},
};

// Themed pictures must have exactly their base picture's size.
struct ThemeAlias {
    int first, count, base;
};

static const ThemeAlias THEME_ALIASES[] = {
    {224, 1, 0},  {308, 1, 0},  {408, 1, 0},  {202, 18, 72}, {286, 18, 72}, {386, 18, 72},
    {220, 2, 129}, {304, 2, 129}, {404, 2, 129}, {222, 1, 153}, {306, 1, 153}, {406, 1, 153},
    {223, 1, 154}, {307, 1, 154}, {407, 1, 154}, {181, 3, 109}, {309, 3, 109}, {409, 3, 109},
    {385, 1, 143},
};

static int base_image(int n) {
    for (const ThemeAlias &a : THEME_ALIASES) {
        if (n >= a.first && n < a.first + a.count) {
            return a.base + (n - a.first);
        }
    }
    return n;
}

void built_in_image_size(int n, int *w, int *h) {
    *w = 0;
    *h = 0;
    if (n < 0 || n >= IMAGE_COUNT) {
        return;
    }
    n = base_image(n);
    for (const SizeRange &r : FALLBACK_SIZES) {
        if (n >= r.first && n <= r.last) {
            *w = r.w;
            *h = r.h;
        }
    }
}

#endif
