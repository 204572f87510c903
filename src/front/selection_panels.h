// Drawing the selection screen: the backdrop, the strip of framed
// thumbnails with their names, the title, the records, locked and replay
// panels, and the key hints.
#pragma once

void draw_selection();
