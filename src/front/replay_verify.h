// Checking a replay against its own claims: the room is built again, the
// replay's events alone are played from frame 0 with every instance as a
// past one, and what that play shows (the winner leaving through the exit
// on its frame, the clock, the paradoxes, the Milp, the Ticks) is set
// beside what the trailer says. skelvane-tool verify prints the verdict.
//
// The clock is rebuilt as the play loop kept it: each instance counts from
// its arrival to its departure (the frame before its departure marker; the
// winner stops one frame earlier, on the frame it reached the exit), plus
// every hyper-time tick an instance spent while it was the present one.
#pragma once

#include "front/replay_file.h"

#include <string>

struct ReplayVerdict {
    std::string file;
    bool readable = false;
    std::string why; // why the file was refused
    ReplayTrailer claimed;
    int claimed_ticks = 0;
    // What the play of its events reproduced.
    bool exit_reached = false;
    int episode_time = 0;
    int paradoxes = 0;
    bool milp_rescued = false;
    int ticks = 0;
    long steps = 0; // world steps simulated (frames and hyper-time ticks)
    bool verified = false;
};

// Plays the replay at `path` headlessly in the room of its episode from the
// level archive in `data_dir` (empty: the working directory). The process's
// play state is replaced; the caller has set the platform headless.
ReplayVerdict verify_replay(const std::string &path, const std::string &data_dir);

// One JSON line (without the newline).
std::string verdict_json(const ReplayVerdict &v);
