// The two random generators. Everything the simulation draws comes from the
// simulation generator, which has the C library's srand/rand semantics with
// a fixed algorithm (the C standard's sample generator), so a replay draws
// exactly what the play drew on every machine. Drawing, menus and every
// "reseed from the clock" use the cosmetic generator instead, so nothing
// that is only shown can ever change what is simulated.
#pragma once

#include <cstdint>

constexpr int SIM_RAND_MAX = 32767;

// Simulation generator: next = next * 1103515245 + 12345,
// value = (next / 65536) % 32768.
void sim_srand(uint32_t seed);
int sim_rand();
// sim_rand() % n; 0 for n <= 0 (and no draw is made then).
int rand_below(int n);

// The generator's whole state, for tests and snapshots.
uint32_t sim_rand_state();

// Cosmetic generator: same algorithm, its own state.
void cosmetic_srand(uint32_t seed);
int cosmetic_rand();
int cosmetic_below(int n);

// A private generator of the same algorithm, for tools that must draw a
// reproducible sequence of their own while the simulation draws from its
// generator in between (the room explorer's random tapes).
struct RandomStream {
    uint32_t next = 1;
};

void stream_srand(RandomStream *s, uint32_t seed);
int stream_rand(RandomStream *s);
// stream_rand() % n; 0 for n <= 0 (and no draw is made then).
int stream_below(RandomStream *s, int n);
// A value in lo..hi (both included); lo when hi < lo.
int stream_range(RandomStream *s, int lo, int hi);

// "Reseed from the clock" after a draw that had to repeat: only the
// cosmetic generator is reseeded; the simulation generator keeps its
// deterministic state.
void reseed_from_clock();
