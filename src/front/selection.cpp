// The selection screen's loop: each frame the layout glides, the screen is
// drawn, the keys act, and a finished slide-out hands over to play, to the
// replay viewer or back to the title.
#include "front/selection.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/screen_loop.h"
#include "frame/sound.h"
#include "front/front_end.h"
#include "front/records.h"
#include "front/replay_catalogue.h"
#include "front/selection_explain.h"
#include "front/selection_panels.h"
#include "play/play_loop.h"

#include <algorithm>
#include <string>

// The arrows repeat: once at once, again after 11 more frames, then every
// second frame.
constexpr int REPEAT_DELAY = 11;
constexpr int REPEAT_EVERY = 2;
// A locked episode buzzes every 12 frames while ENTER is held on it.
constexpr int REFUSAL_EVERY = 12;
// The selected replay's file is read once the selection rests this long.
constexpr int REPLAY_READ_DELAY = 13;

// Valid only while selection.selected is a record index; move_episode keeps it between 0 and
// last_selectable.
static const EpisodeRecord &selected_record() {
    return records.block.rec[selection.selected];
}

// An unplaced menu sound at `factor` of full volume.
static void menu_sound(int sound, int freq, float factor) {
    // The volume is truncated: 0.5 gives 127, 0.4 gives 102, 0.3 gives 76, 0.2 gives 51, before
    // effect_volume scales it.
    start_sample(sound, effect_volume((int)(255 * factor)), 128, freq);
}

static void restart_menu_music() {
    if (music_available()) {
        play_music(MUSIC_TITLE, TITLE_MUSIC_BASE, true);
    }
}

// The target the layout glides toward each frame. The replay column shows only for a completed
// episode with replays, and any chosen exit starts the slide-out.
static LayoutAim layout_aim() {
    LayoutAim aim;
    aim.selected = selection.selected;
    aim.available = selected_record().available;
    aim.replays_shown = selected_record().completed && selected_replay_count() > 0;
    aim.leaving = selection.exit != EXIT_NONE;
    return aim;
}

// The selection lands on `index` with its newest replay.
static void select_episode(int index) {
    selection.selected = index;
    // The newest replay is the last index; with no replays this is -1, which selection_frame's
    // read check skips.
    selection.replay = replay_count(index) - 1;
    selection.still_frames = 0;
}

// -1 cannot clash with a real index, so refresh can tell it apart.
constexpr int FIRST_OPEN_EPISODE = -1;

// Availability, the replays on disk and the selection on `index` (or on the
// first episode not finished), the screen sliding in.
static void refresh(int index) {
    selection.last_selectable = compute_availability();
    scan_replays();
    select_episode(index == FIRST_OPEN_EPISODE ? first_open_index(records.block) : index);
    enter_layout(&selection.layout, layout_aim());
}

void open_episode_selection() {
    SelectionScreen fresh;
    // The draw flag survives the reset, so a screen run without drawing stays that way.
    fresh.draw = selection.draw;
    selection = fresh;
    refresh(FIRST_OPEN_EPISODE);
    if (!music_playing()) {
        restart_menu_music();
    }
    menu_sound(SND_WHOOSH, 1400, 0.5f);
}

// Edge only: true on the frame the key goes down, since remember_keys refreshes was_held at the
// end of every frame.
static bool pressed(int key) {
    return platform_key(key) && !selection.was_held[key];
}

static bool held_either(int key, int pad_key) {
    return platform_key(key) || platform_key(pad_key);
}

static void remember_keys() {
    for (int k = 0; k < KEY_MAX; k++) {
        selection.was_held[k] = platform_key(k);
    }
}

// True on the frames a held arrow acts.
static bool repeat_fires() {
    // Trace: held frames 0, 11, 13, 15 and so on act; 1 to 10 and 12 do not.
    int f = selection.held_frames++;
    return f == 0 || (f >= REPEAT_DELAY && (f - REPEAT_DELAY) % REPEAT_EVERY == 0);
}

