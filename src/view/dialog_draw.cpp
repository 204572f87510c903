// Drawing of the two speech panels: translucent speech boxes that unroll
// sideways, the typed text in the speaker's style, and portraits that grow
// out of each panel's anchor while rising.
#include "view/dialog_draw.h"

#include "frame/display.h"
#include "frame/resources.h"
#include "sim/dialog.h"
#include "sim/dialog_style.h"
#include "sim/text_table.h"

#include <cstring>

constexpr int BOX_ALPHA = 120;
constexpr int BOX_TOP = 563;
constexpr int MAX_LINE_CHARS = 211;

struct PanelLayout {
    int anchor; // portraits grow out of this x
    int text_x;
};

// Only the right panel's text column moves; both anchors are fixed.
static PanelLayout panel_layout(int panel, const SpeechPanel *p) {
    if (panel == 0) {
        return {150, 250};
    }
    // Without a slot-a portrait the right panel's text moves over.
    return {874, p->portrait_a_size == 0 ? 380 : 280};
}

// box_size is a percentage of the box image's width; below 100 a narrowed copy is blended instead,
// so the box unrolls as box_size grows.
static void draw_box(int panel, const SpeechPanel *p, int o) {
    BITMAP *bb = display.back_buffer;
    BITMAP *box = res.images[IMG_SPEECH_BOX];
    if (!box) {
        return;
    }
    BITMAP *sprite = box;
    int w = box->w;
    if (p->box_size < 100) {
        // Unrolling: stretch into the scratch first so that the blender
        // sees the finished shape.
        BITMAP *scratch = display.scratch_large;
        if (!scratch) {
            return;
        }
        w = p->box_size * box->w / 100;
        if (w <= 0) {
            return;
        }
        // Clearing to the mask colour makes everything outside the stretched box invisible to the
        // translucent blit.
        clear_to_color(scratch, bitmap_mask_color(scratch));
        stretch_sprite(scratch, box, 0, 0, w, box->h);
        sprite = scratch;
    }
    // The left box keeps its left edge at 150; the right one keeps its right edge at 874, or 974
    // without a slot-a portrait, so a 200-pixel-wide right box with no portrait starts at x = 774.
    int x = 150;
    if (panel == 1) {
        int s = p->portrait_a_size == 0 ? 100 : 0;
        x = 874 + s - w;
    }
    set_trans_blender(0, 0, 0, BOX_ALPHA);
    draw_trans_sprite(bb, sprite, x, BOX_TOP - o);
}

static void draw_text(const SpeechPanel *p, int text_x, int o) {
    const char *line = dialog_line(p->line);
    if (!line) {
        return;
    }
    // Only the first p->shown characters are copied, capped at the buffer, which is what types the
    // line out.
    char typed[MAX_LINE_CHARS + 1];
    int n = (int)strlen(line);
    if (n > p->shown) {
        n = p->shown;
    }
    if (n > MAX_LINE_CHARS) {
        n = MAX_LINE_CHARS;
    }
    memcpy(typed, line, n);
    typed[n] = 0;
    const SpeakerStyle *style = speaker_style(line);
    FONT *f = res.fonts[style->font];
    if (!f) {
        return;
    }
    // A marked style skips the first character; with nothing typed yet that skip would pass the
    // terminator, hence the return.
    char *piece = typed + (style->mark ? 1 : 0);
    if (piece > typed + n) {
        return;
    }
    int black = makecol(0, 0, 0);
    int colour = makecol(style->r, style->g, style->b);
    int y = style->y - o;
    // Each '&' ends a line: it becomes a terminator, the piece is drawn over a black copy 3 pixels
    // down and right, and the next piece goes style->spacing lower.
    for (;;) {
        char *end = strchr(piece, '&');
        if (end) {
            *end = 0;
        }
        textout_ex(display.back_buffer, f, piece, text_x + 3, y + 3, black, -1);
        textout_ex(display.back_buffer, f, piece, text_x, y, colour, -1);
        if (!end) {
            break;
        }
        piece = end + 1;
        y += style->spacing;
    }
}

static void draw_portrait(int image, int size, int anchor, int o) {
    if (image < 0 || image >= IMAGE_COUNT || size <= 0) {
        return;
    }
    BITMAP *b = res.images[image];
    if (!b) {
        return;
    }
    // At anchor 150 and no offset, size 50 draws at half scale at (85, 598) and size 100 at full
    // scale at (20, 498), so a growing portrait rises and moves left.
    int w = (int)(size / 100.0 * b->w);
    int h = (int)(size / 100.0 * b->h);
    if (w <= 0 || h <= 0) {
        return;
    }
    int x = (int)(anchor - 1.3 * size);
    int y = (349 - size) * 2 - o;
    stretch_sprite(display.back_buffer, b, x, y, w, h);
}

void draw_dialog() {
    if (!dialog_running() || !display.back_buffer) {
        return;
    }
    // The Ticks explanation sits above the selection screen's panel.
    int o = dialog.current_dialog == 94 ? 100 : 0;
    for (int i = 0; i < DIALOG_PANELS; i++) {
        const SpeechPanel *p = &dialog.panels[i];
        PanelLayout layout = panel_layout(i, p);
        if (p->box_size > 0) {
            draw_box(i, p, o);
        }
        if (p->shown > 0) {
            draw_text(p, layout.text_x, o);
        }
        draw_portrait(p->portrait_a, p->portrait_a_size, layout.anchor, o);
        draw_portrait(p->portrait_b, p->portrait_b_size, layout.anchor, o);
    }
}
