// The player's settings. They live in the records file; until that file has
// been read they keep these start values.
#pragma once

struct Settings {
    int music_volume = 10;   // 0..10
    int effects_volume = 10; // 0..10
    int dialog_speed = 0;    // "Default dialog speed": 0 normal, 1 fast, 2 very fast
    int play_dialogs = 0;    // "Play dialogs": 0 always, 1 once per play-through, 2 never for finished episodes
    int show_best = 0;       // "Show best score while playing": 0 no, 1 when replaying finished episodes
};

extern Settings settings;
