// skelvane-tool verify [--data DIR] FILE...: plays each replay file again,
// headlessly, from its events alone in the room of its episode, and prints
// one JSON line per file with what its trailer claims, what the play
// reproduced, and "verified": true only when they agree. The exit code is 0
// when every file verified, 1 otherwise.
#include "commands.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/replay_verify.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int cmd_verify(int argc, char **argv) {
    std::string data_dir;
    std::vector<std::string> files;
    for (int i = 0; i < argc; i++) {
        if (!strcmp(argv[i], "--data") && i + 1 < argc) {
            data_dir = argv[++i];
        } else if (argv[i][0] == '-') {
            files.clear();
            break;
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.empty()) {
        fprintf(stderr, "usage: skelvane-tool verify [--data DIR] FILE...\n");
        return 2;
    }
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
    bool all = true;
    for (const std::string &file : files) {
        ReplayVerdict v = verify_replay(file, data_dir);
        printf("%s\n", verdict_json(v).c_str());
        fflush(stdout);
        all = all && v.verified;
    }
    return all ? 0 : 1;
}
