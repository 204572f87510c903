/*
 * Steps height 20 toward 0 on off or 208 on on, clamping: 200 becomes 208.
 */
#include "sim/shutter.h"

#include "sim/signals.h"
#include "world/entity.h"

void update_shutter(Entity *e) {
    if (e->signal == SIGNAL_OFF && e->height > 0) {
        e->height = e->height > SHUTTER_STEP ? e->height - SHUTTER_STEP : 0;
    } else if (e->signal == SIGNAL_ON && e->height < SHUTTER_HEIGHT) {
        e->height = e->height + SHUTTER_STEP < SHUTTER_HEIGHT ? e->height + SHUTTER_STEP : SHUTTER_HEIGHT;
    }
}
