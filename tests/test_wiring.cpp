// Every dialog command and the play-state changes the player must see, from
// the command in to what comes out: each row starts a short script in a
// room through the real play loop, with the real archive and the seams
// wired as the game wires them, and checks the drawn frame or the state the
// next part of the game reads.
#include "test_play_loop_fixture.h"

#include "frame/display.h"
#include "frame/music.h"
#include "frame/resources.h"
#include "play/seams.h"
#include "sim/dialog.h"
#include "sim/polybox.h"
#include "sim/seams.h"
#include "sim/text_table.h"
#include "view/hud.h"
#include "view/seams.h"

#include <functional>
#include <set>

namespace {

constexpr int MASK16 = 0xF81F;

// A half-open rectangle: `differing` and `lit` visit x0 <= x < x1 and y0 <= y < y1, so {0, 0,
// 1024, 768} covers exactly the whole 1024x768 screen.
struct Area {
    int x0, y0, x1, y1;
};

// Where things are drawn on a 1024x768 screen.
constexpr Area WHOLE_SCREEN = {0, 0, 1024, 768};
// Everything above y 430, where the panel areas begin (`LEFT_PORTRAIT` starts at y 430).
constexpr Area ABOVE_THE_PANELS = {0, 0, 1024, 430};
constexpr Area ROOM_BELOW_THE_HUD = {0, 100, 1024, 560};
constexpr Area LEFT_PORTRAIT = {0, 430, 280, 768};
constexpr Area LEFT_BOX = {150, 563, 700, 700};
// `LEFT_TEXT` lies inside `LEFT_BOX`, so text typed into the box is counted apart from the box's
// own unrolling.
constexpr Area LEFT_TEXT = {250, 575, 700, 700};
constexpr Area CLOCK_PANEL = {780, 20, 1004, 90};
constexpr Area COUNTDOWN = {860, 92, 1004, 130};
constexpr Area POINTER = {860, 100, 960, 200};
constexpr Area GAUGE = {964, 130, 1024, 260};
constexpr Area TITLE_CARD = {20, 20, 420, 120};
constexpr Area DEATH_STRIP = {0, 708, 1024, 768};
// Screen x 280..420 around the shutter that `shutter_room` places at world x 2300, which is screen
// x 300.
constexpr Area SHUTTER_FIELD = {280, 460, 420, 680};
// Screen x 475..525 around the door that `door_room` places at world x 2480, which is screen x
// 480.
constexpr Area DOOR_SLAB = {475, 560, 525, 690};

// `differing` counts the pixels in the area whose values differ between the two bitmaps, so 0
// means the area is exactly as it was. For example, a 3x4 patch changed inside the area gives 12.
// Both bitmaps must cover the whole area.
int differing(BITMAP *a, BITMAP *b, Area r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; y++) {
        for (int x = r.x0; x < r.x1; x++) {
            n += getpixel(a, x, y) != getpixel(b, x, y);
        }
    }
    return n;
}

// `lit` counts the non-zero pixels in the area, and 0 is black, so a count of 0 means the area is
// entirely black.
int lit(BITMAP *b, Area r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; y++) {
        for (int x = r.x0; x < r.x1; x++) {
            n += getpixel(b, x, y) != 0;
        }
    }
    return n;
}

// The lines the rows type: a companion's line (no mark) with its voice.
const char *const TEST_LINE = "Eleven percent and falling.";
// `VOICE` is the sound index that the say steps pass as their voice and that `heard(VOICE)`
// counts.
constexpr int VOICE = 21;

// `line` builds one room-script line of five space-separated numbers; for example, `line(64, 0, 0,
// 0, 3)` gives "64 0 0 0 3" and a newline.
std::string line(int type, int x, int y, int a, int b) {
    return std::to_string(type) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(a) +
           " " + std::to_string(b) + "\n";
}

