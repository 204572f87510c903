// tick_table LEVEL_DIR OUT.cpp: counts the Ticks each room's placement
// yields and writes them as the table the episode selection screen shows.
// The totals follow the rooms, so a room can be reshaped without anyone
// retyping a number.
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/tick_totals.h"
#include "sim/level_types.h"
#include "world/entity.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <cstdio>
#include <string>

static int ticks_of_room(const std::string &level_dir, int episode) {
    reset_world();
    reset_play_state();
    build_animation_table();
    session.current_episode = episode;
    apply_episode_environment();
    std::string path = level_dir + "/L" + std::to_string(episode) + ".txt";
    load_level_file(path.c_str(), build_level_line);
    return play.ticks_total;
}

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: tick_table LEVEL_DIR OUT.cpp\n");
        return 2;
    }
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
    std::string table;
    for (int e = 1; e <= EPISODE_COUNT; e++) {
        table += "    " + std::to_string(ticks_of_room(argv[1], e)) + ", // L" + std::to_string(e) + "\n";
    }
    FILE *f = fopen(argv[2], "w");
    if (!f) {
        perror(argv[2]);
        return 1;
    }
    fprintf(f, "// Written by tick_table from levels/: do not edit.\n#include \"front/tick_totals.h\"\n\n"
               "const int EPISODE_TICK_TOTALS[EPISODE_COUNT] = {\n%s};\n",
            table.c_str());
    return fclose(f) == 0 ? 0 : 1;
}
