#include "front/selection.h"

#include "play/play_loop.h"

// Until the strip of thumbnails exists, Play leads into the episode chain
// from episode 1 and returns to the title when the chain ends.
void run_episode_selection() {
    play_episode(1, nullptr, false);
}
