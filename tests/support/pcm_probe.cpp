// pcm_probe FILE.wav [EXPECTED_HZ]: reads a WAV capture (the sound card's
// output written to a file) and prints its format, loudness and the
// frequency of channel 0. With an expected frequency it fails unless the
// capture is audible and within 3 % of it.
#include "tone_measure.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

struct Capture {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool is_unsigned = false;
    std::vector<double> left; // channel 0, scaled to -1..1
};

static uint32_t le32(const unsigned char *p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24);
}

static uint16_t le16(const unsigned char *p) {
    return (uint16_t)(p[0] | (p[1] << 8));
}

// The capture may never have had its lengths written (the recorder was
// stopped, not closed), so the data chunk runs to the end of the file.
static bool read_wav(const char *path, Capture &c) {
    FILE *f = fopen(path, "rb");
    if (!f) {
        perror(path);
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.insert(bytes.end(), buf, buf + n);
    }
    fclose(f);
    if (bytes.size() < 12 || memcmp(bytes.data(), "RIFF", 4) != 0 || memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        fprintf(stderr, "%s: not a WAV file\n", path);
        return false;
    }
    size_t pos = 12;
    size_t data_at = 0;
    while (pos + 8 <= bytes.size()) {
        uint32_t size = le32(&bytes[pos + 4]);
        if (memcmp(&bytes[pos], "fmt ", 4) == 0 && pos + 24 <= bytes.size()) {
            c.channels = le16(&bytes[pos + 10]);
            c.rate = (int)le32(&bytes[pos + 12]);
            c.bits = le16(&bytes[pos + 22]);
        } else if (memcmp(&bytes[pos], "data", 4) == 0) {
            data_at = pos + 8;
            break;
        }
        pos += 8 + size + (size & 1);
    }
    if (!data_at || c.channels < 1 || (c.bits != 16 && c.bits != 8)) {
        fprintf(stderr, "%s: unsupported WAV layout\n", path);
        return false;
    }
    size_t frame_bytes = (size_t)c.channels * c.bits / 8;
    std::vector<double> as_unsigned;
    for (size_t at = data_at; at + frame_bytes <= bytes.size(); at += frame_bytes) {
        double v = c.bits == 16 ? (int16_t)le16(&bytes[at]) / 32768.0 : (bytes[at] - 128) / 128.0;
        c.left.push_back(v);
        as_unsigned.push_back(c.bits == 16 ? ((int)le16(&bytes[at]) - 32768) / 32768.0 : v);
    }
    // The file device writes whatever format the player negotiated, and a
    // WAV header cannot say "unsigned 16-bit" (Allegro's mixer output). Read
    // that way, silence is full scale; the quieter reading is the true one.
    if (signal_rms(as_unsigned) < signal_rms(c.left)) {
        c.left = as_unsigned;
        c.is_unsigned = true;
    }
    return true;
}

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: pcm_probe FILE.wav [EXPECTED_HZ]\n");
        return 2;
    }
    Capture c;
    if (!read_wav(argv[1], c)) {
        return 1;
    }
    double rms = signal_rms(c.left);
    std::vector<double> tone = loud_part(c.left, 0.01);
    double freq = tone_frequency(tone, c.rate);
    printf("rate %d, channels %d, bits %d%s, frames %zu, audible %zu, rms %.4f, frequency %.1f Hz\n", c.rate,
           c.channels, c.bits, c.is_unsigned ? " unsigned" : "", c.left.size(), tone.size(), rms, freq);
    if (argc == 3) {
        double want = atof(argv[2]);
        if (rms < 0.01 || tone.size() < (size_t)c.rate / 4) {
            fprintf(stderr, "pcm_probe: the capture is silent\n");
            return 1;
        }
        if (freq < want * 0.97 || freq > want * 1.03) {
            fprintf(stderr, "pcm_probe: expected %.1f Hz\n", want);
            return 1;
        }
    }
    return 0;
}
