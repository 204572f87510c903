/*
 * Draws one frame of the selection screen into the back buffer from the shared selection state,
 * the records and the replay catalogue. draw_selection lays down the backdrop, then the thumbnail
 * strip, the title, the records or locked panel, the replay panel and the key hints, each at the y
 * its layout glide has reached this frame. A panel whose y is past the screen bottom is skipped,
 * so sliding panels off-screen is all it takes to hide them. Shadowed text helpers draw every
 * label twice: black offset by two pixels first, then the colour on top.
 */
#include "front/selection_panels.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "front/records.h"
#include "front/selection_state.h"
#include "front/selection_text.h"
#include "front/tick_totals.h"
#include "sim/dialog.h"
#include "view/dialog_draw.h"

#include <string>

// The panels: 600 pixels wide, centred, in two columns.
constexpr int PANEL_LEFT = 212;
constexpr int PANEL_RIGHT = 812;
constexpr int COLUMN_LEFT = PANEL_LEFT + 20;
constexpr int COLUMN_RIGHT = 532;
constexpr int VALUE_OFFSET = 190; // a value's x from its label's
constexpr int RECORDS_HEIGHT = 215;
constexpr int REPLAYS_HEIGHT = 160;
constexpr int PANEL_ALPHA = 150;
constexpr int DESCRIPTION_WIDTH = 245;
constexpr int NAME_GAP = 6;
constexpr float LARGE_NAME_SCALE = 0.9f;
constexpr float SMALL_NAME_SCALE = 0.4f;
constexpr int FRAME_BORDER = 4;

static BITMAP *bb() {
    return display.back_buffer;
}

static int white() {
    return makecol(255, 255, 255);
}

static int grey() {
    return makecol(170, 180, 190);
}

static int highlight() {
    return makecol(255, 200, 100);
}

static void text(FONT *f, const std::string &s, int x, int y, int colour) {
    // The black copy goes first and two pixels down and right, so the coloured text ends up on top
    // of its own shadow.
    textout_ex(bb(), f, s.c_str(), x + 2, y + 2, makecol(0, 0, 0), -1);
    textout_ex(bb(), f, s.c_str(), x, y, colour, -1);
}

static void text_centre(FONT *f, const std::string &s, int x, int y, int colour) {
    textout_centre_ex(bb(), f, s.c_str(), x + 2, y + 2, makecol(0, 0, 0), -1);
    textout_centre_ex(bb(), f, s.c_str(), x, y, colour, -1);
}

// A label with its value further right on the same line.
static void field(const char *label, const std::string &value, int x, int y) {
    text(res.fonts[FONT_HINT], label, x, y, grey());
    text(res.fonts[FONT_HINT], value, x + VALUE_OFFSET, y, white());
}

// Text at `alpha` of full opacity, composed in the scratch bitmap.
static void text_centre_faded(FONT *f, const std::string &s, int x, int y, int colour, int alpha) {
    // The extra two pixels leave room for the one-pixel shadow. Text larger than the scratch
    // bitmap is silently not drawn.
    int w = text_length(f, s.c_str()) + 2, h = text_height(f) + 2;
    BITMAP *scratch = display.scratch_large;
    if (w > scratch->w || h > scratch->h) {
        return;
    }
    // The sub-bitmap shares the scratch bitmap's pixels. Clearing it to the mask colour makes
    // everything but the glyphs transparent when it is drawn as a sprite.
    BITMAP *sub = create_sub_bitmap(scratch, 0, 0, w, h);
    clear_to_color(sub, bitmap_mask_color(sub));
    textout_ex(sub, f, s.c_str(), 1, 1, makecol(0, 0, 0), -1);
    textout_ex(sub, f, s.c_str(), 0, 0, colour, -1);
    // draw_trans_sprite uses the blender set here, so alpha 255 draws at full strength and lower
    // values let the backdrop through.
    set_trans_blender(0, 0, 0, alpha);
    draw_trans_sprite(bb(), sub, x - w / 2, y);
    destroy_bitmap(sub);
}

static void panel_box(int y, int height) {
    // Only the fill is blended, at PANEL_ALPHA; the border is drawn after switching back to solid
    // mode, so it stays opaque.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, PANEL_ALPHA);
    rectfill(bb(), PANEL_LEFT, y, PANEL_RIGHT, y + height, makecol(5, 8, 15));
    solid_mode();
    rect(bb(), PANEL_LEFT, y, PANEL_RIGHT, y + height, makecol(59, 74, 92));
}

