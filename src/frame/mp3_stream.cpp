#include "frame/mp3_stream.h"

#include "frame/platform.h"

#include <cstdio>
#include <cstring>
#include <mpg123.h>

// Every track decodes to signed 16 bits; the stream wants unsigned.
static constexpr uint16_t SILENCE = 0x8000;

// After a one-shot track's last samples went into a buffer, that buffer and
// the one before it still have to be heard before the player may stop.
static constexpr int TAIL_BUFFERS = 2;

// Never refill more buffers than this in one poll: a stream that always
// has one free (headless) must not keep the poll spinning.
static constexpr int MAX_FILLS_PER_POLL = 4;

static mpg123_ssize_t read_memory(void *handle, void *buf, size_t count) {
    Mp3Stream *p = static_cast<Mp3Stream *>(handle);
    long left = p->size - p->read_pos;
    if (left <= 0) {
        return 0;
    }
    if ((long)count > left) {
        count = (size_t)left;
    }
    memcpy(buf, p->data + p->read_pos, count);
    p->read_pos += (long)count;
    return (mpg123_ssize_t)count;
}

static off_t seek_memory(void *handle, off_t offset, int whence) {
    Mp3Stream *p = static_cast<Mp3Stream *>(handle);
    long base = 0;
    if (whence == SEEK_CUR) {
        base = p->read_pos;
    } else if (whence == SEEK_END) {
        base = p->size;
    }
    long target = base + (long)offset;
    if (target < 0 || target > p->size) {
        return -1;
    }
    p->read_pos = target;
    return target;
}

