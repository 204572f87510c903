// The invisible trigger areas (80x80, not solid). The dialog zone has no
// update of its own: the present robot asks touch_dialog_zone for each one
// it overlaps. The checkpoint zone marks the checkpoint reached the first
// time the present robot enters one; the play loop then saves it.
#pragma once

#include "frame/asset_ids.h"

struct Entity;

// The music the episode plays from its checkpoint on (episode 30 changes
// its score there).
constexpr int CHECKPOINT_MUSIC_EPISODE = 30;
constexpr int CHECKPOINT_MUSIC_TRACK = MUSIC_OVERRIDE;
constexpr int CHECKPOINT_MUSIC_VOLUME = 80;

void update_checkpoint_zone(Entity *e);

