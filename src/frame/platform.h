// The platform seam: keyboard, tick clock, presenting, message box, sound
// output and the wall clock. The game runs on the Allegro side; tests and
// skelvane-tool run headless, with scripted keys, a fixed clock, frames
// presented into a bitmap and sound calls recorded instead of played.
#pragma once

#include <allegro.h>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

enum PlatformKind { PLATFORM_ALLEGRO, PLATFORM_HEADLESS };

enum SoundOp { SOUND_PLAY, SOUND_STOP };

struct SoundCall {
    SoundOp op;
    const SAMPLE *sample;
    int volume;
    int pan;
    int freq;
};

// An audio stream: an Allegro AUDIOSTREAM, or headless a buffer that is
// filled like the real one and heard by nobody.
struct PlatformStream {
    AUDIOSTREAM *stream = nullptr;
    int frames = 0;   // sample frames per buffer
    int channels = 0;
    std::vector<uint16_t> buffer; // headless only
    bool waiting = false;         // headless: one buffer is free per poll
    // Allegro: where in the stream's ring the last filled buffer ends, so
    // that what is queued but not yet heard can be told.
    int filling_end = -1;
    int filled_end = -1;
};

enum StreamOp { STREAM_PLAY, STREAM_ADJUST, STREAM_STOP };

struct StreamCall {
    StreamOp op;
    int volume;
    int pan;
    int freq;
};

struct Platform {
    PlatformKind kind = PLATFORM_ALLEGRO;

    // headless side
    bool keys[KEY_MAX] = {};          // scripted key state
    BITMAP *presented = nullptr;      // last presented frame
    std::vector<SoundCall> sound_log; // every effect started or stopped
    std::vector<StreamCall> stream_log; // every music stream started, changed or stopped
    bool no_sound_device = false;       // plays the machine without a sound card
    bool refuse_streams = false;        // plays a driver out of voices
    time_t fixed_time = 1767225600;   // 2026-01-01 00:00:00 UTC
    int next_voice = 0;
    std::vector<std::string> messages; // texts given to the message box

    // When set, a fatal error calls this instead of ending the process.
    // It must not return (tests and the fuzzer throw from it).
    void (*fatal_hook)(const char *text) = nullptr;
};

extern Platform platform;

// Brings the platform state back to its start values for the given side.
void platform_reset(PlatformKind kind);
bool platform_headless();

bool platform_key(int scancode);
void platform_set_key(int scancode, bool down);

// Shows the finished back buffer (headless: copies it into `presented`).
void platform_present_headless(BITMAP *back_buffer);

void platform_message(const char *text);
time_t platform_time();

int platform_play_sample(const SAMPLE *s, int volume, int pan, int freq, int loop);
void platform_stop_sample(const SAMPLE *s);

// False when the sound system came up without a digital driver: then the
// game runs silent (no stream or effect is ever started).
bool platform_sound_device();

// Starts a 16-bit stream of `frames` frames per buffer; null when refused.
PlatformStream *platform_play_stream(int frames, int channels, int rate, int volume, int pan);
void platform_adjust_stream(PlatformStream *s, int volume, int pan, int freq);
// The next buffer to fill with unsigned samples, or null while none is free.
uint16_t *platform_stream_buffer(PlatformStream *s);
void platform_release_stream_buffer(PlatformStream *s);
// Frames written to the stream that have not been heard yet (headless:
// none, nobody listens).
int platform_stream_queued(const PlatformStream *s);
// Stops the stream and frees it.
void platform_stop_stream(PlatformStream *s);