static void move_episode(int step) {
    int to = selection.selected + step;
    // Moves past the ends are ignored; a locked episode inside the range can still be selected,
    // with a thud.
    if (to < 0 || to > selection.last_selectable) {
        return;
    }
    select_episode(to);
    if (records.block.rec[to].available) {
        // Pitch rises with the index: index 3 plays at 560.
        menu_sound(SND_IMPACT_TICK, 20 * to + 500, 1.0f);
    } else {
        menu_sound(SND_THUD, 800, 0.5f);
    }
}

static void move_replay(int step, bool first) {
    int to = selection.replay + step;
    // Replays move only on a completed episode and stop at the ends without wrapping.
    if (!selected_record().completed || to < 0 || to >= selected_replay_count()) {
        return;
    }
    selection.replay = to;
    selection.still_frames = 0;
    // The first press of a hold is louder than its repeats.
    menu_sound(SND_TOGGLE, 2000 + 10 * to, first ? 0.4f : 0.2f);
}

static void handle_arrows() {
    int step = 0;
    bool replays = false;
    // One direction per frame, in this priority: right, left, up, down.
    if (held_either(KEY_RIGHT, KEY_6_PAD)) {
        step = 1;
    } else if (held_either(KEY_LEFT, KEY_4_PAD)) {
        step = -1;
    } else if (held_either(KEY_UP, KEY_8_PAD)) {
        step = -1, replays = true;
    } else if (held_either(KEY_DOWN, KEY_2_PAD)) {
        step = 1, replays = true;
    }
    if (step == 0) {
        selection.held_frames = 0;
        return;
    }
    // Read before repeat_fires increments held_frames, so it marks the start of a hold.
    bool first = selection.held_frames == 0;
    if (!repeat_fires()) {
        return;
    }
    if (replays) {
        move_replay(step, first);
    } else {
        move_episode(step);
    }
}

static void slide_out(SelectionExit exit, int frames) {
    selection.exit = exit;
    selection.slide_left = frames;
    if (exit == EXIT_LEAVE) {
        menu_sound(SND_WHOOSH, 1400, 0.5f);
    } else {
        menu_sound(SND_CURTAIN, 800, 0.5f);
    }
}

static void refuse() {
    menu_sound(SND_REFUSAL, 1000, 0.3f);
}

static void handle_enter() {
    bool enter = held_either(KEY_ENTER, KEY_ENTER_PAD);
    if (!enter) {
        selection.enter_latched = false;
        selection.refusal_frames = 0;
        return;
    }
    if (!selected_record().available) {
        // Counts the frames ENTER stays on a locked episode: the buzz sounds on frames 0, 12, 24;
        // releasing resets it.
        if (selection.refusal_frames++ % REFUSAL_EVERY == 0) {
            refuse();
        }
        return;
    }
    // The latch makes one hold start one slide; ENTER must be released before it acts again.
    if (!selection.enter_latched) {
        selection.enter_latched = true;
        slide_out(EXIT_PLAY, START_SLIDE_FRAMES);
    }
}

static void handle_space() {
    if (!platform_key(KEY_SPACE)) {
        selection.space_latched = false;
        return;
    }
    // The latch is set even when the press is refused, so a held SPACE buzzes once.
    if (selection.space_latched || !selected_record().completed) {
        return;
    }
    selection.space_latched = true;
    if (selected_replay_valid()) {
        slide_out(EXIT_WATCH, START_SLIDE_FRAMES);
    } else if (selected_replay_count() > 0) {
        // With no replays at all, SPACE does nothing.
        refuse();
    }
}

static void handle_escape() {
    if (!platform_key(KEY_ESC)) {
        selection.escape_latched = false;
        return;
    }
    if (!selection.escape_latched) {
        selection.escape_latched = true;
        slide_out(EXIT_LEAVE, LEAVE_SLIDE_FRAMES);
    }
}

// Keys that act only on an episode already finished.
static void handle_completed_keys() {
    if (!selected_record().completed) {
        return;
    }
    // EXIT_TICKS makes follow_exit start the episode as a Ticks run.
    if (pressed(KEY_C)) {
        slide_out(EXIT_TICKS, START_SLIDE_FRAMES);
    } else if (pressed(KEY_G)) {
        if (selected_replay_valid()) {
            slide_out(EXIT_GHOST, START_SLIDE_FRAMES);
        } else if (selected_replay_count() > 0) {
            refuse();
        }
    } else if (pressed(KEY_F1)) {
        start_ticks_explanation();
    }
}

