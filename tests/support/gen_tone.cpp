// gen_tone OUT RATE SECONDS FREQ_LEFT [FREQ_RIGHT]: writes a sine tone as raw
// signed 16-bit little-endian PCM at half scale, mono or (with a second
// frequency) stereo. The build encodes it to MP3 for the music tests.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
            double v = 0.5 * std::sin(2.0 * M_PI * freqs[c] * (double)i / rate);
            int16_t s = (int16_t)std::lround(v * 32767.0);
            unsigned char b[2] = {(unsigned char)(s & 0xff), (unsigned char)((s >> 8) & 0xff)};
            fwrite(b, 1, 2, f);
        }
    }
    return fclose(f) == 0 ? 0 : 1;
}