// The robot stands on the floor at screen x 300; a shut door on channel 1
// at screen x 480; a closed cabin shutter field at screen x 300..390; a
// hidden polybox beside a visible one (so that neither is the last, which
// parks); three arrivals for the jump gauge.
std::string plain_room() {
    // Screen x is world x minus 2000: the robot at world 2300 stands at screen 300, and the door
    // at 2480 stands at screen 480.
    return room_lines() + robot_start_line(2300);
}
std::string door_room() {
    return plain_room() + line(8, 2480, FLOOR_Y - 120, 101, 0);
}
std::string shutter_room() {
    return plain_room() + line(53, 2300, FLOOR_Y - 208, 0, 0);
}
std::string polybox_room() {
    // Two polyboxes, 200 apart on the floor, differing only in their last field; the show row
    // reads the first one in the world list.
    return plain_room() + line(89, 2700, FLOOR_Y - 40, 0, 1) + line(89, 2900, FLOOR_Y - 40, 0, 2);
}
std::string gauge_room() {
    // The entry at 0,0 carries the 3 that gives the jump gauge its three arrivals.
    return plain_room() + line(64, 0, 0, 0, 3);
}
// The robot flies in from below the room and hovers until told to settle
// (its fly-in phase, param3, is then 102).
constexpr int FLY_IN_HOVERING = 102;
std::string fly_in_room() {
    // `fly_in_room` writes its own two bounding lines, from 2000,1000 to 3024,1768, which is 1024
    // by 768: one screen. It does not use `room_lines`, and it places the robot 1500 high with a
    // last field of 1 instead of using a robot start line.
    return "31 2000 1000 0 0\n32 3024 1768 0 0\n" + line(1, 2300, 1500, 0, 1) + line(96, 2480, FLOOR_Y, 0, 0);
}
// The robot stands on a twenty-second hyper-chamber.
std::string chamber_room() {
    // The robot is placed 5 left of and 5 above the chamber's corner; the chamber's last field,
    // 20, is its twenty seconds.
    return room_lines() + line(69, 2300, 1568, 0, 20) + line(1, 2295, 1563, 0, 0);
}

} // namespace

// One row: the command it stands for, what it sets up and plays, and what
// the player sees (a message when something is wrong, "" when all is well).
struct Row {
    // `op` is the dialog command the row checks, or -1 for a play-state row. `run` plays the row
    // and returns the failure message, or "" when every check held.
    int op;
    const char *what;
    std::function<std::string()> run;
};

class Wiring : public PlayLoopTest {
protected:
    // The game is started once, headless, for the whole suite, so every test and row shares that
    // started game; `end_game` runs once after the suite's last test.
    static void SetUpTestSuite() {
        platform_reset(PLATFORM_HEADLESS);
        start_game();
    }
    static void TearDownTestSuite() { end_game(); }

    // `script` owns the steps that `dialog.current_step` and the steps' `next` pointers point
    // into; `say` rebuilds it and only then repoints the dialog at its new storage.
    std::vector<DialogStep> script;
    std::vector<const char *> lines;
    const char *const *real_lines = nullptr;
    // These are the snapshots made by `shown`, freed in `TearDown`.
    std::vector<BITMAP *> kept;

    void SetUp() override {
        PlayLoopTest::SetUp();
        // The dialog attempt is reset after the base `SetUp`, and again in `TearDown`, so dialog
        // state does not carry from one test into the next.
        reset_dialog_attempt();
        real_lines = text_table.lines;
        lines.assign(DIALOG_LINES, "-");
        lines[0] = TEST_LINE;
        // `text_table.lines` points into `lines`' buffer, so `lines` must not be resized until
        // `TearDown` restores `real_lines`.
        text_table.lines = lines.data();
    }
    void TearDown() override {
        text_table.lines = real_lines;
        for (BITMAP *b : kept) {
            destroy_bitmap(b);
        }
        // Music is stopped so that a track started in one test is not still playing in the next.
        stop_music();
        reset_dialog_attempt();
        PlayLoopTest::TearDown();
    }

    // The room through the loop's own start, drawn, with the curtain open.
    void play_room(const std::string &script, int episode = 3, bool ticks = false) {
        // The script becomes the level text that `begin_episode` reads, and the speed setting is
        // applied after the episode is chosen.
        episode_source.level_text = script;
        session.current_episode = episode;
        apply_speed_setting();
        // `begin_episode` must return 0 for the row to go on; the curtain is then opened so the
        // frames drawn from here on show the room itself.
        ASSERT_EQ(begin_episode(nullptr, 0, ticks), 0);
        loop.draw = true;
        open_curtain();
        ASSERT_EQ(loop.state, LOOP_PLAYING);
        // The sound log is cleared last, so `heard` counts only sounds the row's own steps cause,
        // not those of starting the room.
        platform.sound_log.clear();
    }

    // The steps become the running dialog sequence, as a start would make
    // them: led by a "clear" like every sequence, so that the first step of
    // the row starts as any other; a long wait at the end keeps its panels up.
    void say(std::vector<DialogStep> list) {
        // For example, two steps given become four: a clear, the two steps, then a 1000-frame
        // wait, linked 0 to 1 to 2 to 3. The wait's `next` keeps the null it was built with,
        // ending the sequence.
        list.insert(list.begin(), {OP_CLEAR_STAGE, 0, 0, 0, nullptr});
        list.push_back({OP_WAIT, 1000, 0, 0, nullptr});
        script = list;
        for (size_t i = 0; i + 1 < script.size(); i++) {
            script[i].next = &script[i + 1];
        }
        dialog.current_step = &script[0];
        // The sequence runs as dialog 50, unskipped, starting at the leading clear, whose panel is
        // marked active as a started sequence would have it.
        dialog.current_dialog = 50;
        dialog.dialog_skip = false;
        dialog.panels[script[0].panel].active = true;
    }

