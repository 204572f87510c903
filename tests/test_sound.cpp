// Sound effects: loudness and pan from the distance to the watched robot,
// the on-screen minimum, the mutes, fixed-volume clicks and stopping.
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "world/effects.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <gtest/gtest.h>

namespace {

// Headless, samples are only ever compared by address.
SAMPLE fake_samples[SOUND_COUNT];

// Every source and listener here shares this 40x65 box, so the screen edges in the edge test
// depend on these two sizes.
Entity at(int x, int y) {
    Entity e;
    e.x = x;
    e.y = y;
    e.width = 40;
    e.height = 65;
    return e;
}

} // namespace

class Sound : public ::testing::Test {
protected:
    // The listener sits at (500, 400), and SetUp makes it world.present_robot; cases place their
    // source relative to it.
    Entity robot = at(500, 400);

    // The headless platform records each sound call in platform.sound_log instead of playing it.
    // Each sample slot gets its own fake, so a logged call can be traced back to its sample number
    // by address alone.
    void SetUp() override {
        platform_reset(PLATFORM_HEADLESS);
        reset_play_state();
        world = World();
        settings = Settings();
        for (int i = 0; i < SOUND_COUNT; i++) {
            res.sounds[i] = &fake_samples[i];
        }
        world.present_robot = &robot;
    }
    // Every sample pointer is cleared, so no later test finds res pointing into this file's fake
    // array.
    void TearDown() override {
        for (SAMPLE *&s : res.sounds) {
            s = nullptr;
        }
        world = World();
        settings = Settings();
    }

    // The volume and pan the effect was started with; volume -1 when it
    // was not started at all.
    struct Heard {
        int volume;
        int pan;
    };
    // A negative voice must have logged nothing. Any other voice must have logged exactly one
    // SOUND_PLAY, whose volume and pan are returned.
    static Heard heard(int voice) {
        if (voice < 0) {
            EXPECT_TRUE(platform.sound_log.empty());
            return {-1, -1};
        }
        EXPECT_EQ(platform.sound_log.size(), 1u);
        const SoundCall &c = platform.sound_log.back();
        EXPECT_EQ(c.op, SOUND_PLAY);
        return {c.volume, c.pan};
    }
};

struct PlaceCase {
    const char *what;
    int dx, dy;             // source position relative to the listener
    int camera_x, camera_y; // screen top-left in world pixels
    // Multiplies the loudness before the on-screen minimum is applied.
    float factor;
    bool vertical_only;
    int effects_setting;
    int volume; // -1: not played
    int pan;
};

// The expected figures fit a loudness of 255 less half the distance, times the factor, truncated,
// then times effects_volume/10. So 100 px gives 205 and 300 px gives 105, while 849 px falls below
// zero and only the on-screen minimum of 20 makes it heard. Pan is 128 plus half of dx, truncated
// toward zero and held to 0..255: dx -101 gives 78 and dx 600 gives 255.
TEST_F(Sound, VolumeAndPanFollowTheDistanceToTheListener) {
    const PlaceCase cases[] = {
        {"on the listener", 0, 0, 0, 0, 1.0f, false, 10, 255, 128},
        {"849 px off screen is silent", 600, 600, 0, 0, 1.0f, false, 10, -1, -1},
        {"849 px on screen plays at 20", 600, 600, 600, 500, 1.0f, false, 10, 20, 255},
        {"left of the listener", -300, 0, 0, 0, 1.0f, false, 10, 105, 0},
        {"pan is half dx", 100, 0, 0, 0, 1.0f, false, 10, 205, 178},
        {"pan rounds toward zero", -101, 0, 0, 0, 1.0f, false, 10, 204, 78},
        {"factor scales, truncated", 0, 0, 0, 0, 0.5f, false, 10, 127, 128},
        {"quiet but on screen is lifted to 20", 0, 0, 0, 0, 0.05f, false, 10, 20, 128},
        {"a little above 20 stays", 0, 0, 0, 0, 0.1f, false, 10, 25, 128},
        {"quiet off screen stays quiet", 0, 0, 5000, 0, 0.05f, false, 10, 12, 128},
        {"factor 0 on screen is 20", 0, 0, 0, 0, 0.0f, false, 10, 20, 128},
        {"factor 0 off screen is silent", 0, 0, 5000, 0, 0.0f, false, 10, -1, -1},
        {"vertical only ignores dx", 1000, 100, 0, 0, 1.0f, true, 10, 155, 255},
        {"vertical only, far below", 0, 300, 5000, 0, 1.0f, true, 10, -1, -1},
        {"setting 5 halves", 0, 0, 0, 0, 1.0f, false, 5, 127, 128},
        {"setting 0 mutes", 0, 0, 0, 0, 1.0f, false, 0, -1, -1},
        {"setting 0 mutes the on-screen minimum too", 600, 600, 600, 500, 1.0f, false, 0, -1, -1},
        {"setting 1 of the minimum 20 is 2", 0, 0, 0, 0, 0.05f, false, 1, 2, 128},
        {"setting 1 of a whisper is nothing", 0, 0, 5000, 0, 0.02f, false, 1, -1, -1},
    };
    for (const PlaceCase &c : cases) {
        platform.sound_log.clear();
        // Worked through: factor 0.05 gives 12.75, truncated to 12 off screen and lifted to 20 on
        // it. Setting 1 then makes that 2. A 0.02 whisper gives 5, and setting 1 makes it 0, so
        // nothing starts.
        settings.effects_volume = c.effects_setting;
        // Camera (600, 500) makes the screen cover 600..1623 by 500..1267, which holds the source
        // at (1100, 1000). Camera x 5000 puts every source here off screen.
        play.camera_x = c.camera_x;
        play.camera_y = c.camera_y;
        Entity source = at(robot.x + c.dx, robot.y + c.dy);
        // In the vertical-only case, dy 100 alone sets the loudness (155), yet pan still comes
        // from dx 1000 and is held at 255.
        int voice = play_effect(&source, 11, 1000, c.factor, false, c.vertical_only);
        Heard h = heard(voice);
        EXPECT_EQ(h.volume, c.volume) << c.what;
        EXPECT_EQ(h.pan, c.pan) << c.what;
    }
}

