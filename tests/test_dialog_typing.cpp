// Typing: characters revealed per frame for each dialog speed setting and
// speaker mark, SPACE and skipping, and the voice blips of each speaker.
#include "dialog_fixture.h"

#include <cstring>
#include <string>

namespace {

// All three lines carry the same 52 letters. FAST and ROBOT only add a leading mark, so any
// difference in pace comes from the mark alone.
const char *const PLAIN = "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
const char *const FAST = "%Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
const char *const ROBOT = "~Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
const char *const SPACES = "                                                    ";

} // namespace

class DialogTyping : public DialogTest {
protected:
    // Starts typing line 0 of the test's lines with voice 21; the next
    // call of step_dialog types its first frame.
    void start_typing(const char *text, int sequence = 50) {
        use_lines({text});
        run_steps({{OP_CLEAR_TEXT, 0, 0, 0, nullptr}, {OP_SAY, 0, 21, 0, nullptr}}, sequence);
        step_dialog();
        ASSERT_EQ(dialog.current_step->op, OP_SAY);
        ASSERT_EQ(dialog.panels[0].shown, 1);
    }

    // Types for `frames` frames counted from frame 0 and says how many
    // characters were revealed on the way.
    int typed_in(int frames) {
        // Setting frame_counter to f makes every case's even/odd rhythm start at frame 0, whatever
        // ran before. The count leaves out the character start_typing already showed.
        int start = dialog.panels[0].shown;
        for (int f = 0; f < frames; f++) {
            play.frame_counter = f;
            step_dialog();
        }
        return dialog.panels[0].shown - start;
    }
};

TEST_F(DialogTyping, CharactersPerTenFrames) {
    struct Case {
        int setting;
        const char *line;
        int sequence;
        int revealed;
    } cases[] = {
        {0, PLAIN, 50, 5},   // one every second frame
        {1, PLAIN, 50, 10},  // two
        {2, PLAIN, 50, 15},  // three every two frames
        {0, FAST, 50, 10},   // "%": every frame even at normal speed
        {1, FAST, 50, 15},
        {2, FAST, 50, 20},
        {0, ROBOT, 50, 5},
        {2, ROBOT, 50, 15},
        {2, PLAIN, 84, 5},   // the ending's words keep their pace
        {2, FAST, 84, 10},
        {2, SPACES, 50, 5},  // no bonus on spaces
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " line " << c.line << " sequence "
                                        << c.sequence);
        // The speed is set before start_typing, so the whole line is typed at that setting.
        settings.dialog_speed = c.setting;
        start_typing(c.line, c.sequence);
        EXPECT_EQ(typed_in(10), c.revealed);
    }
}

// With a hyper robot present, the even/odd test reads play.hyper_clock instead of frame_counter.
// The clock is kept odd, so nothing is revealed even though frame 0 alone would reveal a
// character.
TEST_F(DialogTyping, EvenFramesFollowTheHyperTimeTickWhileHyperTimeRuns) {
    Entity robot;
    world.hyper_robot = &robot;
    start_typing(PLAIN);
    int before = dialog.panels[0].shown;
    for (int f = 0; f < 10; f++) {
        play.frame_counter = 0;            // even, but frozen
        play.hyper_clock = 2 * f + 1; // odd every time
        step_dialog();
    }
    EXPECT_EQ(dialog.panels[0].shown, before);
    // robot is a local, so world must stop pointing at it before the test ends.
    world.hyper_robot = nullptr;
}

TEST_F(DialogTyping, LineEndsTheStepWhenItIsComplete) {
    start_typing("Hello there");
    int frames = 0;
    // The 100-frame cap ends the loop even if the step never finishes.
    while (dialog_running() && frames < 100) {
        play.frame_counter = frames++;
        step_dialog();
    }
    EXPECT_FALSE(dialog_running());
    EXPECT_EQ(dialog.panels[0].shown, (int)strlen("Hello there"));
    EXPECT_EQ(frames, 19); // the ten characters after the first come on frames 0, 2, ..., 18
}

