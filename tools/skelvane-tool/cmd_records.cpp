// skelvane-tool records: prints a records file as JSON without changing
// it: whether it passes its integrity check, its identity, the settings
// and every episode's records.
#include "commands.h"
#include "front/records.h"
#include "front/tick_totals.h"

#include <cstdio>
#include <string>

static void print_episode(int episode, const EpisodeRecord &r, bool last) {
    printf("    {\"episode\":%d,\"finished\":%s", episode, r.best_time != 0 ? "true" : "false");
    if (r.best_time != 0) {
        printf(",\"time\":%d,\"paradoxes\":%d,\"rank\":%lld", r.best_time, r.best_paradoxes,
               run_rank(r.best_time, r.best_paradoxes));
    }
    if (r.ticks_collected > 0) {
        printf(",\"ticks\":{\"collected\":%d,\"total\":%d,\"time\":%d,\"paradoxes\":%d,\"rank\":%lld}",
               r.ticks_collected, r.ticks_total, r.ticks_time, r.ticks_paradoxes,
               run_rank(r.ticks_time, r.ticks_paradoxes));
    } else {
        printf(",\"ticks\":null");
    }
    printf(",\"milp\":%s}%s\n", r.milp_rescued ? "true" : "false", last ? "" : ",");
}

static void print_block(const RecordsBlock &b) {
    printf(",\n  \"identity\":%d,\"format_marker\":%d,\"memory_best\":%d,\n  \"settings\":{",
           b.rec[SLOT_IDENTITY].best_time, b.rec[SLOT_FORMAT_MARKER].best_time, b.rec[SLOT_MEMORY_BEST].best_time);
    for (int i = 0; i < SETTING_COUNT; i++) {
        printf("%s\"%s\":%d", i ? "," : "", SETTING_SLOTS[i].name, b.rec[SETTING_SLOTS[i].slot].best_time);
    }
    printf("},\n  \"episodes\":[\n");
    for (int e = 1; e <= EPISODE_COUNT; e++) {
        print_episode(e, b.rec[e - 1], e == EPISODE_COUNT);
    }
    printf("  ]");
}

// A file whose bytes are all there is shown even when its check fails, so
// a damaged copy can be looked at; its verdict says what the game would do.
int cmd_records(int argc, char **argv) {
    if (argc > 1) {
        fprintf(stderr, "usage: skelvane-tool records [FILE]   (default %s)\n", RECORDS_FILE_NAME);
        return 2;
    }
    std::string path = argc == 1 ? argv[0] : RECORDS_FILE_NAME;
    RecordsRead file;
    read_records_file(path, &file);
    printf("{\"file\":\"%s\",\"integrity\":\"%s\"", path.c_str(), verdict_name(file.verdict));
    if (file.verdict == RECORDS_UNREADABLE) {
        printf(",\"error\":\"%s\"", file.error.c_str());
    }
    bool whole = file.verdict == RECORDS_VALID || file.verdict == RECORDS_OLDER || file.verdict == RECORDS_FAILED_CHECK;
    if (whole) {
        RecordsBlock b;
        decode_record_block(file.bytes + 4, &b);
        print_block(b);
    }
    printf("}\n");
    return file.verdict == RECORDS_VALID || file.verdict == RECORDS_OLDER ? 0 : 1;
}