TEST_F(Sound, OnScreenMeansTheSourceBoxOverlapsTheScreen) {
    struct Edge {
        int x, y;
        bool seen;
    };
    // Box 40x65, screen 1024x768 at the origin; boxes that only touch the
    // screen's edge are not on it.
    const Edge edges[] = {
        {1023, 0, true}, {1024, 0, false}, {-39, 0, true}, {-40, 0, false},
        {0, 767, true},  {0, 768, false},  {0, -64, true}, {0, -65, false},
    };
    // With the robot this far away, distance gives no loudness, so a voice starts exactly when the
    // box overlaps the screen. At x -39 the box spans -39..0 and covers column 0; at x -40 it ends
    // at -1.
    robot = at(10000, 10000); // far away: only the minimum can make it heard
    for (const Edge &e : edges) {
        platform.sound_log.clear();
        Entity source = at(e.x, e.y);
        int voice = play_effect(&source, 5, 1000, 1.0f, false, false);
        EXPECT_EQ(voice >= 0, e.seen) << e.x << "," << e.y;
    }
}

TEST_F(Sound, PlaysTheRightSampleAtItsFrequency) {
    Entity source = at(500, 400);
    ASSERT_GE(play_effect(&source, 33, 1250, 1.0f, false, false), 0);
    EXPECT_EQ(platform.sound_log[0].sample, &fake_samples[33]);
    EXPECT_EQ(platform.sound_log[0].freq, 1250);
    // Sample numbers 72 and -1 start no voice.
    EXPECT_EQ(play_effect(&source, 72, 1000, 1.0f, false, false), -1);
    EXPECT_EQ(play_effect(&source, -1, 1000, 1.0f, false, false), -1);
}

struct ListenerCase {
    const char *what;
    bool present, selected, replay_view, with_source, audible_without_listener;
    int volume; // -1: not played
    int pan;
};

