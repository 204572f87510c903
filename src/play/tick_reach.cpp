#include "play/tick_reach.h"

#include "sim/button.h"
#include "sim/door.h"
#include "sim/robot.h"
#include "world/entity.h"
#include "world/play_state.h"
#include "world/ticks.h"

#include <algorithm>
#include <queue>

// The robot's box moves on this grid; a Tick is 10 px, so no Tick slips
// between two positions.
constexpr int GRID = 5;
// The budget counts hundredths of a pixel of climb. A full propeller
// lifts the robot 232 px or carries it 542 px sideways at the same height,
// so a sideways pixel in the air costs 0.43 of a climbed one.
constexpr int CLIMB_COST = 100;
constexpr int AIR_SIDE_COST = 43;
// Long enough for any opening (talk, fly-in, booth) to hand over the robot.
constexpr long OPENING_TICKS = 3000;
// A dispenser's crate, and the largest box a belt may carry.
constexpr int CRATE_SIZE = 40;
constexpr int LARGEST_BOX = 80;

// Solid pixels of the room as a summed-area table, so that "is this box
// clear" costs four reads.
struct SolidMap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<int> sum; // (width + 1) * (height + 1)

    int at(int x, int y) const { return sum[(size_t)y * (width + 1) + x]; }

    // Solid pixels in [x0, x1) x [y0, y1) of room coordinates; everything
    // outside the room counts as solid.
    int count(int x0, int y0, int x1, int y1) const {
        int area = (x1 - x0) * (y1 - y0);
        int cx0 = std::clamp(x0 - left, 0, width), cx1 = std::clamp(x1 - left, 0, width);
        int cy0 = std::clamp(y0 - top, 0, height), cy1 = std::clamp(y1 - top, 0, height);
        int inside = (cx1 - cx0) * (cy1 - cy0);
        int solid_inside = at(cx1, cy1) - at(cx0, cy1) - at(cx1, cy0) + at(cx0, cy0);
        return area - inside + solid_inside;
    }
};

// A lift's column: the robot can stand on its platform anywhere between
// what stops it above and below.
struct LiftColumn {
    int x0, x1;       // the platform's span
    int top, bottom;  // highest and lowest y of the platform's top
    int height;       // the platform's own
};

// Things that move or open, and the booth a robot wakes up in with its
// shutter: the search treats them as out of the way.
static bool movable_kind(int kind) {
    switch (kind) {
    case KIND_BOOTH:
    case KIND_SENSOR_BEAM:
    case KIND_BOX:
    case KIND_LIFT:
    case KIND_ROBOT:
    case KIND_DOOR:
    case KIND_EXIT_DOOR:
    case KIND_CANISTER:
    case KIND_SPECIMEN_JAR:
    case KIND_TIME_BOMB:
    case KIND_WRONG_ENERGY_CUBE:
    case KIND_RIGHT_ENERGY_CUBE:
    case KIND_POLYBOX:
    case KIND_POD:
    case KIND_SKYLIFT:
        return true;
    default:
        return false;
    }
}

static bool blocks_robot(const Entity *e) {
    return e->solid && !movable_kind(e->kind) && e->width > 0 && e->height > 0;
}

static SolidMap build_solid_map() {
    SolidMap m;
    m.left = play.room_left;
    m.top = play.room_top;
    m.width = std::max(0, play.room_right - play.room_left);
    m.height = std::max(0, play.room_bottom - play.room_top);
    std::vector<unsigned char> solid((size_t)m.width * m.height, 0);
    for (const Entity *e = world.head; e; e = e->next) {
        if (!blocks_robot(e)) {
            continue;
        }
        int x0 = std::clamp(e->x - m.left, 0, m.width), x1 = std::clamp(e->x + e->width - m.left, 0, m.width);
        int y0 = std::clamp(e->y - m.top, 0, m.height), y1 = std::clamp(e->y + e->height - m.top, 0, m.height);
        for (int y = y0; y < y1; y++) {
            std::fill(solid.begin() + (size_t)y * m.width + x0, solid.begin() + (size_t)y * m.width + x1, 1);
        }
    }
    m.sum.assign((size_t)(m.width + 1) * (m.height + 1), 0);
    for (int y = 0; y < m.height; y++) {
        int row = 0;
        for (int x = 0; x < m.width; x++) {
            row += solid[(size_t)y * m.width + x];
            m.sum[(size_t)(y + 1) * (m.width + 1) + x + 1] = m.sum[(size_t)y * (m.width + 1) + x + 1] + row;
        }
    }
    return m;
}

