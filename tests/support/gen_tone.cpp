// gen_tone OUT RATE SECONDS FREQ_LEFT [FREQ_RIGHT]: writes a sine tone as raw
// signed 16-bit little-endian PCM at half scale, mono or (with a second
// frequency) stereo. The build encodes it to MP3 for the music tests.
// A frequency of 0 gives "busy" sound instead: a chord under noise, which
// costs the decoder about what real music costs (for the benchmarks).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