    // The frame the last iteration drew.
    BITMAP *shown() {
        // The back buffer is copied into a new full-screen bitmap, so later iterations drawing
        // over the back buffer leave the snapshot unchanged.
        BITMAP *b = create_bitmap(SCREEN_W_PX, SCREEN_H_PX);
        blit(display.back_buffer, b, 0, 0, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        kept.push_back(b);
        return b;
    }

    std::vector<Row> command_rows();
    std::vector<Row> state_rows();

    // The robot flying in from below has risen into the room and hovers.
    static void hover() {
        // At most 400 iterations are run while the fly-in phase is not yet hovering; the assert
        // then fails the test if it never got there.
        iterate_while([] { return world.present_robot->param3 != FLY_IN_HOVERING; }, {}, 400);
        ASSERT_EQ(world.present_robot->param3, FLY_IN_HOVERING);
    }

    // `heard` counts the `SOUND_PLAY` calls in the platform's log whose sample is
    // `res.sounds[sound]` and, when `freq` is 0 or more, whose frequency matches. For example,
    // `heard(16, 1000)` ignores sound 16 played at any other frequency.
    static int heard(int sound, int freq = -1) {
        int n = 0;
        for (const SoundCall &c : platform.sound_log) {
            n += c.op == SOUND_PLAY && c.sample == res.sounds[sound] && (freq < 0 || c.freq == freq);
        }
        return n;
    }
};


// On the first failed condition, the macro returns its message from the enclosing row lambda, so
// that row's later checks are skipped. The macro expands to a bare `if`, so it must not stand
// directly before an `else`.
#define EXPECT_THAT_ROW(cond, msg)                                                                                    \
    if (!(cond)) {                                                                                                     \
        return std::string(msg);                                                                                       \
    }

std::vector<Row> Wiring::command_rows() {
    return {
        {OP_PORTRAIT_IN, "a portrait grows into the left panel",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_PORTRAIT_IN, 0, 51, 0, nullptr}});
             iterate_n(6);
             // More than 2000 changed pixels in the bottom-left panel means the portrait was drawn
             // there.
             EXPECT_THAT_ROW(differing(shown(), before, LEFT_PORTRAIT) > 2000, "no portrait drawn");
             EXPECT_THAT_ROW(heard(16, 1000) == 1, "no portrait sound");
             return std::string();
         }},
        {OP_PORTRAIT_OUT, "the portrait shrinks away again",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_PORTRAIT_IN, 0, 51, 0, nullptr}, {OP_PORTRAIT_OUT, 0, 0, 0, nullptr}});
             iterate_n(6);
             BITMAP *in = shown();
             iterate_n(7);
             EXPECT_THAT_ROW(differing(in, before, LEFT_PORTRAIT) > 2000, "never shown");
             // Zero differing pixels means the portrait area is back to exactly the frame before
             // the portrait, after 13 frames in all.
             EXPECT_THAT_ROW(differing(shown(), before, LEFT_PORTRAIT) == 0, "still shown");
             return std::string();
         }},
        {OP_WAIT, "a wait holds the next step for its frames",
         [this] {
             play_room(plain_room());
             say({{OP_WAIT, 20, 0, 0, nullptr}, {OP_BLACKOUT_ON, 0, 0, 0, nullptr}});
             // The wait is 20 frames: after 15 iterations the screen must still be lit with no
             // blackout, and by 25 the blackout step after the wait must have run.
             iterate_n(15);
             EXPECT_THAT_ROW(lit(shown(), WHOLE_SCREEN) > 0 && !dialog.blackout, "dark too early");
             iterate_n(10);
             EXPECT_THAT_ROW(dialog.blackout, "the step after the wait never came");
             return std::string();
         }},
        {OP_BOX_IN, "the speech box unrolls",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_BOX_IN, 0, 0, 0, nullptr}});
             iterate_n(6);
             EXPECT_THAT_ROW(differing(shown(), before, LEFT_BOX) > 5000, "no box drawn");
             return std::string();
         }},
        {OP_BOX_OUT, "the speech box rolls up again",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_BOX_IN, 0, 0, 0, nullptr}, {OP_BOX_OUT, 0, 0, 0, nullptr}});
             // Thirteen frames cover both the box unrolling and rolling up, after which the box
             // area must match the frame before it exactly.
             iterate_n(13);
             EXPECT_THAT_ROW(differing(shown(), before, LEFT_BOX) == 0, "box still drawn");
             return std::string();
         }},
        {OP_SAY, "a line types itself out with its voice",
         [this] {
             play_room(plain_room());
             say({{OP_BOX_IN, 0, 0, 0, nullptr}, {OP_SAY, 0, VOICE, 0, nullptr}});
             iterate_n(6);
             // The box is snapshotted once it has unrolled, so the later difference inside
             // `LEFT_TEXT` counts only the typed text.
             BITMAP *box = shown();
             iterate_n(40);
             EXPECT_THAT_ROW(differing(shown(), box, LEFT_TEXT) > 300, "no text drawn");
             // At least three plays of the voice sound are expected over the 40 frames of typing.
             EXPECT_THAT_ROW(heard(VOICE) >= 3, "no voice");
             return std::string();
         }},
        {OP_CONTROLS_ON, "the robot walks again",
         [this] {
             play_room(plain_room());
             // With input mode 1 set before the command, three frames holding right must leave x
             // unchanged; after ten more frames the robot must have moved right.
             play.input_mode = 1;
             say({{OP_CONTROLS_ON, 0, 0, 0, nullptr}});
             int x = world.present_robot->x;
             iterate_n(3, {KEY_RIGHT});
             EXPECT_THAT_ROW(world.present_robot->x == x, "walked before the controls came back");
             iterate_n(10, {KEY_RIGHT});
             EXPECT_THAT_ROW(world.present_robot->x > x, "does not walk");
             return std::string();
         }},
        {OP_PROPELLER_OFF, "the propeller no longer lifts the robot",
         [this] {
             play_room(plain_room());
             say({{OP_PROPELLER_OFF, 0, 0, 0, nullptr}});
             iterate_n(3);
             int y = world.present_robot->y;
             // Up is held for 20 frames after the command has run; the robot's height must stay
             // the same, and the input mode must read 2.
             iterate_n(20, {KEY_UP});
             EXPECT_THAT_ROW(play.input_mode == 2, "propeller control still on");
             EXPECT_THAT_ROW(world.present_robot->y == y, "the robot rose");
             return std::string();
         }},
        {OP_HUD_SHOW, "the clock panel slides in with the pointer at it",
         [this] {
             play_room(plain_room(), 4); // episode 4's pointer points at the clock
             BITMAP *before = shown();
             say({{OP_HUD_SHOW, 0, 0, 0, nullptr}});
             iterate_n(13);
             BITMAP *after = shown();
             EXPECT_THAT_ROW(differing(after, before, CLOCK_PANEL) > 2000, "no clock panel");
             EXPECT_THAT_ROW(differing(after, before, POINTER) > 100, "no pointer");
             // Exactly two pointer clicks at frequency 1500 are expected while the panel slides
             // in.
             EXPECT_THAT_ROW(heard(17, 1500) == 2, "no pointer clicks");
             return std::string();
         }},
        {OP_HUD_HIDE, "the clock panel fades out",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             // The clock is shown, held for 15 frames, then hidden. It is snapshotted after 14
             // frames and compared again 20 frames later.
             say({{OP_HUD_SHOW, 999, 0, 0, nullptr}, {OP_WAIT, 15, 0, 0, nullptr}, {OP_HUD_HIDE, 0, 0, 0, nullptr}});
             iterate_n(14);
             BITMAP *in = shown();
             iterate_n(20);
             EXPECT_THAT_ROW(differing(in, before, CLOCK_PANEL) > 2000, "never shown");
             EXPECT_THAT_ROW(differing(shown(), before, CLOCK_PANEL) == 0, "still shown");
             return std::string();
         }},
        {OP_GAUGE_SHOW, "the jump gauge slides in with its cells",
         [this] {
             play_room(gauge_room());
             BITMAP *before = shown();
             say({{OP_GAUGE_SHOW, 999, 0, 0, nullptr}});
             iterate_n(30);
             EXPECT_THAT_ROW(differing(shown(), before, GAUGE) > 1000, "no gauge");
             EXPECT_THAT_ROW(heard(1, 1000) == 1, "no slide-in sound");
             return std::string();
         }},
        {OP_GAUGE_CUES, "the countdown is announced",
         [this] {
             play_room(plain_room());
             // A countdown whose one-minute call falls a few frames from now.
             play.countdown_end = play.frame_counter + 1524 + 6;
             say({{OP_GAUGE_CUES, 0, 0, 0, nullptr}});
             iterate_n(10);
             EXPECT_THAT_ROW(heard(36, 1000) == 1, "no announcement");
             return std::string();
         }},
        {OP_SIGNAL, "a door on the channel opens",
         [this] {
             play_room(door_room());
             BITMAP *shut = shown();
             say({{OP_SIGNAL, 1, EVENT_SIGNAL_ON, 0, nullptr}});
             iterate_n(30);
             EXPECT_THAT_ROW(differing(shown(), shut, DOOR_SLAB) > 1000, "the door did not open");
             return std::string();
         }},
        {OP_BLACKOUT_ON, "the view goes black",
         [this] {
             play_room(plain_room());
             say({{OP_BLACKOUT_ON, 0, 0, 0, nullptr}});
             iterate_n(2);
             // `lit` of 0 over the whole screen, after two frames, means everything drawn is
             // black, not only the room.
             EXPECT_THAT_ROW(lit(shown(), WHOLE_SCREEN) == 0, "not black");
             EXPECT_THAT_ROW(heard(42, 800) == 1, "no switch sound");
             return std::string();
         }},
        {OP_BLACKOUT_OFF, "the room comes back",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_BLACKOUT_ON, 0, 0, 0, nullptr}, {OP_WAIT, 5, 0, 0, nullptr},
                    {OP_BLACKOUT_OFF, 0, 0, 0, nullptr}});
             iterate_n(8);
             // Only rows 0..399 are compared, above the panel areas that start at y 430, so the
             // returned room must match the frame before the blackout pixel for pixel.
             EXPECT_THAT_ROW(differing(shown(), before, {0, 0, 1024, 400}) == 0, "the room did not come back");
             EXPECT_THAT_ROW(heard(42, 1000) == 1, "no switch sound");
             return std::string();
         }},
        {OP_MUSIC_CUE, "the music cue brings the title card",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_MUSIC_CUE, 0, 0, 0, nullptr}});
             // Two frames start the step, and 160 more let the cue counter pass 150 and bring the
             // title card in.
             iterate_n(2 + 160);
             EXPECT_THAT_ROW(play.music_cue > 150, "no music cue");
             EXPECT_THAT_ROW(heard(19, 800) == 1, "no cue sound at 100");
             EXPECT_THAT_ROW(differing(shown(), before, TITLE_CARD) > 1000, "no title card");
             return std::string();
         }},
        {OP_SHUTTERS_OPEN, "the cabin shutter opens",
         [this] {
             play_room(shutter_room());
             BITMAP *shut = shown();
             say({{OP_SHUTTERS_OPEN, 0, 0, 0, nullptr}});
             iterate_n(40);
             EXPECT_THAT_ROW(differing(shown(), shut, SHUTTER_FIELD) > 1000, "the shutter field is unchanged");
             return std::string();
         }},
        {OP_SOUND, "a sound plays and the blackout ends",
         [this] {
             play_room(plain_room());
             // The blackout is set by hand before the step, so the row can see the sound command
             // end it.
             dialog.blackout = true;
             say({{OP_SOUND, 12, 900, 0, nullptr}});
             iterate_n(2);
             EXPECT_THAT_ROW(heard(12, 900) == 1, "no sound");
             EXPECT_THAT_ROW(lit(shown(), WHOLE_SCREEN) > 0, "still black");
             return std::string();
         }},
        {OP_COUNTDOWN, "the clock shows the countdown",
         [this] {
             play_room(plain_room());
             // The clock is shown first and snapshotted after 16 frames. The second `say` then
             // replaces the running sequence with the countdown, so only the countdown digits
             // should differ.
             say({{OP_HUD_SHOW, 999, 0, 0, nullptr}, {OP_WAIT, 15, 0, 0, nullptr}});
             iterate_n(16);
             BITMAP *clock = shown();
             say({{OP_COUNTDOWN, 3000, 0, 0, nullptr}});
             iterate_n(2);
             EXPECT_THAT_ROW(play.countdown_end > play.frame_counter, "no countdown");
             EXPECT_THAT_ROW(differing(shown(), clock, COUNTDOWN) > 200, "the clock does not show it");
             return std::string();
         }},
        {OP_WAIT_ROBOT, "the dialog waits for the robot to settle",
         [this] {
             play_room(fly_in_room());
             hover();
             // The settle is followed by a wait-for-robot step and then a blackout. The blackout
             // must not come in the first 20 frames, and it must come within two frames once the
             // robot has left its flying-in state.
             say({{OP_FLY_IN_SETTLE, 0, 0, 0, nullptr}, {OP_WAIT_ROBOT, 0, 0, 0, nullptr},
                    {OP_BLACKOUT_ON, 0, 0, 0, nullptr}});
             iterate_n(20);
             EXPECT_THAT_ROW(!dialog.blackout, "went on before the robot settled");
             iterate_while([] { return world.present_robot->state == ROBOT_FLYING_IN; }, {}, 100);
             iterate_n(2);
             EXPECT_THAT_ROW(dialog.blackout, "never went on");
             return std::string();
         }},
        {OP_MUSIC_START, "the episode's music starts",
         [this] {
             play_room(plain_room());
             say({{OP_MUSIC_START, 0, 0, 0, nullptr}});
             iterate_n(2);
             EXPECT_THAT_ROW(music_playing(), "no music");
             return std::string();
         }},
        {OP_MUSIC_STOP, "the music stops",
         [this] {
             play_room(plain_room());
             // The music is started directly, so the stop command has a playing track to stop.
             play_music(play.music_track, play.music_volume, true);
             say({{OP_MUSIC_STOP, 0, 0, 0, nullptr}});
             iterate_n(2);
             EXPECT_THAT_ROW(!music_playing(), "still playing");
             iterate_n(10); // the loop keeps the music fed, not stopped music going

             EXPECT_THAT_ROW(!music_playing(), "still playing");
             return std::string();
         }},
        {OP_FLY_IN_SETTLE, "the robot flying in settles on the floor",
         [this] {
             play_room(fly_in_room());
             hover();
             say({{OP_FLY_IN_SETTLE, 0, 0, 0, nullptr}});
             iterate_n(60);
             EXPECT_THAT_ROW(world.present_robot->state != ROBOT_FLYING_IN, "still hovering");
             return std::string();
         }},
        {OP_HYPER_END, "hyper-time ends at once",
         [this] {
             play_room(chamber_room());
             // Pressing down on the chamber starts hyper-time, which shows as `world.hyper_robot`
             // being the present robot.
             iterate({KEY_DOWN});
             iterate_n(2);
             EXPECT_THAT_ROW(world.hyper_robot == world.present_robot, "no hyper-time to end");
             say({{OP_HYPER_END, 0, 0, 0, nullptr}});
             iterate_n(3);
             EXPECT_THAT_ROW(world.hyper_robot == nullptr, "hyper-time runs on");
             // A positive `hud.burst_r` shows that a burst was started when hyper-time ended.
             EXPECT_THAT_ROW(hud.burst_r > 0, "no burst at its end");
             return std::string();
         }},
        {OP_POLYBOX_SHOW, "a hidden polybox is told to show itself",
         [this] {
             play_room(polybox_room());
             say({{OP_POLYBOX_SHOW, 0, 0, 0, nullptr}});
             iterate_n(5);
             // `at(0)` throws if the room holds no polybox.
             Entity *p = of_kind(KIND_POLYBOX).at(0);
             EXPECT_THAT_ROW(p->anim == ANIM_POLYBOX, "the polybox did not show itself");
             return std::string();
         }},
        {OP_CONTROLS_OFF, "the robot stops answering the keys",
         [this] {
             play_room(plain_room());
             say({{OP_CONTROLS_OFF, 0, 0, 0, nullptr}});
             iterate_n(4);
             int x = world.present_robot->x;
             iterate_n(10, {KEY_RIGHT});
             EXPECT_THAT_ROW(world.present_robot->x == x, "still walks");
             return std::string();
         }},
        {OP_POLYBOX_HIDE, "every polybox is told to hide",
         [this] {
             play_room(polybox_room());
             say({{OP_POLYBOX_HIDE, 0, 0, 0, nullptr}});
             iterate_n(5);
             for (Entity *p : of_kind(KIND_POLYBOX)) {
                 // Every polybox in the room, not only the first, must carry signal 72 after the
                 // command.
                 EXPECT_THAT_ROW(p->signal == 72, "a polybox was not told");
             }
             return std::string();
         }},
        {OP_CLEAR_TEXT, "the typed text disappears from its box",
         [this] {
             play_room(plain_room());
             say({{OP_BOX_IN, 0, 0, 0, nullptr},
                  {OP_WAIT, 10, 0, 0, nullptr},
                  {OP_SAY, 0, VOICE, 0, nullptr},
                  {OP_WAIT, 5, 0, 0, nullptr},
                  {OP_CLEAR_TEXT, 0, 0, 0, nullptr}});
             iterate_n(8);
             BITMAP *box = shown();
             iterate_n(30);
             BITMAP *typed = shown();
             // The text is typed with waits between the steps. Iteration continues until the
             // current step is the clear-text command, then two more frames let it act.
             iterate_while([] { return dialog.current_step->op != OP_CLEAR_TEXT; }, {}, 100);
             iterate_n(2);
             EXPECT_THAT_ROW(differing(typed, box, LEFT_TEXT) > 300, "no text to clear");
             EXPECT_THAT_ROW(differing(shown(), box, LEFT_TEXT) == 0, "text still shown");
             return std::string();
         }},
        {OP_CLEAR_STAGE, "both panels fade away",
         [this] {
             play_room(plain_room());
             BITMAP *before = shown();
             say({{OP_PORTRAIT_IN, 0, 51, 0, nullptr}, {OP_BOX_IN, 0, 0, 0, nullptr},
                    {OP_CLEAR_STAGE, 0, 0, 0, nullptr}});
             iterate_n(11);
             BITMAP *up = shown();
             iterate_n(8);
             EXPECT_THAT_ROW(differing(up, before, LEFT_PORTRAIT) > 2000, "never shown");
             // The whole band from y 430 down, both panels, must match the frame before the
             // portrait.
             EXPECT_THAT_ROW(differing(shown(), before, {0, 430, 1024, 768}) == 0, "panels still shown");
             return std::string();
         }},
    };
}

