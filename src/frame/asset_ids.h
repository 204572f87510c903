// The names of the resource archive's objects: IMG_..., SND_..., MUSIC_...
// and FONT_... constants generated at build time from the name column of
// assets/manifest.tsv (tools/assets/asset_ids.py), so that the code says
// which picture or sound it means instead of a bare number. It needs no
// Allegro, so the entity and play-state headers can include it.
#pragma once

#include "generated/asset_ids.h"