// The listener is the present robot, or the selected one in replay view. The present robot at 500
// with the source at 600 gives dx 100, so 205 and 178. The selected robot stands where the source
// is, so 255 and 128. Without a listener, a source is heard only when flagged audible, and then at
// full, centred volume, as a call with no source is.
TEST_F(Sound, TheListenerIsThePresentRobotOrTheWatchedOne) {
    Entity selected = at(600, 400);
    const ListenerCase cases[] = {
        {"present robot listens", true, true, false, true, false, 205, 178},
        {"watching: the selected robot listens", true, true, true, true, false, 255, 128},
        {"no listener, source: silent", false, false, false, true, false, -1, -1},
        {"watching, nobody selected: silent", true, false, true, true, false, -1, -1},
        {"no listener but audible anyway", false, false, false, true, true, 255, 128},
        {"no source, no listener", false, false, false, false, false, 255, 128},
    };
    for (const ListenerCase &c : cases) {
        platform.sound_log.clear();
        world.present_robot = c.present ? &robot : nullptr;
        world.selected_robot = c.selected ? &selected : nullptr;
        world.replay_view = c.replay_view;
        Entity source = at(600, 400);
        int voice = play_effect(c.with_source ? &source : nullptr, 0, 1000, 1.0f, c.audible_without_listener, false);
        Heard h = heard(voice);
        EXPECT_EQ(h.volume, c.volume) << c.what;
        EXPECT_EQ(h.pan, c.pan) << c.what;
    }
}

struct MuteCase {
    bool sounds_enabled;
    bool replay_view;
    int end_counter;
    bool heard;
};

// In replay view, end_counter 51 through 69 mutes, while 50 and 70 do not; outside replay view, 60
// does not. play_direct obeys the same mutes, and effects_muted reports them.
TEST_F(Sound, SilentReplaysAndTheWatchedParadoxCountMuteEverything) {
    const MuteCase cases[] = {
        {true, false, 0, true},  {false, false, 0, false}, {true, true, 50, true},   {true, true, 51, false},
        {true, true, 60, false}, {true, true, 69, false},  {true, true, 70, true},   {true, false, 60, true},
    };
    Entity source = at(500, 400);
    for (const MuteCase &c : cases) {
        play.sounds_enabled = c.sounds_enabled;
        world.replay_view = c.replay_view;
        world.selected_robot = &robot;
        play.end_counter = c.end_counter;
        platform.sound_log.clear();
        EXPECT_EQ(play_effect(&source, 1, 1000, 1.0f, true, false) >= 0, c.heard) << c.end_counter;
        EXPECT_EQ(play_direct(35, DIRECT_K_PLAY, 700) >= 0, c.heard) << c.end_counter;
        EXPECT_EQ(effects_muted(), !c.heard);
    }
}

// A click's volume is its k times setting/10, truncated: at setting 3, 153 gives 45 and 255 gives
// 76. Pan is always 128.
TEST_F(Sound, DirectClicksUseTheirFixedK) {
    struct Click {
        int setting, k, volume;
    };
    const Click clicks[] = {
        {10, DIRECT_K_PLAY, 255}, {10, DIRECT_K_MENU, 153}, {3, DIRECT_K_PLAY, 76}, {3, DIRECT_K_MENU, 45},
        {0, DIRECT_K_PLAY, -1},
    };
    for (const Click &c : clicks) {
        platform.sound_log.clear();
        settings.effects_volume = c.setting;
        int voice = play_direct(2, c.k, 1300);
        Heard h = heard(voice);
        EXPECT_EQ(h.volume, c.volume) << c.setting << " " << c.k;
        if (voice >= 0) {
            EXPECT_EQ(h.pan, 128);
            EXPECT_EQ(platform.sound_log[0].freq, 1300);
        }
    }
}

TEST_F(Sound, StopEffectsStopsAllButTheOneKept) {
    // A kept number of SOUND_COUNT matches no sample, so every sample gets a stop. Passing 7
    // spares only that one.
    stop_effects(SOUND_COUNT);
    EXPECT_EQ(platform.sound_log.size(), (size_t)SOUND_COUNT);
    for (const SoundCall &c : platform.sound_log) {
        EXPECT_EQ(c.op, SOUND_STOP);
    }
    platform.sound_log.clear();
    stop_effects(7);
    EXPECT_EQ(platform.sound_log.size(), (size_t)SOUND_COUNT - 1);
    for (const SoundCall &c : platform.sound_log) {
        EXPECT_NE(c.sample, &fake_samples[7]);
    }
}

// With no sound device, even stop_effects logs nothing.
TEST_F(Sound, WithoutASoundCardNoEffectStarts) {
    platform.no_sound_device = true;
    Entity source = at(500, 400);
    EXPECT_EQ(play_effect(&source, 11, 1000, 1.0f, false, false), -1);
    EXPECT_EQ(play_effect(nullptr, 11, 1000, 1.0f, true, false), -1);
    EXPECT_EQ(play_direct(35, DIRECT_K_PLAY, 700), -1);
    stop_effects(SOUND_COUNT);
    EXPECT_TRUE(platform.sound_log.empty());
}