// Play-state changes the player must see, through the same loop.
std::vector<Row> Wiring::state_rows() {
    return {
        {-1, "typing during hyper-time keeps the pace of the hyper-time clock",
         [this] {
             play_room(chamber_room());
             iterate({KEY_DOWN});
             iterate_n(2);
             EXPECT_THAT_ROW(world.hyper_robot == world.present_robot, "no hyper-time");
             // The frame counter is kept so the row can show that the world stands still while the
             // text keeps typing.
             int frame = play.frame_counter;
             say({{OP_SAY, 0, VOICE, 0, nullptr}});
             iterate_n(2);
             int before = dialog.panels[0].shown;
             iterate_n(20);
             int typed = dialog.panels[0].shown - before;
             EXPECT_THAT_ROW(play.frame_counter == frame, "the world did not stand still");
             // Twenty iterations with 9 to 11 characters typed means one character for every two
             // iterations.
             EXPECT_THAT_ROW(typed >= 9 && typed <= 11, "not one character every second hyper tick");
             return std::string();
         }},
        {-1, "a countdown that runs out: the gamma wave, the death strip",
         [this] {
             play_room(plain_room());
             BITMAP *alive = shown();
             // A 30-frame countdown; up to 1500 iterations are run waiting for death, which must
             // come with the gamma cause.
             say({{OP_COUNTDOWN, 30, 0, 0, nullptr}});
             iterate_while([] { return !play.dead; }, {}, 1500);
             EXPECT_THAT_ROW(play.dead && play.death_cause == DEATH_GAMMA, "the wave did not kill");
             iterate_n(30); // the strip rises into place
             // More than 20000 of the strip's 61440 pixels must have changed.
             EXPECT_THAT_ROW(differing(shown(), alive, DEATH_STRIP) > 20000, "no death strip");
             return std::string();
         }},
        {-1, "a Ticks run draws its Ticks, spinning",
         [this] {
             play_room(plain_room());
             BITMAP *plain = shown();
             // The same room is played twice, once without Ticks and once with them, so the frame
             // without Ticks serves as the reference.
             play_room(plain_room(), 3, true);
             BITMAP *ticks = shown();
             EXPECT_THAT_ROW(!play.ticks.empty(), "no Ticks placed");
             EXPECT_THAT_ROW(differing(ticks, plain, ROOM_BELOW_THE_HUD) > 500, "no Ticks drawn");
             iterate_n(3);
             // More than 100 pixels changing over three frames shows the Ticks are being redrawn
             // in motion.
             EXPECT_THAT_ROW(differing(shown(), ticks, ROOM_BELOW_THE_HUD) > 100, "the Ticks stand still");
             return std::string();
         }},
    };
}