static bool shown(float y) {
    // Panels hide by gliding below the screen, so this test alone decides whether one is drawn.
    return y < SCREEN_H_PX;
}

// ------------------------------------------------------------------ strip

static void draw_thumbnail(int index, const StripSlot &s) {
    float scale = s.scale.now;
    int x = (int)s.x.now, y = (int)s.y.now;
    int w = (int)(scale * THUMB_W), h = (int)(scale * THUMB_H);
    // Skips slots too small to see or fully outside the screen, with margins so a frame border or
    // name that is still partly visible is not cut off early.
    if (w < 2 || x + w < -20 || x > SCREEN_W_PX + 20 || y + h < -60) {
        return;
    }
    BITMAP *pic = res.images[thumbnail_image(index, records.block.rec[index].available)];
    BITMAP *frame = res.images[IMG_THUMBNAIL_FRAME];
    // The frame border scales with the thumbnail and is rounded: 4 pixels at scale 1, and 0.83 * 4
    // + 0.5 = 3.82, which becomes 3.
    int border = (int)(FRAME_BORDER * scale + 0.5f);
    if (pic) {
        stretch_blit(pic, bb(), 0, 0, pic->w, pic->h, x, y, w, h);
    }
    if (frame) {
        stretch_sprite(bb(), frame, x - border, y - border, w + 2 * border, h + 2 * border);
    }
    std::string name = strip_label(index, records.block.rec[index].available);
    int name_y = y + h + border + NAME_GAP;
    // At rest only the selected thumbnail (scale 1) passes 0.9 and gets the full label. Its
    // neighbours at 0.83, 0.66 and 0.49 get faded names at alpha 211, 168 and 124. Slots at 0.32
    // or smaller get no name.
    if (scale > LARGE_NAME_SCALE) {
        text_centre(res.fonts[FONT_LABEL], name, x + w / 2, name_y, makecol(255, 255, 200));
    } else if (scale > SMALL_NAME_SCALE) {
        text_centre_faded(res.fonts[FONT_SMALL], name, x + w / 2, name_y, white(), (int)(scale * 255));
    }
}

static void draw_strip() {
    for (int i = 0; i < SELECTION_EPISODES; i++) {
        draw_thumbnail(i, selection.layout.strip[i]);
    }
}

static void draw_title() {
    int index = selection.selected;
    const EpisodeRecord &r = records.block.rec[index];
    // Locked episodes are grey whatever their kind; among open ones, challenges get an orange
    // title and the rest a pale yellow one.
    int colour = !r.available ? makecol(128, 128, 128)
                 : is_challenge_index(index) ? makecol(255, 155, 100)
                                             : makecol(255, 255, 200);
    text_centre(res.fonts[FONT_BOARD_TITLE], episode_title(index), SCREEN_W_PX / 2, (int)selection.layout.title_y.now,
                colour);
}

// ------------------------------------------------------------------ records

static void draw_milp(int x, int y) {
    if (BITMAP *milp = res.images[IMG_SELECTION_MILP]) {
        draw_sprite(bb(), milp, x, y);
    }
}

static void draw_time_record(const EpisodeRecord &r, int y) {
    text(res.fonts[FONT_LABEL], "Time Record", COLUMN_LEFT, y, white());
    field("Total Time:", ranked_time_text(r.best_time, r.best_paradoxes), COLUMN_LEFT, y + 36);
    field("Skelvane Paradoxes:", std::to_string(r.best_paradoxes), COLUMN_LEFT, y + 58);
    if (r.milp_rescued) {
        draw_milp(COLUMN_LEFT + 240, y);
    }
}

static void draw_collection_record(int index, int y) {
    const EpisodeRecord &r = records.block.rec[index];
    // A zero or negative Tick count is treated as no collection run, and the figures beside it are
    // not shown.
    if (r.ticks_collected <= 0) {
        text(res.fonts[FONT_HINT], "No collection record yet", COLUMN_RIGHT, y + 36, grey());
        return;
    }
    text(res.fonts[FONT_LABEL], "Collection Record", COLUMN_RIGHT, y, white());
    field("Total Time:", ranked_time_text(r.ticks_time, r.ticks_paradoxes), COLUMN_RIGHT, y + 36);
    field("Skelvane Paradoxes:", std::to_string(r.ticks_paradoxes), COLUMN_RIGHT, y + 58);
    field("Ticks:", ticks_text(r.ticks_collected, r.ticks_total), COLUMN_RIGHT, y + 80);
    if (BITMAP *tick = res.images[IMG_SELECTION_TICK]) {
        draw_sprite(bb(), tick, COLUMN_RIGHT + 240, y);
    }
}

