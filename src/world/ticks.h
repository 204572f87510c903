// Ticks: the small collectibles of a second run. They are scattered over
// the room after every level load, the same way for every play.
#pragma once

struct Entity;

// A Tick is a square this many pixels wide.
constexpr int TICK_SIZE = 10;

// Scatters the Ticks over the room on the 80-px grid, seeded with 100.
// Stops at 1000 Ticks.
void place_ticks();

// Whether a Tick's 10x10 square at (x, y) lies clear of every entity that
// blocks Ticks.
bool tick_spot_free(int x, int y);

// The Tick pick-up test for an entity that moved (Ticks mode only).
void collect_ticks(Entity *e);

// One animation step of every Tick (the play loop, once a frame in Ticks
// mode): a spinning Tick turns, a collected one bursts and is gone after
// its burst.
void animate_ticks();