static bool overlaps_x(const Entity *e, int x0, int x1) {
    return e->x < x1 && x0 < e->x + e->width;
}

// Stoppers and fixed solids end a lift's travel.
static bool stops_lift(const Entity *e) {
    return e->kind == KIND_LIFT_STOPPER || blocks_robot(e);
}

static std::vector<LiftColumn> lift_columns() {
    std::vector<LiftColumn> columns;
    for (const Entity *lift = world.head; lift; lift = lift->next) {
        if (lift->kind != KIND_LIFT) {
            continue;
        }
        LiftColumn c{lift->x, lift->x + lift->width, play.room_top, play.room_bottom - lift->height, lift->height};
        for (const Entity *e = world.head; e; e = e->next) {
            if (e == lift || !stops_lift(e) || !overlaps_x(e, c.x0, c.x1)) {
                continue;
            }
            if (e->y + e->height <= lift->y) {
                c.top = std::max(c.top, e->y + e->height);
            } else if (e->y >= lift->y + lift->height) {
                c.bottom = std::min(c.bottom, e->y - lift->height);
            }
        }
        columns.push_back(c);
    }
    return columns;
}

struct ReachSearch {
    const SolidMap &map;
    const std::vector<LiftColumn> &lifts;
    int cols, rows;
    std::vector<int> budget; // best climb budget left at each grid cell, -1 unseen

    int px(int col) const { return map.left + col * GRID; }
    int py(int row) const { return map.top + row * GRID; }

    // The box's top is let off by what the grid may miss, so a gap exactly
    // as tall as the robot (the booth's, under its walls) stays open.
    bool clear(int col, int row) const {
        int x = px(col), y = py(row);
        return map.count(x, y + GRID - 1, x + ROBOT_WIDTH, y + ROBOT_HEIGHT) == 0;
    }

    // Standing: a floor lies within the next step down (floors need not
    // fall on the grid).
    bool supported(int col, int row) const {
        int x = px(col), feet = py(row) + ROBOT_HEIGHT;
        if (map.count(x, feet, x + ROBOT_WIDTH, feet + GRID) > 0) {
            return true;
        }
        for (const LiftColumn &c : lifts) {
            if (x < c.x1 && c.x0 < x + ROBOT_WIDTH && feet + GRID > c.top && feet <= c.bottom) {
                return true;
            }
        }
        return false;
    }
};

// Widest-path search: the cell with the most budget left goes first, so
// each cell is settled with the best budget any route brings to it.
static void search(ReachSearch *s, int start_col, int start_row, int full) {
    using Item = std::pair<int, int>; // budget, cell
    std::priority_queue<Item> open;
    auto offer = [&](int col, int row, int left) {
        if (col < 0 || row < 0 || col >= s->cols || row >= s->rows || left < 0) {
            return;
        }
        int cell = row * s->cols + col;
        if (left <= s->budget[cell] || !s->clear(col, row)) {
            return;
        }
        s->budget[cell] = left;
        open.push({left, cell});
    };
    offer(start_col, start_row, full);
    while (!open.empty()) {
        auto [left, cell] = open.top();
        open.pop();
        if (left < s->budget[cell]) {
            continue;
        }
        int col = cell % s->cols, row = cell / s->cols;
        bool grounded = s->supported(col, row);
        if (grounded) {
            left = full;
        }
        int side = grounded ? 0 : GRID * AIR_SIDE_COST;
        offer(col - 1, row, left - side);
        offer(col + 1, row, left - side);
        offer(col, row - 1, left - GRID * CLIMB_COST);
        offer(col, row + 1, left);
        // Steering while falling: sideways as far as down.
        offer(col - 1, row + 1, left);
        offer(col + 1, row + 1, left);
    }
}

static bool tick_touched(const ReachSearch &s, const Tick &t) {
    int col0 = std::max(0, (t.x - ROBOT_WIDTH - s.map.left) / GRID);
    int col1 = std::min(s.cols - 1, (t.x + TICK_SIZE - s.map.left) / GRID);
    int row0 = std::max(0, (t.y - ROBOT_HEIGHT - s.map.top) / GRID);
    int row1 = std::min(s.rows - 1, (t.y + TICK_SIZE - s.map.top) / GRID);
    for (int row = row0; row <= row1; row++) {
        for (int col = col0; col <= col1; col++) {
            int x = s.px(col), y = s.py(row);
            bool overlap = x < t.x + TICK_SIZE && t.x < x + ROBOT_WIDTH && y < t.y + TICK_SIZE && t.y < y + ROBOT_HEIGHT;
            if (overlap && s.budget[row * s.cols + col] >= 0) {
                return true;
            }
        }
    }
    return false;
}

