// Start-up of the program's frame (library, display, clock, sound and every
// resource behind the loading screen), the intro splash and shutdown. The
// game's own tables and state come up around it (play/game.h).
#pragma once

// Brings the frame's process-wide state back to its idle values: display,
// resources and music. Start-up calls it first.
void reset_frame_state();

// Brings up the library, display, clock and resources. Returns only on
// success; every failure ends the program with its fixed text.
void startup();
// The library alone, without display, keyboard, timer or sound: enough for
// memory bitmaps and datafiles. Headless start-up and the tools use it.
void init_headless_library();
void run_intro();
void shutdown();
