// The music side of hyper-time: the episode's track falls silent while the
// world stands still and comes back, looping, when time runs again.
#include "sim/hooks.h"

#include "frame/music.h"
#include "world/play_state.h"

void stop_music_stream() {
    stop_music();
}

void restart_episode_music() {
    play_music(play.music_track, play.music_volume, true);
}
