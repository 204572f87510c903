// The strip at the foot of the screen after the present robot is lost: it
// rises into place, says how the robot died and which keys go on, and
// starts the death music (after the caption of a chrono-frag).
#pragma once

constexpr int DEATH_CAUSE_COUNT = 10;

// The strip over the game view while the present robot is lost.
void draw_death_overlay();

// By death cause 0..9; null and 0 outside.
const char *death_message(int cause);
int death_picture(int cause);
// "You are dead.", or "You are not." for a robot that was dissolved.
const char *death_headline(int cause);