static void handle_keys() {
    handle_arrows();
    // While the explanation shows, ENTER skips it rather than starting play; the arrows still act.
    if (selection.explaining) {
        if (held_either(KEY_ENTER, KEY_ENTER_PAD)) {
            skip_ticks_explanation();
        }
    } else {
        handle_enter();
    }
    // Each later key is checked only while no exit is chosen, so the first in this order wins the
    // frame.
    if (selection.exit == EXIT_NONE) {
        handle_space();
    }
    if (selection.exit == EXIT_NONE) {
        handle_completed_keys();
    }
    if (selection.exit == EXIT_NONE && pressed(KEY_W) && records.block.rec[LAST_STORY_INDEX].completed) {
        slide_out(EXIT_ENDING, START_SLIDE_FRAMES);
    }
    if (selection.exit == EXIT_NONE) {
        handle_escape();
    }
}

// What a finished slide-out leads to; false when the screen is left.
static bool follow_exit() {
    SelectionExit exit = selection.exit;
    // Cleared before dispatch, so the screen comes back idle after play or watching.
    selection.exit = EXIT_NONE;
    if (exit == EXIT_LEAVE) {
        return false;
    }
    // Leaving returns first; run_episode_selection ends the explanation on that path.
    end_ticks_explanation();
    if (exit == EXIT_WATCH) {
        play_replay(selection.selected, selection.replay, false);
        stop_effects(SOUND_COUNT);
        restart_menu_music();
        refresh(selection.selected);
        return true;
    }
    // Episode numbers start at 1: index 0 is episode 1.
    int episode = selection.selected + 1;
    std::string ghost;
    bool ticks = exit == EXIT_TICKS;
    if (exit == EXIT_GHOST) {
        // A ghost that collected Ticks is raced as a Ticks run.
        const ReplayEntry &e = replay_entry(find_replay(selection.selected, selection.replay));
        ghost = e.name;
        ticks = e.ticks_collected > 0;
    } else if (exit == EXIT_ENDING) {
        episode = ENDING_ONLY_EPISODE;
    }
    int last = play_episode(episode, ghost.empty() ? nullptr : ghost.c_str(), ticks);
    stop_effects(SOUND_COUNT);
    restart_menu_music();
    // play_episode's returned episode becomes the selection: 5 selects index 4, clamped to
    // 0..EPILOGUE_INDEX.
    refresh(std::clamp(last - 1, 0, EPILOGUE_INDEX));
    // The key that ended the play must not act again here.
    selection.enter_latched = selection.escape_latched = selection.space_latched = true;
    return true;
}

bool selection_frame() {
    aim_layout(&selection.layout, layout_aim());
    glide_layout(&selection.layout);
    if (selection.explaining) {
        step_ticks_explanation();
    }
    if (selection.draw) {
        draw_selection();
    }
    // Equality reads the file once per rest; select_episode and move_replay reset still_frames, so
    // every move delays the read again.
    if (++selection.still_frames == REPLAY_READ_DELAY && selection.replay >= 0) {
        read_replay_summary(selection.selected, selection.replay);
    }
    // During a slide-out no key acts.
    if (selection.exit == EXIT_NONE) {
        handle_keys();
    }
    remember_keys();
    bool open = true;
    // Post-decrement: a slide of N frames is followed on the Nth frame after the key acted, and at
    // once when N is 0.
    if (selection.exit != EXIT_NONE && selection.slide_left-- <= 0) {
        open = follow_exit();
    }
    if (selection.draw) {
        finish_frame(TICK_MS);
    } else {
        // Without drawing, the tick wait still paces the loop.
        wait_for_tick(TICK_MS);
    }
    return open;
}

void run_episode_selection() {
    open_episode_selection();
    // Runs until follow_exit returns false, which only EXIT_LEAVE does.
    while (selection_frame()) {
    }
    end_ticks_explanation();
}