// Frame 1 is odd, and a plain line at normal speed reveals nothing on odd frames, so a full line
// on that frame can only come from SPACE or skip.
TEST_F(DialogTyping, SpaceAndSkipRevealTheWholeLineAtOnce) {
    for (int mode = 0; mode < 2; mode++) {
        SCOPED_TRACE(mode == 0 ? "SPACE" : "skip");
        // The dialog is reset between the two modes. Each mode sets both the SPACE key and
        // dialog_skip, so neither carries over.
        reset_dialog_attempt();
        platform_set_key(KEY_SPACE, mode == 0);
        dialog.dialog_skip = mode == 1;
        start_typing(PLAIN);
        play.frame_counter = 1;
        step_dialog();
        EXPECT_FALSE(dialog_running());
        EXPECT_EQ(dialog.panels[0].shown, (int)strlen(PLAIN));
    }
}

// Each line is long enough to give at least ten blips in 200 frames. A one-value range means every
// blip has the same frequency; a wider range requires at least one blip to differ from the first.
TEST_F(DialogTyping, VoiceBlipsSoundLikeTheirSpeaker) {
    struct Case {
        const char *line;
        int volume;
        int low, high; // frequency range
    } cases[] = {
        {"Plain words for the companion to say again and again and again and again.", 255, 900, 1099},
        {"%Terminal output scrolling past far too quickly for anyone to read it.....", 76, 500, 500},
        {"{THE LIFT INTELLIGENCE SPEAKS SLOWLY AND LOUDLY AND AT LENGTH TO ALL YOU", 255, 600, 799},
        {"}whispered words from somewhere else in time, quiet and close and cold...", 76, 500, 500},
        {"$Station announcements come through the speakers at half the volume here", 127, 600, 799},
        {"^Security chief on the channel with orders for everyone within earshot..", 255, 900, 1099},
        {"~The robot chatters along happily, asking one question after the other.", 255, 900, 1099},
        {"#Engineer logs recorded long ago and played back over the station net...", 255, 900, 1099},
        {"@Doctor's notes recorded in her lab between two experiments with time...", 255, 900, 1099},
        {"_The shipwright hums while she works on the hull of the waiting ship....", 255, 900, 1099},
        {":polyboxes chirp and click and hop around whenever nobody is looking...", 255, 600, 799},
        {"|the gardener speaks softly to the plants growing along the walls here..", 255, 600, 799},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        reset_dialog_attempt();
        platform.sound_log.clear();
        start_typing(c.line);
        typed_in(200);
        // Only the sound calls heard(21) returns are checked.
        std::vector<SoundCall> blips = heard(21);
        ASSERT_GE(blips.size(), 10u);
        bool varied = false;
        for (const SoundCall &b : blips) {
            EXPECT_EQ(b.volume, c.volume);
            EXPECT_GE(b.freq, c.low);
            EXPECT_LE(b.freq, c.high);
            varied |= b.freq != blips[0].freq;
        }
        EXPECT_EQ(varied, c.low != c.high);
    }
}

TEST_F(DialogTyping, BlipPausesAreShorterForTheRobot) {
    struct Case {
        const char *line;
        int shortest, longest;
    } cases[] = {{PLAIN, 3, 7}, {ROBOT, 3, 5}};
    // x is neither a space nor a full stop, which give no blip, so the gaps come from the pauses
    // alone. The robot line has 199 x's after its mark, so both lines are 200 characters.
    std::string long_plain(200, 'x');
    std::string long_robot = "~" + std::string(199, 'x');
    const char *texts[] = {long_plain.c_str(), long_robot.c_str()};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(cases[i].line);
        reset_dialog_attempt();
        platform.sound_log.clear();
        start_typing(texts[i]);
        // last starts at -1 so no gap is measured before the first blip. shortest and longest
        // start past any possible gap, so the first measured gap sets both.
        int last = -1, shortest = 1000, longest = 0;
        for (int f = 0; f < 300 && dialog_running(); f++) {
            size_t before = platform.sound_log.size();
            play.frame_counter = f;
            step_dialog();
            if (platform.sound_log.size() > before) {
                if (last >= 0) {
                    shortest = std::min(shortest, f - last);
                    longest = std::max(longest, f - last);
                }
                last = f;
            }
        }
        EXPECT_EQ(shortest, cases[i].shortest);
        EXPECT_EQ(longest, cases[i].longest);
    }
}

// The line has only spaces and full stops, so no character typed in 60 frames may blip.
TEST_F(DialogTyping, NoBlipOnSpacesAndFullStops) {
    start_typing(" . . . . . . . . . . . . . . . . . . . . ");
    typed_in(60);
    EXPECT_TRUE(heard(21).empty());
}
