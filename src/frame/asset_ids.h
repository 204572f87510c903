// The names of the resource archive's objects: IMG_..., SND_..., MUSIC_...
// and FONT_... constants generated at build time from the name column of
// assets/manifest.tsv (tools/assets/asset_ids.py), so that the code says
// which picture or sound it means instead of a bare number. It needs no
// Allegro, so the entity and play-state headers can include it.
#pragma once

#include "generated/asset_ids.h"

// The image number that stands for no picture: an entity whose image is
// NO_IMAGE shows its animation's frames, a frame_image of NO_IMAGE draws
// nothing, a dialog panel holding it shows no portrait. It lies outside the
// image table on purpose.
constexpr int NO_IMAGE = 443;
