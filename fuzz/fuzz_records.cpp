// libFuzzer target for the records loader: whatever bytes stand in
// levels.dat, loading leaves valid records in memory and a valid file on
// disk (the damaged one set aside), the settings in their ranges, and a
// store after it still works. Never a crash, never a file that fails its
// own check.
#include "frame/platform.h"
#include "frame/settings.h"
#include "front/records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string records_path() {
    static std::string path;
    if (path.empty()) {
        // In memory where there is such a place: every save waits for the
        // disk, and a fuzzer saves thousands of times a second.
        char shm[] = "/dev/shm/skelvane_fuzz_records_XXXXXX";
        char tmp[] = "/tmp/skelvane_fuzz_records_XXXXXX";
        char *dir = mkdtemp(shm);
        dir = dir ? dir : mkdtemp(tmp);
        if (!dir) {
            abort();
        }
        path = std::string(dir) + "/levels.dat";
        static std::string made = dir;
        atexit([] {
            for (const char *end : {"", ".bad", ".tmp"}) {
                unlink((made + "/levels.dat" + end).c_str());
            }
            rmdir(made.c_str());
        });
    }
    return path;
}

static void write_file(const std::string &path, const uint8_t *data, size_t size) {
    FILE *f = fopen(path.c_str(), "wb");
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
        abort();
    }
}

static void expect(bool ok) {
    if (!ok) {
        abort();
    }
}

static void expect_settings_in_range() {
    for (const SettingSlot &s : SETTING_SLOTS) {
        int v = settings.*s.value;
        expect(v >= s.lowest && v <= s.highest);
    }
}

static void expect_valid_file(const std::string &path) {
    RecordsRead file;
    read_records_file(path, &file);
    expect(file.verdict == RECORDS_VALID);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = (platform_reset(PLATFORM_HEADLESS), true);
    (void)ready;
    std::string path = records_path();
    write_file(path, data, size);
    reset_records_state(path);
    reset_settings();
    load_records();
    expect(!records.keep_file);
    expect_settings_in_range();
    expect_valid_file(path);
    store_episode_result(1 + data[0 % (size ? size : 1)] % 36, 1000, 1, 3, 10, true);
    store_memory_score(7);
    expect(memory_best_score() >= 7);
    expect(episode_record(1) != nullptr);
    expect_valid_file(path);
    return 0;
}
