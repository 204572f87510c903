// The MP3 stream player against tracks encoded at build time from known
// sine tones: what comes out must be the tone that went in.
#include "frame/mp3_stream.h"
#include "frame/platform.h"
#include "tone_measure.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Returns an empty vector if the file cannot be opened and otherwise reads the whole file in 64
// KiB chunks.
static std::vector<unsigned char> read_file(const std::string &path) {
    std::vector<unsigned char> bytes;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        return bytes;
    }
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.insert(bytes.end(), buf, buf + n);
    }
    fclose(f);
    return bytes;
}

static std::vector<unsigned char> test_track(const char *name) {
    std::vector<unsigned char> bytes = read_file(std::string(MUSIC_TEST_DIR) + "/" + name);
    // An empty file is recorded as a failure but still returned, so mp3_create then gets an empty
    // buffer.
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// Decodes up to `frames` frames; returns one channel scaled to -1..1.
static std::vector<double> decode_channel(Mp3Stream *p, long frames, int channel) {
    // The samples are interleaved: frames × channels unsigned 16-bit values. mp3_decode reports
    // how many frames it filled, which can be fewer at the track's end.
    std::vector<uint16_t> pcm((size_t)frames * p->channels);
    int got = mp3_decode(p, pcm.data(), (int)frames);
    std::vector<double> out;
    for (int i = 0; i < got; i++) {
        // 0x8000 is silence: 0 maps to -1.0, 0x8000 to 0, and 0xFFFF to just under 1.
        out.push_back(((int)pcm[(size_t)i * p->channels + channel] - 0x8000) / 32768.0);
    }
    return out;
}

static constexpr long TONE_FRAMES = 88200; // 2 s at 44.1 kHz
// One MP3 frame of slack: what an encoder without gapless info may add.
static constexpr long MP3_FRAME = 1152;

class Decoder : public ::testing::Test {
protected:
    std::vector<unsigned char> bytes;
    Mp3Stream *p = nullptr;

    void SetUp() override {
        platform_reset(PLATFORM_HEADLESS);
        bytes = test_track("tone441.mp3");
        p = mp3_create(bytes.data(), (long)bytes.size());
        ASSERT_NE(p, nullptr);
    }
    void TearDown() override { mp3_destroy(p); }
};

TEST_F(Decoder, MonoToneComesBackWithItsFrequencyLevelAndLength) {
    EXPECT_EQ(p->rate, 44100);
    EXPECT_EQ(p->channels, 1);
    // Twice the length is requested so that the track, not the request, bounds the decode.
    std::vector<double> x = decode_channel(p, TONE_FRAMES * 2, 0);
    EXPECT_NEAR((double)x.size(), (double)TONE_FRAMES, (double)MP3_FRAME);
    EXPECT_NEAR(tone_frequency(x, p->rate), 441.0, 441.0 * 0.005);
    // A sine of amplitude 0.5 has an RMS of 0.5 / √2 ≈ 0.354.
    EXPECT_NEAR(signal_rms(x), 0.5 / std::sqrt(2.0), 0.03);
}

TEST(DecoderStereo, EachChannelKeepsItsOwnTone) {
    std::vector<unsigned char> bytes = test_track("stereo.mp3");
    Mp3Stream *p = mp3_create(bytes.data(), (long)bytes.size());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->channels, 2);
    std::vector<double> left = decode_channel(p, 44100, 0);
    // Rewinding means both channels are measured over the same second of the track.
    mp3_rewind(p);
    std::vector<double> right = decode_channel(p, 44100, 1);
    EXPECT_NEAR(tone_frequency(left, p->rate), 330.0, 330.0 * 0.005);
    EXPECT_NEAR(tone_frequency(right, p->rate), 660.0, 660.0 * 0.005);
    mp3_destroy(p);
}

TEST_F(Decoder, TellThenSeekReturnsToTheSamePlace) {
    // 30011 is not a multiple of 1152, so the position falls inside an MP3 frame.
    decode_channel(p, 30011, 0);
    long at = mp3_tell(p);
    EXPECT_EQ(at, 30011);
    std::vector<double> first = decode_channel(p, 4000, 0);
    decode_channel(p, 20000, 0);
    EXPECT_EQ(mp3_seek(p, at), at);
    EXPECT_EQ(mp3_tell(p), at);
    std::vector<double> again = decode_channel(p, 4000, 0);
    ASSERT_EQ(first.size(), again.size());
    double worst = 0;
    for (size_t i = 0; i < first.size(); i++) {
        worst = std::max(worst, std::fabs(first[i] - again[i]));
    }
    // The tolerance is two steps of a 16-bit sample.
    EXPECT_LT(worst, 2.0 / 32768.0);
}

