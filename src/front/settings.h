// The player's settings. They live in the records file; until that file has
// been read they keep these start values.
#pragma once

struct Settings {
    int music_volume = 10;   // 0..10
    int effects_volume = 10; // 0..10
};

extern Settings settings;