TEST_F(Wiring, PlayStateChangesReachThePlayer) {
    for (const Row &row : state_rows()) {
        // `SCOPED_TRACE` attaches the row's description to any failure reported inside `run`.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.run(), "");
    }
}

// Room 2's dark hallway, from its own script and dialogs: the proof tape's
// way into the hallway, where the grid fault talk is left to play. Its
// blackout darkens the whole screen and lifts again.
TEST_F(Wiring, RoomTwosHallwayGoesDarkAndComesBack) {
    RunOptions opt;
    opt.episode = 2;
    opt.data_dir = SKELVANE_BUILD_DIR;
    std::string error;
    // The tape is parsed into `opt.tape`; a parse failure stops the test and prints the parser's
    // error.
    ASSERT_TRUE(parse_tape("50 -\n2 ENTER\n70 RIGHT\n2 RIGHT+ENTER\n110 RIGHT\n12 UP\n6 RIGHT+UP\n"
                           "40 RIGHT\n900 -\n",
                           &opt.tape, &error))
        << error;
    HeadlessRun run;
    start_headless_run(opt, &run);
    loop.draw = true;
    long dark_at = -1, light_again_at = -1;
    // The run stops at the tape's end, when the run is over, or at the first tick the blackout
    // lifts.
    while (run.tick < tape_length(opt.tape) && !headless_run_over(opt, run) && light_again_at < 0) {
        step_headless_run(opt, &run);
        if (dark_at < 0 && dialog.blackout) {
            dark_at = run.tick;
            // The world goes; the talk over it stays.
            EXPECT_EQ(lit(display.back_buffer, ABOVE_THE_PANELS), 0) << "tick " << run.tick;
            EXPECT_GT(lit(display.back_buffer, WHOLE_SCREEN), 0) << "tick " << run.tick;
        } else if (dark_at >= 0 && !dialog.blackout) {
            light_again_at = run.tick;
            // On the first tick after the blackout lifts, more than 100000 pixels must be lit
            // again.
            EXPECT_GT(lit(display.back_buffer, WHOLE_SCREEN), 100000) << "tick " << run.tick;
        }
    }
    EXPECT_GT(dark_at, 0);
    EXPECT_GT(light_again_at, dark_at);
}