TEST_F(Decoder, LoopWrapsWithoutGapOrClick) {
    p->loop = true;
    long length = mp3_length(p);
    // The encoder delay and padding are cut away: the track is exactly as
    // long as the signal that was encoded.
    ASSERT_EQ(length, TONE_FRAMES);
    // Decoding 20000 frames past the end with looping on must return the full count, so nothing is
    // lost at the wrap.
    std::vector<double> x = decode_channel(p, length + 20000, 0);
    ASSERT_EQ((long)x.size(), length + 20000);
    // No gap: after the wrap the track starts again exactly one length on.
    double worst = 0;
    for (long i = 0; i < 20000; i++) {
        worst = std::max(worst, std::fabs(x[(size_t)(length + i)] - x[(size_t)i]));
    }
    EXPECT_LT(worst, 2.0 / 32768.0);
    // No click: the step across the wrap is no larger than the tone's own.
    double largest_step = 0;
    // The tone's largest step is taken away from the first and last 1000 frames; the step across
    // the wrap may exceed it by at most 10%.
    for (long i = 1000; i < length - 1000; i++) {
        largest_step = std::max(largest_step, std::fabs(x[(size_t)i + 1] - x[(size_t)i]));
    }
    double wrap_step = std::fabs(x[(size_t)length] - x[(size_t)length - 1]);
    EXPECT_LE(wrap_step, largest_step * 1.1);
}

TEST_F(Decoder, LoopGoesOnWhenABufferEndsExactlyAtTheTrackEnd) {
    p->loop = true;
    // This decode ends exactly at the track's end, so the next one must begin again from the start
    // rather than return nothing.
    std::vector<double> whole = decode_channel(p, TONE_FRAMES, 0);
    ASSERT_EQ((long)whole.size(), TONE_FRAMES);
    std::vector<double> next = decode_channel(p, 1000, 0);
    ASSERT_EQ(next.size(), 1000u);
    for (size_t i = 0; i < next.size(); i++) {
        ASSERT_NEAR(next[i], whole[i], 2.0 / 32768.0) << i;
    }
}

TEST(DecoderRefuses, BytesThatAreNotMp3) {
    // Each of the four inputs (zeros, text, a null pointer, zero length) must yield no player.
    std::vector<unsigned char> zeros(8192, 0);
    std::string text(4000, 'a');
    EXPECT_EQ(mp3_create(zeros.data(), (long)zeros.size()), nullptr);
    EXPECT_EQ(mp3_create(text.data(), (long)text.size()), nullptr);
    EXPECT_EQ(mp3_create(nullptr, 100), nullptr);
    EXPECT_EQ(mp3_create(zeros.data(), 0), nullptr);
}

TEST_F(Decoder, PollFeedsTheStreamOneBufferAtATimeAndAOneShotStopsByItself) {
    // The arguments are 32768 buffer bytes, volume 200, pan 128, speed 1000 (which gives 44100 Hz)
    // and no looping.
    ASSERT_TRUE(mp3_play(p, 32768, 200, 128, 1000, false));
    ASSERT_EQ(platform.stream_log.size(), 1u);
    EXPECT_EQ(platform.stream_log[0].op, STREAM_PLAY);
    EXPECT_EQ(platform.stream_log[0].volume, 200);
    EXPECT_EQ(platform.stream_log[0].freq, 44100);
    // 32768 bytes / 2 bytes per mono frame = 16384 frames.
    int frames = mp3_buffer_frames(p, 32768);
    EXPECT_EQ(frames, 16384); // mono: two bytes a frame

    mp3_poll(p);
    EXPECT_EQ(mp3_tell(p), frames);
    // The first poll fills out->buffer with exactly what a direct decode from the start gives.
    std::vector<uint16_t> heard = p->out->buffer;
    mp3_rewind(p);
    std::vector<uint16_t> direct(frames);
    mp3_decode(p, direct.data(), frames);
    EXPECT_EQ(heard, direct);

    int polls = 1;
    while (mp3_is_playing(p) && polls < 100) {
        mp3_poll(p);
        polls++;
    }
    EXPECT_FALSE(mp3_is_playing(p));
    // 88200 frames fill six buffers; two more are heard out before the stop.
    int buffers = (int)((TONE_FRAMES + frames - 1) / frames);
    EXPECT_EQ(polls, buffers + 2);
    EXPECT_EQ(platform.stream_log.back().op, STREAM_STOP);
}

TEST_F(Decoder, AdjustChangesVolumePanAndRate) {
    ASSERT_TRUE(mp3_play(p, 32768, 100, 128, 1000, true));
    // Speed 500 halves the rate: 44100 × 500 / 1000 = 22050 Hz. The loop flag is switched off as
    // well.
    mp3_adjust(p, 50, 30, 500, false);
    ASSERT_EQ(platform.stream_log.back().op, STREAM_ADJUST);
    EXPECT_EQ(platform.stream_log.back().volume, 50);
    EXPECT_EQ(platform.stream_log.back().pan, 30);
    EXPECT_EQ(platform.stream_log.back().freq, 22050);
    EXPECT_FALSE(p->loop);
    mp3_stop(p);
    // Playing again keeps the speed and loop flag set by the adjustment.
    ASSERT_TRUE(mp3_play_again(p, 32768, 70, 128));
    EXPECT_EQ(p->speed, 500);
    EXPECT_FALSE(p->loop);
}
