#include "sim/room_label.h"

#include "sim/signals.h"
#include "world/entity.h"

// The signal is consumed only when a step overshoots the end; a label
// already at its end keeps the command pending until another replaces it.
void update_room_label(Entity *e) {
    int s = heeded_signal(e);
    if (signal_opens(s)) {
        if (e->param1 < LABEL_LIT) {
            e->param1 += LABEL_STEP;
            if (e->param1 > LABEL_LIT) {
                e->param1 = LABEL_LIT;
                consume_signal(e);
            }
        }
    } else if (s == SIGNAL_OFF) {
        if (e->param1 > LABEL_DIM) {
            e->param1 -= LABEL_STEP;
            if (e->param1 < LABEL_DIM) {
                e->param1 = LABEL_DIM;
                consume_signal(e);
            }
        }
    }
}
