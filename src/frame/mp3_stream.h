// The MP3 stream player: decodes MP3 bytes held in memory with libmpg123 and
// feeds them to an audio stream, one buffer at a time from the main loop's
// poll. Positions are sample offsets (frames from the start of the track):
// what mp3_tell reports, mp3_seek accepts.
#pragma once

#include <cstdint>

struct PlatformStream;
struct mpg123_handle_struct;

struct Mp3Stream {
    mpg123_handle_struct *decoder = nullptr;

    // The MP3 bytes; not owned, they must outlive the player.
    const unsigned char *data = nullptr;
    long size = 0;
    long read_pos = 0;

    int rate = 0;
    int channels = 0;

    PlatformStream *out = nullptr; // while playing
    bool playing = false;
    int buffer_bytes = 0;
    int volume = 0;
    int pan = 128;
    int speed = 1000;
    bool loop = false;

    // A one-shot track ran out: the stream plays what it still holds, then
    // the player stops by itself.
    bool at_end = false;
    int tail_buffers = 0;
};

// Null when the bytes are not MP3 the decoder can open.
Mp3Stream *mp3_create(const void *data, long size);
void mp3_destroy(Mp3Stream *p);

// Starts the stream where the decoder stands; false when no stream could be
// had. Speed 1000 is the track's own rate.
bool mp3_play(Mp3Stream *p, int buffer_bytes, int volume, int pan, int speed, bool loop);
// Starts it again after a stop, keeping speed and loop flag.
bool mp3_play_again(Mp3Stream *p, int buffer_bytes, int volume, int pan);
void mp3_adjust(Mp3Stream *p, int volume, int pan, int speed, bool loop);
// Stops the stream; the position stays where decoding stopped.
void mp3_stop(Mp3Stream *p);
bool mp3_is_playing(const Mp3Stream *p);

// Refills whatever buffer the stream has free. Once per frame.
void mp3_poll(Mp3Stream *p);

void mp3_rewind(Mp3Stream *p);
long mp3_tell(Mp3Stream *p);
// Where the listener is: the decoder's position less what the stream still
// holds unheard (up to two buffers, about 0.4 s of music).
long mp3_heard_position(Mp3Stream *p);
long mp3_seek(Mp3Stream *p, long position);
// Frames in the whole track, or -1 when the decoder cannot tell.
long mp3_length(Mp3Stream *p);

// Decodes up to `frames` frames as unsigned 16-bit interleaved PCM, wrapping
// to the start without a gap when the loop flag is set. Returns the frames
// written; fewer only at the end of a one-shot track.
int mp3_decode(Mp3Stream *p, uint16_t *out, int frames);

// Frames of one stream buffer of the given size in bytes.
int mp3_buffer_frames(const Mp3Stream *p, int buffer_bytes);
