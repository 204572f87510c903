// The dialog box: both speech panels with their portraits, boxes and typed
// text, drawn from the dialog state (sim/dialog.h).
#pragma once

void draw_dialog();
