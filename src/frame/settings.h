// The player's settings: plain values at the bottom of the game, read
// everywhere. They live in the records file; until that file has been read
// they keep these start values.
#pragma once

struct Settings {
    int music_volume = 10;   // "Music volume" 0..10
    int effects_volume = 10; // "Sound effects volume" 0..10
    int show_best = 0;       // "Show best score while playing": 0 no, 1 when replaying finished episodes
    int auto_save = 0;       // "Automatically save replays": 0 on a new record, 1 after every win, 2 never
    int dialog_speed = 0;    // "Default dialog speed": 0 normal, 1 fast, 2 very fast
    int play_dialogs = 0;    // "Play dialogs": 0 always, 1 once per play-through, 2 never for finished episodes
    int default_speed = 0;   // "Default game speed": 0 precision, 1 normal, 2 ludicrous
};

extern Settings settings;

// Every setting back to its start value (tests and tools between runs).
void reset_settings();