TEST_F(Wiring, EveryDialogCommandReachesThePlayer) {
    for (const Row &row : command_rows()) {
        SCOPED_TRACE(testing::Message() << "op " << row.op << ": " << row.what);
        std::string wrong = row.run();
        EXPECT_EQ(wrong, "");
        // All rows share one fixture instance, so music is stopped after each row rather than only
        // at `TearDown`.
        stop_music();
    }
}

// Building `command_rows` only creates the lambdas, so nothing plays here. The multiset catches an
// op named twice, and the size check catches a row whose op is not in `ALL`; state rows are not
// counted.
TEST_F(Wiring, TheTableNamesEveryCommandOnce) {
    const int ALL[] = {OP_PORTRAIT_IN,  OP_PORTRAIT_OUT, OP_WAIT,           OP_BOX_IN,       OP_BOX_OUT,
                       OP_SAY,          OP_CONTROLS_ON,  OP_PROPELLER_OFF,  OP_HUD_SHOW,     OP_HUD_HIDE,
                       OP_GAUGE_SHOW,   OP_GAUGE_CUES,   OP_SIGNAL,         OP_BLACKOUT_ON,  OP_BLACKOUT_OFF,
                       OP_MUSIC_CUE,    OP_SHUTTERS_OPEN, OP_SOUND,         OP_COUNTDOWN,    OP_WAIT_ROBOT,
                       OP_MUSIC_START,  OP_MUSIC_STOP,   OP_FLY_IN_SETTLE,  OP_HYPER_END,    OP_POLYBOX_SHOW,
                       OP_CONTROLS_OFF, OP_POLYBOX_HIDE, OP_CLEAR_TEXT,     OP_CLEAR_STAGE};
    std::multiset<int> named;
    for (const Row &row : command_rows()) {
        named.insert(row.op);
    }
    for (int op : ALL) {
        EXPECT_EQ(named.count(op), 1u) << "op " << op;
    }
    EXPECT_EQ(named.size(), sizeof ALL / sizeof ALL[0]);
}

