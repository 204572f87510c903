// The canister: a box of fuel that heats up when it lands, bursts when it
// lands hard or is hit, and blasts everything within 50 px five frames
// after the burst.
#pragma once

#include "frame/asset_ids.h"
#include "world/entity.h"

constexpr int CANISTER_IMAGE = IMG_CANISTER;
constexpr int CANISTER_START_HEAT = 50;
// Frames from the burst to the blast.
constexpr int CANISTER_FUSE = 5;

// A solid canister at (x, y), cool and at rest, as placed or dropped.
Entity *create_canister(int x, int y, int link);

void update_canister(Entity **ref, int frame);
