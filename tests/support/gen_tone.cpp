// gen_tone OUT RATE SECONDS FREQ_LEFT [FREQ_RIGHT]: writes a sine tone as raw
// signed 16-bit little-endian PCM at half scale, mono or (with a second
// frequency) stereo. The build encodes it to MP3 for the music tests.
// A frequency of 0 gives "busy" sound instead: a chord under noise, which
// costs the decoder about what real music costs (for the benchmarks).
// An OUT ending in ".wav" gets a WAV header, for sound-effect samples.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static void put32(FILE *f, uint32_t v) {
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16), (unsigned char)(v >> 24)};
    fwrite(b, 1, 4, f);
}

static void put16(FILE *f, uint16_t v) {
    unsigned char b[2] = {(unsigned char)v, (unsigned char)(v >> 8)};
    fwrite(b, 1, 2, f);
}

static void write_wav_header(FILE *f, int rate, int channels, long frames) {
    uint32_t data_bytes = (uint32_t)(frames * channels * 2);
    fwrite("RIFF", 1, 4, f);
    put32(f, 36 + data_bytes);
    fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, (uint16_t)channels);
    put32(f, (uint32_t)rate);
    put32(f, (uint32_t)(rate * channels * 2));
    put16(f, (uint16_t)(channels * 2));
    put16(f, 16);
    fwrite("data", 1, 4, f);
    put32(f, data_bytes);
}

static double busy_sample(double t, int channel) {
    static uint32_t seed = 12345;
    seed = seed * 1103515245u + 12345u;
    double noise = ((seed >> 16) & 0x7fff) / 32768.0 - 0.5;
    double chord = std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277.2 * t) + std::sin(2 * M_PI * (330 + channel) * t);
    return 0.15 * chord + 0.2 * noise * (1 + std::sin(2 * M_PI * 3 * t));
}

int main(int argc, char **argv) {
    if (argc != 5 && argc != 6) {
        fprintf(stderr, "usage: gen_tone OUT RATE SECONDS FREQ_LEFT [FREQ_RIGHT]\n");
        return 2;
    }
    int rate = atoi(argv[2]);
    double seconds = atof(argv[3]);
    double freqs[2] = {atof(argv[4]), argc == 6 ? atof(argv[5]) : 0.0};
    int channels = argc == 6 ? 2 : 1;
    FILE *f = fopen(argv[1], "wb");
    if (!f) {
        perror(argv[1]);
        return 1;
    }
    long frames = (long)std::lround(rate * seconds);
    size_t name_len = strlen(argv[1]);
    if (name_len > 4 && strcmp(argv[1] + name_len - 4, ".wav") == 0) {
        write_wav_header(f, rate, channels, frames);
    }
    for (long i = 0; i < frames; i++) {
        for (int c = 0; c < channels; c++) {
            double t = (double)i / rate;
            double v = freqs[c] > 0 ? 0.5 * std::sin(2.0 * M_PI * freqs[c] * t) : busy_sample(t, c);
            int16_t s = (int16_t)std::lround(v * 32767.0);
            unsigned char b[2] = {(unsigned char)(s & 0xff), (unsigned char)((s >> 8) & 0xff)};
            fwrite(b, 1, 2, f);
        }
    }
    return fclose(f) == 0 ? 0 : 1;
}
