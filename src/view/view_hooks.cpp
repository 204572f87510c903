// Weak stand-in for the drawing of the replay viewer. When a real routine
// lands, delete its line here: in one static library a weak definition
// already linked keeps the linker from pulling in a member that nothing
// else needs, and the stand-in would silently win.
#include "view/view_hooks.h"

__attribute__((weak)) void draw_replay_overlay() {}
