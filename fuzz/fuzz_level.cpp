// libFuzzer target for the level script parser and loader: whatever the
// bytes, loading ends in a built room or one of the loader's fatal texts,
// never a crash, a hang or an out-of-bounds access. Ten seconds of play
// follow, so that faults that take time (countdowns, shots flying off,
// things falling out of the room) are reached too.
#include "frame/platform.h"
#include "sim/level_types.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Frames stepped after a room is built: enough for a gamma countdown
// and a turret's shots to cross a room, few enough for many inputs a
// second.
constexpr int FUZZ_FRAMES = 250;

struct FuzzFatal {
    const char *text;
};

[[noreturn]] static void throw_fatal(const char *text) {
    throw FuzzFatal{text};
}

static bool loader_text(const char *text) {
    static const char *TEXTS[] = {"Fatal error: Bad data file", "Fatal error: Corrupt data file.", "Fatal error 0002",
                                  "Fatal error 0001", "Fatal error 0005"};
    for (const char *t : TEXTS) {
        if (strcmp(text, t) == 0) {
            return true;
        }
    }
    return false;
}

static bool init() {
    platform_reset(PLATFORM_HEADLESS);
    platform.fatal_hook = throw_fatal;
    build_animation_table();
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = init();
    (void)ready;
    reset_world();
    reset_play_state();
    session.current_episode = 1;
    apply_episode_environment();
    bool built = false;
    try {
        load_level_text(reinterpret_cast<const char *>(data), size, build_level_line);
        built = true;
    } catch (const FuzzFatal &f) {
        if (!loader_text(f.text)) {
            abort(); // the loader stopped with a text that is not its own
        }
    }
    if (built) {
        try {
            for (int i = 0; i < FUZZ_FRAMES; i++) {
                update_world(0, 0, -1, false);
            }
        } catch (const FuzzFatal &) {
            // Internal faults of the mechanisms are their own checks.
        }
    }
    reset_world();
    reset_play_state();
    return 0;
}
