// The play state outside the world list, in two parts: the session, what
// lasts across the attempts and episodes of a chain (the episode, the pace
// the player chose, a cached ghost), and the play state of one attempt,
// which every episode start resets whole. Each is one struct with one
// reset, so that tests and tools can run episode after episode in one
// process.
#pragma once

#include "frame/asset_ids.h"

#include <cstdint>
#include <vector>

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

// Event types of the event list: the level's scripted happenings, the
// arrivals of robot instances and the starts of hyper-time (sim/events.h
// fires them).
enum EventType {
    EVENT_ARRIVAL = 0,
    EVENT_SIGNAL_ON = 4,
    EVENT_SIGNAL_OFF = 5,
    EVENT_SIGNAL_BREAK = 8,
    EVENT_DIALOG = 9,
    EVENT_PROPELLER_OFF = 10,
    EVENT_MUSIC_CUE = 11,
    EVENT_CONTROLS_OFF = 12,
    EVENT_CONTROLS_ON = 13,
    EVENT_GAMMA_WAVE = 14,
    EVENT_SHUTTERS_OPEN = 15,
    EVENT_HYPER_TIME = 16,
    EVENT_FLY_IN_SHORTEN = 17,
    EVENT_POLYBOX_SHOW = 18,
    EVENT_POLYBOX_HIDE = 19,
};

// Pushes a new event at the head of the list; every field starts at 0 or
// none except the checkpoint flag, which copies the checkpoint-reached flag.
ScheduledEvent *push_event(int frame, int type);

// Track control bits: the four controls and the two markers time travel
// writes.
enum TrackBits {
    CONTROL_LEFT = 1,
    CONTROL_RIGHT = 2,
    CONTROL_PROPELLER = 4,
    CONTROL_ACTION = 8,
    CONTROL_MASK = 15,
    MARK_DEPARTURE = 16,
    MARK_HYPER_END = 32,
};

// One recorded robot picture of the ghost timeline.
struct GhostImage {
    int32_t x, y, angle, frame_image, flip;
};

// Every robot drawn in one frame, newest first.
struct GhostFrame {
    int32_t frame = 0;
    std::vector<GhostImage> images;
};

// A recent position of the hyper-time robot, for its afterimages.
struct TrailSample {
    int32_t x, y, angle, frame_image, flip;
};

constexpr int TRAIL_LENGTH = 12;
constexpr int MAX_INSTANCE = 100;
constexpr int DIALOG_COUNT = 95;
constexpr int NO_DIALOG = -1;
constexpr int MAX_TICKS = 1000;

// A collectible Tick: not an entity, one node of the level's Tick list.
struct Tick {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t variant = 1; // animation frame 1..8 while spinning, 0 once collected
    int32_t phase = 0;   // starting angle
    bool collected = false;
};

enum GameSpeed { SPEED_PRECISION, SPEED_NORMAL, SPEED_LUDICROUS };

// What outlives an attempt: the episode chain's position, the pace the
// player chose, and the ghost a chain cached before its plays, with the
// Ticks its run (or a watched replay file) collected.
struct Session {
    int current_episode = 1;
    GameSpeed game_speed = SPEED_PRECISION;
    int ludicrous_phase = 1;

    std::vector<GhostFrame> ghost_timeline;
    int ghost_cursor = -1; // index of the frame being appended to while caching
    // The Ticks the watched replay or the ghost's run collected: the view
    // rings them.
    bool replay_tick_flags[MAX_TICKS] = {};
};

extern Session session;

struct PlayState {
    int level_theme = 0;
    int background_image = IMG_BACKGROUND_THEME_0;
    int music_track = MUSIC_SECTOR_C;
    int music_volume = 80;
    bool companion_flag = false;

    int frame_counter = 0;
    int episode_time = 0;
    int final_time = 0; // episode_time when the robot left the level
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
    int speed_banner = 0;
    int music_cue = 0;
    int countdown_end = 0;
    bool gauge_cues = false;
    float warp_factor = 0.0f;
    bool milp_rescued = false;
    int paradox_count = -1;
    bool end_sequence_seen = false; // reached its last board once: a replay came back to it
    // Both set by the records update when the count is complete: the play
    // improved the episode's record; it brought out the episode's first Milp.
    bool new_record = false;
    bool first_milp_rescue = false;
    bool replay_saved = false;
    char replay_message[64] = {}; // what the replay saver reported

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

    // time travel
    uint8_t paradox_flags[MAX_INSTANCE + 1] = {}; // by instance number 1..100
    int travel_target = 0;
    int travel_seconds = 0;
    int hyper_clock = -1; // -2, -3: hyper-time ended at the exit
    int hyper_length = 500;
    bool inhibitor_fired = false;
    TrailSample hyper_trail[TRAIL_LENGTH] = {};
    int trail_count = 0;

    // A ghost cached before this play is drawn over it.
    bool ghost_shown = false;
    // The pod shattered: time is locked on the robot it saved, and a
    // replay's camera follows nobody.
    bool time_lock = false;

    // dialogs and the death screen
    int death_countdown = 0; // the death strip's offset: 150 rising to 0, -1 once in place
    int chrono_frag = 0;     // frames since a chrono-frag's count started, 0 = none
    bool checkpoint_reached = false;

    // loader
    bool type67_lift = false;

    // Ticks
    std::vector<Tick> ticks; // newest first, as placed
    int ticks_total = 0;
    int ticks_collected = 0;
    bool tick_flags[MAX_TICKS] = {};
    bool all_ticks_collected = false;
    bool all_ticks_copies[3] = {}; // the flags the Tick behaviour derives at load
};

extern PlayState play;

// Frees the event list with its tracks and restores every start value of
// the attempt.
void reset_play_state();
// The session back to its start: episode 1, Precision speed, no ghost.
void reset_session();
// Forgets the cached ghost and the Ticks its run collected.
void clear_ghost();
// A watched replay or a ghost's run is a Ticks run when it took a Tick.
bool replay_took_ticks();

void free_track(TrackRecord *t);
// Frees an event list with the tracks hanging from it.
void free_event_list(ScheduledEvent *events);

// Ends hyper-time: no hyper-time robot, hyper_clock set to `clock` (-1; -2
// or -3 when the robot left through the exit door).
void end_hyper_time(int clock);

// The episode's theme, background, music and companion flag, from
// session.current_episode.
void apply_episode_environment();
