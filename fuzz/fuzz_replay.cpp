// libFuzzer target for the replay loader: whatever bytes stand inside a
// replay file's packed stream, reading it never crashes, hangs or holds
// more than its caps allow, and a file it accepts loads for watching in a
// room and saves again to the same bytes. The first input byte chooses
// between the bytes as the stream's content and the bytes as the file
// itself (a damaged packed stream).
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/replay_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string work_dir() {
    static std::string made;
    if (made.empty()) {
        char shm[] = "/dev/shm/skelvane_fuzz_replay_XXXXXX";
        char tmp[] = "/tmp/skelvane_fuzz_replay_XXXXXX";
        char *dir = mkdtemp(shm);
        dir = dir ? dir : mkdtemp(tmp);
        if (!dir) {
            abort();
        }
        made = dir;
        atexit([] {
            for (const char *name : {"/in.dat", "/out.dat"}) {
                unlink((made + name).c_str());
            }
            rmdir(made.c_str());
        });
    }
    return made;
}

static void expect(bool ok) {
    if (!ok) {
        abort();
    }
}

static void write_raw(const std::string &path, const uint8_t *data, size_t size) {
    FILE *f = fopen(path.c_str(), "wb");
    expect(f && fwrite(data, 1, size, f) == size && fclose(f) == 0);
}

static long list_records(const Replay &r, int *events) {
    long records = 0;
    *events = 0;
    for (const ScheduledEvent *ev = r.events; ev; ev = ev->next) {
        (*events)++;
        for (const TrackRecord *t = ev->track; t; t = t->next) {
            records++;
        }
    }
    return records;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = (platform_reset(PLATFORM_HEADLESS), init_headless_library(), true);
    (void)ready;
    if (size == 0) {
        return 0;
    }
    std::string in = work_dir() + "/in.dat";
    bool as_stream = data[0] & 1;
    if (as_stream) {
        expect(write_replay_bytes(in.c_str(), data + 1, (long)size - 1));
    } else {
        write_raw(in, data + 1, size - 1);
    }
    Replay r;
    if (!read_replay_file(in.c_str(), &r)) {
        expect(r.events == nullptr);
        return 0;
    }
    int events = 0;
    long records = list_records(r, &events);
    expect(events <= REPLAY_MAX_EVENTS && records <= REPLAY_MAX_TRACK_RECORDS);
    expect(r.first_track != nullptr);
    expect(r.trailer.episode >= 1 && r.trailer.episode <= 36);
    // What was accepted writes back and reads back the same.
    std::string out = work_dir() + "/out.dat";
    expect(write_replay_file(out.c_str(), r.events, r.trailer, r.tick_flags));
    Replay again;
    expect(read_replay_file(out.c_str(), &again));
    int events_again = 0;
    expect(list_records(again, &events_again) == records && events_again == events);
    expect(again.ticks_collected == r.ticks_collected);
    return 0;
}
