// Silent stand-in for play_effect until the sound side is linked in: the
// real definition replaces this weak one.
#include "frame/sound.h"

__attribute__((weak)) int play_effect(const Entity *, int, int, float, bool, bool) {
    return -1;
}
