// The play state: everything one episode's play keeps outside the world
// list. One struct, restored by reset_play_state(), so that tests and tools
// can run episode after episode in one process.
#pragma once

#include <cstdint>

struct TrackRecord {
    int32_t frame = 0;
    int32_t hyper_tick = 0;
    uint8_t controls = 0; // 1 left, 2 right, 4 propeller, 8 action, 16 departure, 32 hyper end
    TrackRecord *next = nullptr;
};

struct ScheduledEvent {
    int32_t frame = 0;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    TrackRecord *track = nullptr;
    ScheduledEvent *next = nullptr;
    int32_t type = 0;
    int32_t instance = 0;
    uint8_t checkpoint_flag = 0;
};

enum GameSpeed { SPEED_PRECISION, SPEED_NORMAL, SPEED_LUDICROUS };

struct PlayState {
    int current_episode = 1;
    int level_theme = 0;
    int background_image = 43;
    int music_track = 0;
    int music_volume = 80;
    bool companion_flag = false;

    int frame_counter = 0;
    int episode_time = 0;
    int end_counter = 0;
    bool dead = false;
    bool play_over = false;
    bool ticks_mode = false;
    bool external_replay = false;
    bool replay_paused = false;
    int replay_extra_steps = 0;
    bool skip_hyper_time = false;
    bool timepad_present = false;
    bool hyper_chamber_present = false;
    bool sounds_enabled = true;
    int input_mode = 0;
    GameSpeed game_speed = SPEED_PRECISION;
    int ludicrous_phase = 1;
    int speed_banner = 0;
    int music_cue = 0;
    int countdown_end = 0;
    bool gauge_cues = false;
    float warp_factor = 0.0f;
    bool milp_rescued = false;
    int paradox_count = -1;
    bool new_record = false;
    bool replay_saved = false;

    // room, from the level script
    int room_left = 0;
    int room_top = 0;
    int room_right = 0;
    int room_bottom = 0;
    int horizon_y = 0;
    int arrivals_left = 0;
    int arrival_limit = 0;
    int arrival_notice = 0;
    int exit_dialog = 0;

    // camera, top-left of the screen in world pixels
    int camera_x = 0;
    int camera_y = 0;

    ScheduledEvent *event_list = nullptr;
    int instance_count = 0;
    int death_cause = 0;
};

extern PlayState play;

// Frees the event list with its tracks and restores every start value.
void reset_play_state();
