// The two kinds that stand in for a robot: the aphasia wreck, which arrives
// instead of the robot when no further arrival is allowed, and the robot
// shell a robot leaves behind in a shutter cabin.
#pragma once

struct Entity;

// The wreck at an arrival point: solid, the robot's size and offsets,
// fading in from 250.
Entity *create_aphasia_wreck(int x, int y);

// One frame of the wreck: it fades in over 25 frames and sparks on even
// frames; a hit removes it.
void update_aphasia_wreck(Entity **ref);
