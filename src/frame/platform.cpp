/*
 * Each call goes either to Allegro or to the headless state held in the global `platform`.
 * Headless keys come from a scripted array, the time from `fixed_time`, and samples and streams
 * are logged rather than played. Presented frames are copied into a bitmap. Stream buffers must be
 * taken and released in pairs: taking one notes where it ends in the ring, releasing it commits
 * that end, and `platform_stream_queued` measures from the voice's position up to it.
 */
#include "frame/platform.h"

#include <cstdio>

Platform platform;

void platform_reset(PlatformKind kind) {
    // Assigning `Platform()` only drops the pointer, so the presented bitmap is destroyed first or
    // it would leak.
    if (platform.presented) {
        destroy_bitmap(platform.presented);
    }
    platform = Platform();
    // Set after the reset because the reset brings `kind` back to `PLATFORM_ALLEGRO`.
    platform.kind = kind;
}

bool platform_headless() {
    return platform.kind == PLATFORM_HEADLESS;
}

bool platform_key(int scancode) {
    // Out-of-range scancodes read as released, so neither `keys` nor Allegro's `key` array is
    // indexed outside `KEY_MAX`.
    if (scancode < 0 || scancode >= KEY_MAX) {
        return false;
    }
    if (platform_headless()) {
        return platform.keys[scancode];
    }
    return key[scancode] != 0;
}

void platform_set_key(int scancode, bool down) {
    if (scancode >= 0 && scancode < KEY_MAX) {
        platform.keys[scancode] = down;
    }
}

void platform_present_headless(BITMAP *back_buffer) {
    // Created on the first present, with the back buffer's depth and size; if creation fails the
    // frame is dropped and the next present tries again.
    if (!platform.presented) {
        platform.presented = create_bitmap_ex(bitmap_color_depth(back_buffer), back_buffer->w, back_buffer->h);
        if (!platform.presented) {
            return;
        }
    }
    blit(back_buffer, platform.presented, 0, 0, 0, 0, back_buffer->w, back_buffer->h);
}

void platform_message(const char *text) {
    if (platform_headless()) {
        // Headless runs collect the texts for inspection instead of opening a box.
        platform.messages.push_back(text);
        return;
    }
    // Passing the text as an argument keeps any '%' in it from being read as a format directive.
    allegro_message("%s", text);
}

time_t platform_time() {
    if (platform_headless()) {
        return platform.fixed_time;
    }
    return time(nullptr);
}

int platform_play_sample(const SAMPLE *s, int volume, int pan, int freq, int loop) {
    if (platform_headless()) {
        platform.sound_log.push_back({SOUND_PLAY, s, volume, pan, freq});
        // Headless voices are numbered 0, 1, 2, … in play order, and the loop flag is not logged.
        return platform.next_voice++;
    }
    return play_sample(s, volume, pan, freq, loop);
}

void platform_stop_sample(const SAMPLE *s) {
    if (platform_headless()) {
        platform.sound_log.push_back({SOUND_STOP, s, 0, 0, 0});
        return;
    }
    stop_sample(s);
}

bool platform_sound_device() {
    if (platform_headless()) {
        return !platform.no_sound_device;
    }
    // On Allegro, a device means an installed digital driver other than `DIGI_NONE`.
    return digi_driver && digi_driver->id != DIGI_NONE;
}

PlatformStream *platform_play_stream(int frames, int channels, int rate, int volume, int pan) {
    if (platform_headless() && platform.refuse_streams) {
        // Returns before allocating, so a refused stream leaves nothing to free.
        return nullptr;
    }
    PlatformStream *s = new PlatformStream;
    s->frames = frames;
    s->channels = channels;
    if (platform_headless()) {
        platform.stream_log.push_back({STREAM_PLAY, volume, pan, rate});
        // 0x8000 is silence for unsigned 16-bit samples, and the buffer holds frames × channels of
        // them: 8192 stereo frames give 16384 samples.
        s->buffer.assign((size_t)frames * channels, 0x8000);
        return s;
    }
    // A channel count of 2 gives stereo; any other count plays mono.
    s->stream = play_audio_stream(frames, 16, channels == 2, rate, volume, pan);
    if (!s->stream) {
        delete s;
        return nullptr;
    }
    return s;
}

void platform_adjust_stream(PlatformStream *s, int volume, int pan, int freq) {
    if (platform_headless()) {
        platform.stream_log.push_back({STREAM_ADJUST, volume, pan, freq});
        return;
    }
    voice_set_volume(s->stream->voice, volume);
    voice_set_pan(s->stream->voice, pan);
    voice_set_frequency(s->stream->voice, freq);
}

uint16_t *platform_stream_buffer(PlatformStream *s) {
    if (platform_headless()) {
        // After a release, the next call returns null once and clears the flag. A poll that fills
        // until it gets null therefore fills exactly one buffer per call.
        if (s->waiting) {
            s->waiting = false;
            return nullptr;
        }
        return s->buffer.data();
    }
    uint16_t *buf = static_cast<uint16_t *>(get_audio_stream_buffer(s->stream));
    if (buf) {
        // Offset in samples from the ring's start, divided by channels to get a frame index; the
        // buffer ends `frames` later. Stereo, 8192 frames, buffer at sample 16384: 8192 + 8192 =
        // 16384.
        long offset = buf - static_cast<uint16_t *>(s->stream->samp->data);
        s->filling_end = (int)(offset / s->channels) + s->frames;
    }
    return buf;
}

void platform_release_stream_buffer(PlatformStream *s) {
    if (platform_headless()) {
        s->waiting = true;
        return;
    }
    free_audio_stream_buffer(s->stream);
    // Only a released buffer counts as queued, so a buffer taken but not handed back adds nothing.
    s->filled_end = s->filling_end;
}

int platform_stream_queued(const PlatformStream *s) {
    // Before the first release `filled_end` is still -1, and nothing is queued.
    if (platform_headless() || s->filled_end < 0) {
        return 0;
    }
    int ring = s->stream->samp->len;
    int heard = voice_get_position(s->stream->voice);
    if (heard < 0 || ring <= 0) {
        return 0;
    }
    // Forward distance from the heard position to the filled end, wrapped in the ring. The outer
    // `+ ring` and `%` keep the result non-negative: ring 16384, filled 8192, heard 12000 gives
    // -3808, then 12576.
    return ((s->filled_end - heard) % ring + ring) % ring;
}

void platform_stop_stream(PlatformStream *s) {
    if (platform_headless()) {
        platform.stream_log.push_back({STREAM_STOP, 0, 0, 0});
    } else {
        stop_audio_stream(s->stream);
    }
    // The wrapper is freed on both sides; the caller's pointer must not be used afterwards.
    delete s;
}
