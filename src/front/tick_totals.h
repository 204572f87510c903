// How many Ticks each episode's room holds, for the episode selection
// screen. The table is generated at build time from the level scripts by
// tools/tick_table, so it always matches what Tick placement yields.
#pragma once

constexpr int EPISODE_COUNT = 36;

extern const int EPISODE_TICK_TOTALS[EPISODE_COUNT];
