#include "frame/display.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "front/records.h"
#include "front/front_end.h"
#include "front/wiring.h"
#include "play/game.h"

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
    // The title screen leads everywhere else and returns on "Exit".
    run_front_end();
    end_game();
    return 0;
}
END_OF_MAIN()
