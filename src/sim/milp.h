// The Milp (kind 28): a floating creature that follows the robot instance
// that touched it and, when that robot leaves through the exit door, flies
// in after it. push_x says whom it follows: 0 nobody, a robot's instance
// number, or -1 on its way into the exit.
#pragma once

struct Entity;

constexpr int MILP_GOING_HOME = -1;

void update_milp(Entity **ref);
