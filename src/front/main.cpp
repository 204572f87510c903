#include "frame/display.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/records.h"
#include "front/wiring.h"
#include "play/game.h"
#include "play/play_loop.h"

#include <cstring>

int main(int argc, char **argv) {
    platform_reset(PLATFORM_ALLEGRO);
    // Exactly one argument, exactly "-win": anything else is full screen.
    display.fullscreen = !(argc == 2 && strcmp(argv[1], "-win") == 0);
    start_game();
    // The records beside the game: the settings in them apply from here on.
    wire_front(RECORDS_FILE_NAME);
    load_records();
    run_intro();
    // The title menu and the episode selection take over here once they
    // exist; until then the intro leads straight into the episode chain.
    play_episode(1, nullptr, false);
    end_game();
    return 0;
}
END_OF_MAIN()
