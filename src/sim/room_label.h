// The room label (kind 14): an invisible point whose room name the game
// view draws at brightness param1, 128 (dim) to 255 (lit). A linked label
// brightens on on or toggle and dims on off, 30 a frame.
#pragma once

struct Entity;

constexpr int LABEL_DIM = 128;
constexpr int LABEL_LIT = 255;
constexpr int LABEL_STEP = 30;

void update_room_label(Entity *e);
