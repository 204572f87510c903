// What music costs the main thread: decoding a second of music, one poll
// that refills a stream buffer, and switching to another streamed track
// (load the object, create its player, decode the first buffer), which an
// episode start must do inside one 40 ms frame.
#include "frame/mp3_stream.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#ifdef MUSIC_BENCH_DIR
static const std::string BENCH_DIR = MUSIC_BENCH_DIR;
#else
static const std::string BENCH_DIR = ".";
#endif
static const std::string PLAIN_ARCHIVE = BENCH_DIR + "/skelvane.dat";
static const std::string PACKED_ARCHIVE = BENCH_DIR + "/packed.dat";

static bool bench_setup(const std::string &archive = PLAIN_ARCHIVE) {
    if (!system_driver) {
        init_headless_library();
    }
    platform_reset(PLATFORM_HEADLESS);
    unload_all_music();
    res.archive = archive.c_str();
    return exists(res.archive);
}

static void bench_teardown() {
    unload_all_music();
    res.archive = RESOURCE_ARCHIVE;
}

// CPU time for one second of 44.1 kHz stereo music, looping through the
// track so every iteration decodes the same amount.
static void BM_DecodeOneSecondOfMusic(benchmark::State &state) {
    if (!bench_setup()) {
        state.SkipWithError("no benchmark archive");
        return;
    }
    preload_music(2);
    Mp3Stream *p = music.tracks[2].player;
    p->loop = true;
    std::vector<uint16_t> pcm((size_t)p->rate * p->channels);
    for (auto _ : state) {
        int got = mp3_decode(p, pcm.data(), p->rate);
        benchmark::DoNotOptimize(got);
    }
    state.SetItemsProcessed(state.iterations() * p->rate);
    bench_teardown();
}
BENCHMARK(BM_DecodeOneSecondOfMusic)->Unit(benchmark::kMillisecond);

// A poll that finds a free buffer and refills it (32768 bytes: 8192 stereo
// frames, 186 ms of music). At 25 polls a second only about one poll in
// 4.6 does this; the others find nothing to do.
static void BM_PollMusicRefillingABuffer(benchmark::State &state) {
    if (!bench_setup()) {
        state.SkipWithError("no benchmark archive");
        return;
    }
    play_music(2, 255, true);
    for (auto _ : state) {
        poll_music(); // headless: every poll finds one buffer free
    }
    bench_teardown();
}
BENCHMARK(BM_PollMusicRefillingABuffer)->Unit(benchmark::kMicrosecond);

// Switching between two streamed tracks of a minute each: free the one,
// load the other from the archive, create its player, start it and
// decode its first buffer. Argument 1: the archive compresses its objects,
// so loading also unpacks the whole track.
static void BM_SwitchStreamedTrack(benchmark::State &state) {
    if (!bench_setup(state.range(0) ? PACKED_ARCHIVE : PLAIN_ARCHIVE)) {
        state.SkipWithError("no benchmark archive");
        return;
    }
    int track = 2;
    for (auto _ : state) {
        track = track == 2 ? 4 : 2;
        play_music(track, 255, true);
        poll_music();
    }
    bench_teardown();
}
BENCHMARK(BM_SwitchStreamedTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