struct Rect {
    int x0, y0, x1, y1;
};

static bool tick_in(const Tick &t, const Rect &r) {
    return t.x < r.x1 && r.x0 < t.x + TICK_SIZE && t.y < r.y1 && r.y0 < t.y + TICK_SIZE;
}

// Whether the robot can stand on top of this span somewhere.
static bool can_stand_on(const ReachSearch &s, const Entity *e) {
    int row = std::clamp((e->y - ROBOT_HEIGHT - s.map.top) / GRID, 0, s.rows - 1);
    for (int col = std::max(0, (e->x - ROBOT_WIDTH - s.map.left) / GRID);
         col < s.cols && s.px(col) < e->x + e->width; col++) {
        if (s.px(col) + ROBOT_WIDTH > e->x && s.budget[row * s.cols + col] >= 0) {
            return true;
        }
    }
    return false;
}

// The first solid pixel row under [x0, x1) from y down, or the room's
// bottom.
static int floor_below(const SolidMap &map, int x0, int x1, int y) {
    int bottom = map.top + map.height;
    while (y < bottom && map.count(x0, y, x1, y + 1) == 0) {
        y++;
    }
    return y;
}

// Where things other than the robot pick Ticks up: a lift along its whole
// column, a door's slab as it drops, a button's pit once pressed, crates
// falling from a dispenser and riding a belt (as tall as the largest box).
static std::vector<Rect> collector_areas(const ReachSearch &s) {
    std::vector<Rect> areas;
    for (const LiftColumn &c : s.lifts) {
        areas.push_back({c.x0, c.top, c.x1, c.bottom + c.height});
    }
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_DISPENSER) {
            int x1 = e->x + CRATE_SIZE;
            areas.push_back({e->x, e->y, x1, floor_below(s.map, e->x, x1, e->y + e->height)});
        } else if (e->kind == KIND_CONVEYOR) {
            areas.push_back({e->x, e->y - LARGEST_BOX, e->x + e->width, e->y});
        } else if (e->kind == KIND_DOOR) {
            areas.push_back({e->x, e->y, e->x + e->width, e->y + std::max(e->height, DOOR_HEIGHT)});
        } else if (e->kind == KIND_FLOOR_BUTTON && can_stand_on(s, e)) {
            areas.push_back({e->x, e->y, e->x + e->width, e->y + e->height + BUTTON_TRAVEL});
        }
    }
    return areas;
}

static bool room_has_timepad() {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_TIMEPAD) {
            return true;
        }
    }
    return false;
}

static bool open_room(const RunOptions &room) {
    RunOptions opt = room;
    opt.ticks_mode = true;
    opt.tape = Tape();
    opt.shots.clear();
    opt.trace = false;
    HeadlessRun run;
    start_headless_run(opt, &run);
    while (!world.present_robot && run.tick < OPENING_TICKS && !run.code) {
        step_headless_run(opt, &run);
    }
    return world.present_robot != nullptr;
}

TickReach measure_tick_reach(const RunOptions &room, int stack) {
    TickReach out;
    if (!open_room(room)) {
        return out;
    }
    out.loaded = true;
    out.start_x = world.present_robot->x;
    out.start_y = world.present_robot->y;
    SolidMap map = build_solid_map();
    std::vector<LiftColumn> lifts = lift_columns();
    ReachSearch s{map, lifts, map.width / GRID + 1, map.height / GRID + 1, {}};
    s.budget.assign((size_t)s.cols * s.rows, -1);
    if (stack == REACH_DEFAULT_STACK) {
        stack = room_has_timepad() ? REACH_STACK : 0;
    }
    int full = (REACH_CLIMB + stack) * CLIMB_COST;
    // The robot's own place may be off the grid by a few pixels against a
    // wall: start from the nearest clear cell.
    int col = (out.start_x - map.left) / GRID, row = (out.start_y - map.top) / GRID;
    for (int d = 0; d < 3 && !s.clear(col, row); d++) {
        col += s.clear(col + 1, row) ? 1 : 0;
        row -= s.clear(col, row) ? 0 : 1;
    }
    search(&s, col, row, full);
    std::vector<Rect> collectors = collector_areas(s);
    for (const Tick &t : play.ticks) {
        out.ticks++;
        bool collected = std::any_of(collectors.begin(), collectors.end(), [&](const Rect &r) { return tick_in(t, r); });
        if (collected || tick_touched(s, t)) {
            out.reachable++;
        } else {
            out.unreachable.push_back({t.x, t.y});
        }
    }
    return out;
}
