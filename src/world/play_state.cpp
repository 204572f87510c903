#include "world/play_state.h"

#include "view/dialog.h"

#include "world/entity.h"

PlayState play;

void free_track(TrackRecord *t) {
    while (t) {
        TrackRecord *next = t->next;
        delete t;
        t = next;
    }
}

void reset_play_state() {
    ScheduledEvent *e = play.event_list;
    while (e) {
        ScheduledEvent *next = e->next;
        free_track(e->track);
        delete e;
        e = next;
    }
    play = PlayState();
    // The dialog of this attempt goes with the play it belonged to.
    reset_dialog_attempt();
}

void lose_present_robot() {
    world.present_robot = nullptr;
    play.dead = true;
    play.play_over = true;
    abandon_dialog();
    play.death_countdown = 150;
    play.chrono_frag = 0;
}

void apply_episode_environment() {
    int ep = play.current_episode;
    if (ep >= 11 && ep <= 20) {
        play.level_theme = 1, play.background_image = 180, play.music_track = 2, play.music_volume = 110;
    } else if (ep >= 21 && ep <= 29) {
        play.level_theme = 2, play.background_image = 312, play.music_track = 5, play.music_volume = 80;
    } else if (ep >= 31 && ep <= 35) {
        play.level_theme = 3, play.background_image = 384, play.music_track = 8, play.music_volume = 180;
    } else if (ep == 36) {
        play.level_theme = 3, play.background_image = 384, play.music_track = 7, play.music_volume = 120;
    } else {
        play.level_theme = 0, play.background_image = 43, play.music_track = 0, play.music_volume = 80;
    }
    if (ep == 18 || ep == 29) {
        play.music_track = 4;
        play.music_volume = 80;
    }
    play.companion_flag = ep == 20 || ep == 34;
}
