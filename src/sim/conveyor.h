// The conveyor (kind 16): a solid belt that carries whatever pushable
// thing rests on it by its speed (param2, signed pixels a frame) while it
// runs (state 63); stopped (64) it freezes its picture.
#pragma once

#include <cstdint>

struct Entity;

enum ConveyorState {
    CONVEYOR_RUNNING = 63,
    CONVEYOR_STOPPED = 64,
};

// Faster belts scroll faster, up to five animation ticks a frame.
constexpr int CONVEYOR_MAX_ANIM_STEP = 5;

// frame stamps the riders so that no rider rides two belts in one frame.
void update_conveyor(Entity *e, int32_t frame);
