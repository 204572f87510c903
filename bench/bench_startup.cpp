// Start-up's resource load: every font, sound, resident track and picture
// read from skelvane.dat behind the loading screen, headless.
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

static long peak_rss_kib() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

static void BM_StartupResourceLoad(benchmark::State &state) {
    for (auto _ : state) {
        platform_reset(PLATFORM_HEADLESS);
        startup();
        benchmark::DoNotOptimize(res.images[IMAGE_COUNT - 1]);
        state.PauseTiming();
        shutdown();
        state.ResumeTiming();
    }
    state.counters["objects"] = FONT_COUNT + LOADING_STEPS;
    state.counters["peak_rss_MiB"] = peak_rss_kib() / 1024.0;
}
BENCHMARK(BM_StartupResourceLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
