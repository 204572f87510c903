#include "sim/zones.h"

#include "frame/music.h"
#include "sim/movement.h"
#include "world/entity.h"
#include "world/play_state.h"

static void switch_to_checkpoint_music() {
    stop_music();
    play.music_track = CHECKPOINT_MUSIC_TRACK;
    play.music_volume = CHECKPOINT_MUSIC_VOLUME;
    preload_music(CHECKPOINT_MUSIC_TRACK);
}

void update_checkpoint_zone(Entity *e) {
    // Once reached, every checkpoint zone of the room rests.
    const Entity *r = world.present_robot;
    if (play.checkpoint_reached || !r || !overlaps(e, r)) {
        return;
    }
    // The play loop saves the checkpoint right after this world step; every
    // event scheduled from now on belongs after it.
    play.checkpoint_reached = true;
    if (session.current_episode == CHECKPOINT_MUSIC_EPISODE) {
        switch_to_checkpoint_music();
    }
}
