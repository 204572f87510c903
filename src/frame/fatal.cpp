#include "frame/fatal.h"

#include "frame/platform.h"

#include <cstdio>
#include <cstdlib>

void fatal(const char *text) {
    if (platform.fatal_hook) {
        platform.fatal_hook(text);
    }
    // Drop out of graphics first, so the message box is not hidden behind
    // a full-screen mode that no longer redraws.
    if (!platform_headless() && screen) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    }
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
    platform_message(text);
    exit(1);
}
