// The game as a whole, around the frame's start-up (frame/startup.h): every
// process-wide struct back to idle, the game's tables built, and the seams
// through which lower layers call the parts above them wired up.
#pragma once

// World, session, attempt, dialogs, view, snapshots, checkpoint and the
// play loop back to their idle values (settings and seams are left alone).
void reset_game_state();

// The animation table and the linked dialog steps; building them again
// changes nothing.
void build_game_tables();

// Installs every seam whose part exists below the front end: the HUD
// answers the simulation's dialog commands and hyper-time bursts. The
// records (with the memory game's best score) are the front end's,
// installed by wire_front() (front/wiring.h), as are replay files. The
// ending is not built yet; its seam stays unset and shows its default.
void wire_game();

// Program start: idle state, the frame's start-up behind the loading
// screen, the tables, the seams. Returns only on success.
void start_game();
// Program end: the world freed, then the frame's shutdown.
void end_game();