static bool decoder_library_ready() {
    static bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Only signed 16-bit output, at whatever rate and channel count the track
// has, so the conversion to the stream's format is a single bit flip.
static void accept_signed_16(mpg123_handle *mh) {
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; i++) {
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
}

Mp3Stream *mp3_create(const void *data, long size) {
    if (!data || size <= 0 || !decoder_library_ready()) {
        return nullptr;
    }
    int err = MPG123_OK;
    mpg123_handle *mh = mpg123_new(nullptr, &err);
    if (!mh) {
        return nullptr;
    }
    Mp3Stream *p = new Mp3Stream;
    p->decoder = mh;
    p->data = static_cast<const unsigned char *>(data);
    p->size = size;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    accept_signed_16(mh);

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    bool ok = mpg123_replace_reader_handle(mh, read_memory, seek_memory, nullptr) == MPG123_OK &&
              mpg123_open_handle(mh, p) == MPG123_OK &&
              mpg123_getformat(mh, &rate, &channels, &encoding) == MPG123_OK &&
              encoding == MPG123_ENC_SIGNED_16 && (channels == 1 || channels == 2) && rate > 0;
    if (!ok) {
        mpg123_delete(mh);
        delete p;
        return nullptr;
    }
    // The format is settled now; it must not change under the stream.
    mpg123_format_none(mh);
    mpg123_format(mh, rate, channels, MPG123_ENC_SIGNED_16);
    p->rate = (int)rate;
    p->channels = channels;
    return p;
}

void mp3_destroy(Mp3Stream *p) {
    if (!p) {
        return;
    }
    mp3_stop(p);
    mpg123_close(p->decoder);
    mpg123_delete(p->decoder);
    delete p;
}

int mp3_buffer_frames(const Mp3Stream *p, int buffer_bytes) {
    int frames = buffer_bytes / (2 * p->channels);
    return frames > 0 ? frames : 1;
}

static int stream_frequency(const Mp3Stream *p) {
    return (int)((long long)p->rate * p->speed / 1000);
}

bool mp3_play(Mp3Stream *p, int buffer_bytes, int volume, int pan, int speed, bool loop) {
    mp3_stop(p);
    p->buffer_bytes = buffer_bytes;
    p->volume = volume;
    p->pan = pan;
    p->speed = speed;
    p->loop = loop;
    p->out = platform_play_stream(mp3_buffer_frames(p, buffer_bytes), p->channels, p->rate, volume, pan);
    if (!p->out) {
        return false;
    }
    if (speed != 1000) {
        platform_adjust_stream(p->out, volume, pan, stream_frequency(p));
    }
    p->playing = true;
    p->at_end = false;
    p->tail_buffers = 0;
    return true;
}

bool mp3_play_again(Mp3Stream *p, int buffer_bytes, int volume, int pan) {
    return mp3_play(p, buffer_bytes, volume, pan, p->speed, p->loop);
}

void mp3_adjust(Mp3Stream *p, int volume, int pan, int speed, bool loop) {
    p->volume = volume;
    p->pan = pan;
    p->speed = speed;
    p->loop = loop;
    if (p->out) {
        platform_adjust_stream(p->out, volume, pan, stream_frequency(p));
    }
}

void mp3_stop(Mp3Stream *p) {
    if (p->out) {
        platform_stop_stream(p->out);
        p->out = nullptr;
    }
    p->playing = false;
}

bool mp3_is_playing(const Mp3Stream *p) {
    return p && p->playing;
}

static void convert_to_unsigned(uint16_t *samples, long count) {
    for (long i = 0; i < count; i++) {
        samples[i] ^= SILENCE;
    }
}

int mp3_decode(Mp3Stream *p, uint16_t *out, int frames) {
    size_t frame_bytes = 2 * (size_t)p->channels;
    size_t want = (size_t)frames * frame_bytes;
    size_t have = 0;
    // A track that yields nothing in a whole pass must not loop forever;
    // but the end may well come before anything is read in this call.
    bool empty_pass = false;
    unsigned char *bytes = reinterpret_cast<unsigned char *>(out);
    while (have < want) {
        size_t got = 0;
        int err = mpg123_read(p->decoder, bytes + have, want - have, &got);
        have += got;
        if (got > 0) {
            empty_pass = false;
        }
        if (err == MPG123_OK || err == MPG123_NEW_FORMAT) {
            continue;
        }
        if (err == MPG123_DONE && p->loop && !empty_pass) {
            // Straight on from the first sample: the wrap falls inside the
            // buffer, so there is neither a gap nor a click.
            mpg123_seek(p->decoder, 0, SEEK_SET);
            empty_pass = true;
            continue;
        }
        break; // the end of a one-shot track, or data the decoder refuses
    }
    long written = (long)(have / frame_bytes);
    convert_to_unsigned(out, written * p->channels);
    return (int)written;
}

static void fill_buffer(Mp3Stream *p, uint16_t *buf) {
    int frames = p->out->frames;
    int written = 0;
    if (p->at_end) {
        p->tail_buffers++;
    } else {
        written = mp3_decode(p, buf, frames);
        p->at_end = written < frames;
    }
    for (long i = (long)written * p->channels; i < (long)frames * p->channels; i++) {
        buf[i] = SILENCE;
    }
}

void mp3_poll(Mp3Stream *p) {
    if (!p || !p->playing) {
        return;
    }
    for (int i = 0; i < MAX_FILLS_PER_POLL; i++) {
        uint16_t *buf = platform_stream_buffer(p->out);
        if (!buf) {
            return;
        }
        fill_buffer(p, buf);
        platform_release_stream_buffer(p->out);
        if (p->at_end && p->tail_buffers >= TAIL_BUFFERS) {
            mp3_stop(p);
            return;
        }
    }
}

long mp3_seek(Mp3Stream *p, long position) {
    if (position < 0) {
        position = 0;
    }
    off_t at = mpg123_seek(p->decoder, (off_t)position, SEEK_SET);
    p->at_end = false;
    p->tail_buffers = 0;
    return at < 0 ? -1 : (long)at;
}

void mp3_rewind(Mp3Stream *p) {
    mp3_seek(p, 0);
}

long mp3_tell(Mp3Stream *p) {
    off_t at = mpg123_tell(p->decoder);
    return at < 0 ? 0 : (long)at;
}

long mp3_heard_position(Mp3Stream *p) {
    long at = mp3_tell(p);
    if (p->out) {
        at -= platform_stream_queued(p->out);
    }
    if (at < 0) {
        // The decoder has wrapped to the start; the ear is still near the end.
        long length = mp3_length(p);
        at = length > 0 ? at + length : 0;
    }
    return at < 0 ? 0 : at;
}

long mp3_length(Mp3Stream *p) {
    off_t frames = mpg123_length(p->decoder);
    return frames < 0 ? -1 : (long)frames;
}
