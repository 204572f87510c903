// The room renderer: the view's drawing aimed at a room-sized bitmap whose
// top-left pixel is the room's corner instead of the camera.
#include "view/render_room.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "view/game_view.h"
#include "view/png_write.h"
#include "view/view_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <algorithm>
#include <climits>

// Larger rooms than this are refused rather than eat the memory.
static constexpr int MAX_RENDER_SIDE = 16384;
static constexpr int MAX_RENDER_PIXELS = 64 * 1024 * 1024;

static void entity_box(const Entity *e, int *x0, int *y0, int *x1, int *y1) {
    const BITMAP *pic = e->frame_image >= 0 && e->frame_image < IMAGE_COUNT ? res.images[e->frame_image] : nullptr;
    if (pic) {
        *x0 = e->x + e->draw_dx;
        *y0 = e->y + e->draw_dy;
        *x1 = *x0 + pic->w;
        *y1 = *y0 + pic->h;
        return;
    }
    *x0 = e->x;
    *y0 = e->y;
    *x1 = e->x + e->width;
    *y1 = e->y + e->height;
}

RoomRect room_extent() {
    if (play.room_right > play.room_left && play.room_bottom > play.room_top) {
        return {play.room_left, play.room_top, play.room_right, play.room_bottom};
    }
    RoomRect r = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Entity *e = world.head; e; e = e->next) {
        // Parked robots and list-only kinds take no room.
        if (e->kind == KIND_TICK_LAYER || (e->kind == KIND_ROBOT && e->x <= 1500)) {
            continue;
        }
        int x0, y0, x1, y1;
        entity_box(e, &x0, &y0, &x1, &y1);
        r.left = std::min(r.left, x0);
        r.top = std::min(r.top, y0);
        r.right = std::max(r.right, x1);
        r.bottom = std::max(r.bottom, y1);
    }
    if (r.left >= r.right || r.top >= r.bottom) {
        return {0, 0, 0, 0};
    }
    return r;
}

// Places a span of `size` centred on `centre` inside [low, high).
static int place_span(int centre, int size, int low, int high) {
    int start = centre - size / 2;
    start = std::min(start, high - size);
    return std::max(start, low);
}

RoomRect room_view(int w, int h) {
    RoomRect room = room_extent();
    int room_w = room.right - room.left, room_h = room.bottom - room.top;
    if (w <= 0 || h <= 0 || room_w <= 0 || room_h <= 0) {
        return {0, 0, 0, 0};
    }
    double fit = std::min({1.0, (double)room_w / w, (double)room_h / h});
    w = std::max(1, (int)(w * fit));
    h = std::max(1, (int)(h * fit));
    const Entity *robot = world.present_robot;
    int cx = robot ? robot->x + robot->width / 2 : (room.left + room.right) / 2;
    int cy = robot ? robot->y + robot->height / 2 : (room.top + room.bottom) / 2;
    int left = place_span(cx, w, room.left, room.right);
    int top = place_span(cy, h, room.top, room.bottom);
    return {left, top, left + w, top + h};
}

static void draw_paths(BITMAP *b, const RoomRect &area, const std::vector<RoomPath> &paths) {
    for (const RoomPath &p : paths) {
        int c = makecol(p.r, p.g, p.b);
        for (size_t i = 1; i < p.points.size(); i++) {
            const RoomPoint &a = p.points[i - 1], &z = p.points[i];
            line(b, a.x - area.left, a.y - area.top, z.x - area.left, z.y - area.top, c);
        }
    }
}

BITMAP *render_room_bitmap(const RoomRect &area, const std::vector<RoomPath> &paths) {
    long w = (long)area.right - area.left, h = (long)area.bottom - area.top;
    if (w <= 0 || h <= 0 || w > MAX_RENDER_SIDE || h > MAX_RENDER_SIDE || w * h > MAX_RENDER_PIXELS) {
        return nullptr;
    }
    BITMAP *b = create_bitmap((int)w, (int)h);
    if (!b) {
        return nullptr;
    }
    // The walk counts down the marker and collects instance numbers: a
    // room picture must leave the running view as it was.
    int marker = view.marker_timer, listed = view.instance_list_count, flash = view.flash_alpha;
    // Entity overlays draw into the back buffer at screen positions: for
    // the length of the walk the room bitmap is the back buffer.
    BITMAP *back_buffer = display.back_buffer;
    display.back_buffer = b;
    ViewTarget t = {b, area.left, area.top};
    draw_background(t);
    for (Entity *e = world.head; e; e = e->next) {
        draw_entity(t, e);
    }
    display.back_buffer = back_buffer;
    view.marker_timer = marker;
    view.instance_list_count = listed;
    view.flash_alpha = flash;
    draw_paths(b, area, paths);
    return b;
}

bool render_room(const char *path, const std::vector<RoomPath> &paths) {
    return render_room_area(path, room_extent(), paths);
}

bool render_room_area(const char *path, const RoomRect &area, const std::vector<RoomPath> &paths) {
    BITMAP *b = render_room_bitmap(area, paths);
    if (!b) {
        return false;
    }
    bool ok = write_png(path, b);
    destroy_bitmap(b);
    return ok;
}
