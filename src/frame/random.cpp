/*
 * Three generators share one LCG step. The simulation and cosmetic states are file-static, while a
 * `RandomStream` keeps its state in the caller's struct. That state is copied into a temporary
 * `Lcg` for each draw and written back. The below-helpers return 0 for n <= 0 without drawing, and
 * `reseed_from_clock` touches only the cosmetic state.
 */
#include "frame/random.h"

#include "frame/platform.h"

struct Lcg {
    uint32_t next = 1;
};

static Lcg sim_gen;
static Lcg cosmetic_gen;

// The C standard's sample rand(). Only bits 16..30 of the state reach the
// result, so a 32-bit state gives the same values as a
// 64-bit one.
static int lcg_draw(Lcg *g) {
    g->next = g->next * 1103515245u + 12345u;
    return (int)((g->next / 65536u) % 32768u);
}

void sim_srand(uint32_t seed) {
    sim_gen.next = seed;
}

int sim_rand() {
    return lcg_draw(&sim_gen);
}

int rand_below(int n) {
    if (n <= 0) {
        return 0;
    }
    return sim_rand() % n;
}

uint32_t sim_rand_state() {
    return sim_gen.next;
}

void cosmetic_srand(uint32_t seed) {
    cosmetic_gen.next = seed;
}

int cosmetic_rand() {
    return lcg_draw(&cosmetic_gen);
}

int cosmetic_below(int n) {
    if (n <= 0) {
        return 0;
    }
    return cosmetic_rand() % n;
}

void stream_srand(RandomStream *s, uint32_t seed) {
    s->next = seed;
}

int stream_rand(RandomStream *s) {
    // Copying through an `Lcg` lets the stream share `lcg_draw` while its state stays in the
    // caller's struct.
    Lcg g{s->next};
    int value = lcg_draw(&g);
    s->next = g.next;
    return value;
}

int stream_below(RandomStream *s, int n) {
    if (n <= 0) {
        return 0;
    }
    return stream_rand(s) % n;
}

int stream_range(RandomStream *s, int lo, int hi) {
    // `lo` 3, `hi` 5: `stream_below(s, 3)` yields 0..2, giving 3..5.
    return hi < lo ? lo : lo + stream_below(s, hi - lo + 1);
}

void reseed_from_clock() {
    cosmetic_srand((uint32_t)platform_time());
}