// The parts not built yet: the game wires what exists and leaves their seams
// unset, so that each default shows and a part that lands is seen to land.
TEST_F(Wiring, PartsNotBuiltYetAreUnsetAndShowTheirDefaults) {
    // After `wire_game`, the seams for the HUD, the gauge and the burst must be set, and those for
    // records, memory best, replays and the ending must be null.
    wire_game();
    EXPECT_NE(sim_seams.hud_show, nullptr);
    EXPECT_NE(sim_seams.hud_hide, nullptr);
    EXPECT_NE(sim_seams.gauge_show, nullptr);
    EXPECT_NE(sim_seams.burst_at, nullptr);
    EXPECT_NE(sim_seams.burst_start, nullptr);

    EXPECT_EQ(sim_seams.records_has_time, nullptr);
    EXPECT_EQ(sim_seams.records_has_milp, nullptr);
    EXPECT_EQ(sim_seams.memory_best, nullptr);
    EXPECT_EQ(sim_seams.memory_best_store, nullptr);
    EXPECT_EQ(view_seams.records_best, nullptr);
    EXPECT_EQ(play_seams.records_update, nullptr);
    EXPECT_EQ(play_seams.replay_load, nullptr);
    EXPECT_EQ(play_seams.replay_save, nullptr);
    EXPECT_EQ(play_seams.ending, nullptr);

    // No records: no episode finished, no Milp rescued, no memory-game
    // best and none kept, no best to beat, no new record; no replay files:
    // none loads, a save says so.
    EXPECT_FALSE(episode_has_record(1));
    EXPECT_FALSE(milp_rescued_in(12));
    EXPECT_EQ(read_memory_best(), 0);
    EXPECT_FALSE(offer_memory_score(5));
    BestRecord best;
    EXPECT_FALSE(read_best_record(1, false, &best));
    play.new_record = true;
    update_records();
    EXPECT_FALSE(play.new_record);
    EXPECT_FALSE(load_replay_file("replays/Ep1_Replay1.dat"));
    save_replay();
    EXPECT_STREQ(play.replay_message, NO_REPLAY_SAVED);
}
