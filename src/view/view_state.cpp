#include "view/view_state.h"

#include "view/hud.h"

ViewState view;

void reset_view_state() {
    // The ghost belongs to the replay code; the view only forgets it.
    view = ViewState();
    reset_hud();
}
