/*
 * Holds the two globals, play and session, and the routines that reset them, build and free the
 * event list, forget the cached ghost and pick each episode's look and music. Events form a singly
 * linked list, newest first, and each event owns a chain of track records, which is freed along
 * with it. reset_play_state frees that list before it overwrites play, because the overwrite drops
 * the only pointer to it.
 */
#include "world/play_state.h"

#include "frame/asset_ids.h"
#include "world/entity.h"

PlayState play;
Session session;

// Reads next before the delete; a null chain does nothing.
void free_track(TrackRecord *t) {
    while (t) {
        TrackRecord *next = t->next;
        delete t;
        t = next;
    }
}

void free_event_list(ScheduledEvent *events) {
    while (events) {
        ScheduledEvent *next = events->next;
        // The event owns its track chain, so the chain is freed before the event itself.
        free_track(events->track);
        delete events;
        events = next;
    }
}

void reset_play_state() {
    free_event_list(play.event_list);
    // The free has to come first: the fresh PlayState sets event_list to null, and the old nodes
    // could no longer be reached.
    play = PlayState();
}

ScheduledEvent *push_event(int frame, int type) {
    ScheduledEvent *ev = new ScheduledEvent;
    ev->frame = frame;
    ev->type = type;
    // A resume from the checkpoint drops what was scheduled after it.
    ev->checkpoint_flag = play.checkpoint_reached ? 1 : 0;
    // Linking at the head keeps the list newest first, whatever frame each event carries.
    ev->next = play.event_list;
    play.event_list = ev;
    return ev;
}

void end_hyper_time(int clock) {
    world.hyper_robot = nullptr;
    play.hyper_clock = clock;
}

void reset_session() {
    session = Session();
}

void clear_ghost() {
    session.ghost_timeline.clear();
    session.ghost_cursor = -1;
    // The flags are cleared too, so replay_took_ticks returns false until a new run sets one
    // again.
    for (bool &flag : session.replay_tick_flags) {
        flag = false;
    }
}

bool replay_took_ticks() {
    for (bool flag : session.replay_tick_flags) {
        if (flag) {
            return true;
        }
    }
    return false;
}

void apply_episode_environment() {
    int ep = session.current_episode;
    // Episodes outside these ranges, such as 10, 30 or 99, fall through to theme 0.
    if (ep >= 11 && ep <= 20) {
        play.level_theme = 1, play.background_image = IMG_BACKGROUND_THEME_1;
        play.music_track = MUSIC_SECTOR_B, play.music_volume = 110;
    } else if (ep >= 21 && ep <= 29) {
        play.level_theme = 2, play.background_image = IMG_BACKGROUND_THEME_2;
        play.music_track = MUSIC_SECTOR_A, play.music_volume = 80;
    } else if (ep >= 31 && ep <= 35) {
        play.level_theme = 3, play.background_image = IMG_BACKGROUND_THEME_3;
        play.music_track = MUSIC_CHALLENGE, play.music_volume = 180;
    } else if (ep == 36) {
        play.level_theme = 3, play.background_image = IMG_BACKGROUND_THEME_3;
        play.music_track = MUSIC_ENDING, play.music_volume = 120;
    } else {
        play.level_theme = 0, play.background_image = IMG_BACKGROUND_THEME_0;
        play.music_track = MUSIC_SECTOR_C, play.music_volume = 80;
    }
    // Applied after the theme is chosen: episode 18 keeps theme 1's background but switches to the
    // override track at volume 80.
    if (ep == 18 || ep == 29) {
        play.music_track = MUSIC_OVERRIDE;
        play.music_volume = 80;
    }
    play.companion_flag = ep == 20 || ep == 34;
}
