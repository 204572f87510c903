/*
 * Defines the shared view state; resetting it also resets the HUD.
 */
#include "view/view_state.h"

#include "view/hud.h"

ViewState view;

void reset_view_state() {
    view = ViewState();
    reset_hud();
}
