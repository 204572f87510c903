#include "frame/display.h"
#include "frame/platform.h"
#include "frame/startup.h"

#include <cstring>

int main(int argc, char **argv) {
    platform_reset(PLATFORM_ALLEGRO);
    // Exactly one argument, exactly "-win": anything else is full screen.
    display.fullscreen = !(argc == 2 && strcmp(argv[1], "-win") == 0);
    startup();
    run_intro();
    // The title menu takes over here once it exists; until then the
    // program ends after the intro.
    shutdown();
    return 0;
}
END_OF_MAIN()