static void draw_records_panel() {
    float fy = selection.layout.records_y.now;
    if (!shown(fy)) {
        return;
    }
    int y = (int)fy, index = selection.selected;
    const EpisodeRecord &r = records.block.rec[index];
    panel_box(y, RECORDS_HEIGHT);
    text_centre(res.fonts[FONT_LABEL], "[ENTER] Play Episode", SCREEN_W_PX / 2, y + 10, highlight());
    // An available but unfinished episode shows only the play prompt; the record columns and the C
    // and F1 hints appear only once it has been completed.
    if (!r.completed) {
        text_centre(res.fonts[FONT_HINT], "No records yet", SCREEN_W_PX / 2, y + 90, grey());
        return;
    }
    draw_time_record(r, y + 55);
    draw_collection_record(index, y + 55);
    text(res.fonts[FONT_HINT], "[C] Ticks Collection", COLUMN_LEFT, y + RECORDS_HEIGHT - 28, highlight());
    text(res.fonts[FONT_HINT], "[F1] Wait.. Ticks?", COLUMN_RIGHT, y + RECORDS_HEIGHT - 28, highlight());
}

// What opens a locked episode, said plainly.
static std::string unlock_hint(int index) {
    if (is_challenge_index(index)) {
        // CHALLENGE_KEY_INDEX is indexed from the first challenge and gives the episode whose Milp
        // opens that challenge.
        int key = CHALLENGE_KEY_INDEX[index - FIRST_CHALLENGE_INDEX];
        return "Rescue the Milp of " + episode_title(key) + " to open it";
    }
    if (index == EPILOGUE_INDEX) {
        return "Finish every episode and challenge to open it";
    }
    // Any other locked episode is opened by finishing the one just before it in index order.
    return "Finish " + episode_title(index - 1) + " to open it";
}

static void draw_locked_panel() {
    float fy = selection.layout.locked_y.now;
    if (!shown(fy)) {
        return;
    }
    int y = (int)fy;
    if (BITMAP *lock = res.images[IMG_LOCKED_PANEL]) {
        draw_sprite(bb(), lock, SCREEN_W_PX / 2 - lock->w / 2, y);
    }
    text_centre(res.fonts[FONT_HINT], unlock_hint(selection.selected), SCREEN_W_PX / 2, y + 160, grey());
}

// ------------------------------------------------------------------ replays

static void draw_scroll_bar(int y, int count) {
    int x0 = PANEL_LEFT + 8, x1 = PANEL_LEFT + 16, top = y + 16, bottom = y + REPLAYS_HEIGHT - 16;
    rectfill(bb(), x0, top, x1, bottom, makecol(29, 39, 51));
    // The track is 160 - 32 = 128 pixels tall and the thumb takes an equal share per replay, at
    // least 8: 4 replays give 32, and 20 replays would give 6, raised to 8.
    int span = bottom - top, thumb = span / count > 8 ? span / count : 8;
    // The thumb moves from the top of the track to its bottom as the replay index goes from 0 to
    // count - 1; with one replay the divisor becomes 1 and the thumb stays at the top. For replay
    // 2 of 4: top + 96 * 2 / 3 = top + 64.
    int at = top + (span - thumb) * selection.replay / (count > 1 ? count - 1 : 1);
    rectfill(bb(), x0, at, x1, at + thumb, makecol(82, 242, 255));
    int cx = (x0 + x1) / 2;
    // The up arrow shows only when there is a replay above, and the down arrow only when there is
    // one below.
    if (selection.replay > 0) {
        triangle(bb(), cx, y + 4, cx - 5, y + 12, cx + 5, y + 12, white());
    }
    if (selection.replay < count - 1) {
        triangle(bb(), cx, y + REPLAYS_HEIGHT - 4, cx - 5, y + REPLAYS_HEIGHT - 12, cx + 5, y + REPLAYS_HEIGHT - 12,
                 white());
    }
}

