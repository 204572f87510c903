// The floor button: a sender that sinks under whatever solid thing rests on
// it and speaks only at the bottom of its travel.
#pragma once

struct Entity;

constexpr int BUTTON_TRAVEL = 10; // pixels, one per loaded frame

void update_floor_button(Entity *e);
