#include "front/replay_catalogue.h"

// Until replay files can be read, the catalogue stays empty: the selection
// screen lists no replays and nothing can be watched or raced.
namespace {
const ReplayEntry NO_ENTRY;
}

void scan_replays() {}

int replay_count(int) { return 0; }

int find_replay(int, int) { return -1; }

const ReplayEntry &replay_entry(int) { return NO_ENTRY; }

bool read_replay_summary(int, int) { return false; }

ReplayPlayResult play_replay(int, int, bool) { return {}; }