static void draw_replay_summary(const ReplayEntry &e, int y) {
    FONT *hint = res.fonts[FONT_HINT];
    // The replay's stored identity is compared with this records file's, which picks the
    // "Personal" or "External" wording.
    text(hint, replay_author_text(e, (uint32_t)records_identity()), COLUMN_LEFT + 10, y + 40, grey());
    std::string description = replay_description(e.name, DESCRIPTION_WIDTH, [hint](const std::string &s) {
        return text_length(hint, s.c_str());
    });
    text(hint, description, COLUMN_LEFT + 10, y + 62, grey());
    text(hint, "[SPACE] Show Replay", COLUMN_LEFT + 10, y + 100, highlight());
    text(hint, "[UP/DOWN] Choose Replay", COLUMN_LEFT + 10, y + 122, grey());
    // A replay with Ticks collected is offered as a Ticks ghost run and shows a Ticks line
    // measured against the episode's total.
    bool ticks_run = e.ticks_collected > 0;
    text(res.fonts[FONT_LABEL], ticks_run ? "[G] Ticks with Ghost" : "[G] Play with Ghost", COLUMN_RIGHT, y + 10,
         highlight());
    field("Total Time:", ranked_time_text(e.episode_time, e.paradoxes), COLUMN_RIGHT, y + 50);
    field("Skelvane Paradoxes:", std::to_string(e.paradoxes), COLUMN_RIGHT, y + 72);
    if (ticks_run) {
        field("Ticks:", ticks_text(e.ticks_collected, EPISODE_TICK_TOTALS[e.episode_index]), COLUMN_RIGHT, y + 94);
    }
    if (e.milp_rescued) {
        draw_milp(PANEL_RIGHT - 50, y + 110);
    }
}

static void draw_replay_panel() {
    float fy = selection.layout.replays_y.now;
    int count = selected_replay_count();
    // selection.replay is -1 when the episode has no replay chosen; the panel is then left out
    // even while it slides.
    if (!shown(fy) || count <= 0 || selection.replay < 0) {
        return;
    }
    int y = (int)fy;
    panel_box(y, REPLAYS_HEIGHT);
    draw_scroll_bar(y, count);
    // A negative position means the catalogue has no entry for this episode and replay; the box
    // and scroll bar stay drawn without details.
    int position = find_replay(selection.selected, selection.replay);
    if (position < 0) {
        return;
    }
    const ReplayEntry &e = replay_entry(position);
    // An unreadable replay shows only the error line. Any status other than REPLAY_VALID shows the
    // replay's number but no summary.
    if (e.status == REPLAY_UNREADABLE) {
        text(res.fonts[FONT_LABEL], "Invalid replay data", COLUMN_LEFT + 10, y + 10, makecol(255, 150, 150));
        return;
    }
    text(res.fonts[FONT_LABEL], "Replay " + std::to_string(e.number), COLUMN_LEFT + 10, y + 10, white());
    if (e.status == REPLAY_VALID) {
        draw_replay_summary(e, y);
    }
}

// ------------------------------------------------------------------ hints

static void draw_hints() {
    FONT *hint = res.fonts[FONT_HINT];
    int y = SCREEN_H_PX - 24;
    // While the talk runs only the skip hint shows; otherwise the win hint appears once the last
    // story episode has been completed.
    if (selection.explaining) {
        text(hint, "[ENTER] Skip Dialog", 10, y, white());
    } else if (records.block.rec[LAST_STORY_INDEX].completed) {
        text(hint, "[w] For the win!", 10, y, white());
    }
    if (!selection.explaining) {
        textout_right_ex(bb(), hint, "[LEFT/RIGHT] Choose Episode   [ESC] Back", SCREEN_W_PX - 10, y, grey(), -1);
    }
}

void draw_selection() {
    if (BITMAP *backdrop = res.images[IMG_SELECTION_BACKDROP]) {
        blit(backdrop, bb(), 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
    } else {
        clear_to_color(bb(), makecol(0, 0, 0));
    }
    draw_strip();
    draw_title();
    // The locked panel is always drawn; when the episode is available its glide keeps it below the
    // screen and shown() skips it.
    if (records.block.rec[selection.selected].available) {
        draw_records_panel();
    }
    draw_locked_panel();
    draw_replay_panel();
    draw_hints();
    // Only the Ticks talk: a dialog a play left running stays in the play.
    if (selection.explaining && dialog_running()) {
        draw_dialog();
    }
}
