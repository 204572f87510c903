// Start-up, the intro splash and shutdown.
#pragma once

// Brings the whole process-wide state back to its idle values: display,
// resources, music, world and play state. Start-up calls it first; tests
// and tools call it between runs.
void reset_process_state();

// Brings up the library, display, clock and resources. Returns only on
// success; every failure ends the program with its fixed text.
void startup();
// The library alone, without display, keyboard, timer or sound: enough for
// memory bitmaps and datafiles. Headless start-up and the tools use it.
void init_headless_library();
void run_intro();
void shutdown();
