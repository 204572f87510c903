#include "sim/button.h"

#include "frame/asset_ids.h"
#include "sim/movement.h"
#include "sim/signals.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/ticks.h"

// Anything solid that reaches into the pixel row just above the top edge
// loads the button: a robot, a past instance, a box or a polybox all press
// alike. Only things from above count: a pressed button sinks into the
// floor it stands on, and that floor must not hold it down for ever.
static bool button_loaded(const Entity *b) {
    for (const Entity *e = world.head; e; e = e->next) {
        if (e != b && passes_mode(e, ModeSolid) && overlaps_x(b, e) && e->y < b->y && e->y + e->height >= b->y) {
            return true;
        }
    }
    return false;
}

void update_floor_button(Entity *e) {
    // param1 is how far it is pressed in, 0..10; the box sinks with it.
    if (button_loaded(e)) {
        if (e->param1 >= BUTTON_TRAVEL) {
            return;
        }
        e->param1++;
        e->y++;
        if (e->param1 == BUTTON_TRAVEL) {
            send_mode_value(e, button_press_value(e->link_mode));
            collect_ticks(e);
            play_effect(e, SND_THUD, 700, 0.2f, false, false);
        }
        return;
    }
    if (e->param1 <= 0) {
        return;
    }
    // Only a button that was all the way down says it is let go; a load
    // that leaves halfway lets it rise in silence.
    if (e->param1 == BUTTON_TRAVEL) {
        send_mode_value(e, button_release_value(e->link_mode));
    }
    e->param1--;
    e->y--;
}
