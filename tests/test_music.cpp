// Music tracks: which are resident, how streamed tracks come and go, the
// fatal texts, volumes that follow the setting, recovery after a display
// switch, and a machine without a sound card.
#include "frame/display.h"
#include "frame/screen_loop.h"
#include "frame/mp3_stream.h"
#include "frame/music.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "world/play_state.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

// Carries the text a fatal error was raised with, so a test can catch it as an exception instead
// of the process ending.
struct FatalExit {
    std::string text;
};

// Installed as platform.fatal_hook in SetUp; because it throws, the failing music call unwinds at
// the fatal point and never runs past it.
[[noreturn]] void throw_fatal(const char *text) {
    throw FatalExit{text};
}

// The text the call ended the game with, or "" when it returned.
std::string fatal_text(const std::function<void()> &call) {
    // Only FatalExit is caught; any other exception passes through and fails the test.
    try {
        call();
    } catch (const FatalExit &e) {
        return e.text;
    }
    return "";
}

// The broken archive has the same file name in a subdirectory, so pointing res.archive at it is
// all the "player cannot be made" case needs.
const std::string MUSIC_ARCHIVE = std::string(MUSIC_TEST_DIR) + "/skelvane.dat";
const std::string BROKEN_ARCHIVE = std::string(MUSIC_TEST_DIR) + "/broken/skelvane.dat";

} // namespace

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless library is set up only once, when no system driver exists yet; later tests
        // reuse it.
        if (!system_driver) {
            init_headless_library();
        }
        platform_reset(PLATFORM_HEADLESS);
        // The hook is set before the unloading and resets below, so a fatal raised during the
        // reset also throws.
        platform.fatal_hook = throw_fatal;
        unload_all_music();
        reset_play_state();
        settings = Settings();
        // res.archive keeps a pointer into MUSIC_ARCHIVE's buffer, which stays valid because the
        // string lives for the whole run.
        res.archive = MUSIC_ARCHIVE.c_str();
    }
    void TearDown() override {
        unload_all_music();
        // The default archive and settings are put back so tests in other suites do not run
        // against the test archive.
        res.archive = RESOURCE_ARCHIVE;
        settings = Settings();
    }

    // Loads the same three tracks that the first test shows load_music makes resident, without the
    // rest of load_music.
    static void load_residents() {
        for (int track : {1, 3, 6}) {
            load_resident_music(track);
        }
    }
    // back() on an empty log is undefined, so this is only called after something has been
    // streamed.
    static const StreamCall &last_stream_call() { return platform.stream_log.back(); }
};

TEST_F(Music, StartUpLoadsTheThreeResidentTracksWithTheirPlayers) {
    load_music();
    // Valid tracks are 0..8 (tracks -1 and 9 are fatal below). Only 1, 3 and 6 get both an object
    // and a player at start-up, and no streamed track is chosen yet.
    for (int track = 0; track < 9; track++) {
        bool resident = track == 1 || track == 3 || track == 6;
        EXPECT_EQ(music.tracks[track].player != nullptr, resident) << track;
        EXPECT_EQ(music.tracks[track].object != nullptr, resident) << track;
    }
    EXPECT_EQ(music.streamed_track, NO_STREAMED_TRACK);
    EXPECT_EQ(music.music_player, nullptr);
}

TEST_F(Music, StartingAnotherStreamedTrackFreesTheOneBefore) {
    load_residents();
    play_music(2, 110, true);
    EXPECT_EQ(music.streamed_track, 2);
    Mp3Stream *two = music.tracks[2].player;
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(music.music_player, two);

    // Starting track 4 frees track 2's object, player and data, so at most one streamed track is
    // held at a time.
    play_music(4, 80, true);
    EXPECT_EQ(music.streamed_track, 4);
    EXPECT_EQ(music.tracks[2].object, nullptr);
    EXPECT_EQ(music.tracks[2].player, nullptr);
    EXPECT_EQ(music.tracks[2].data, nullptr);
    ASSERT_NE(music.tracks[4].player, nullptr);
    EXPECT_EQ(music.music_player, music.tracks[4].player);
    EXPECT_TRUE(music_playing());
}

TEST_F(Music, ResidentTracksNeverUnloadTheStreamedOne) {
    load_residents();
    preload_music(4);
    DATAFILE *four = music.tracks[4].object;
    // Playing resident track 3 switches music_player but leaves the preloaded streamed track 4 in
    // place.
    play_music(3, 255, false);
    EXPECT_EQ(music.streamed_track, 4);
    EXPECT_EQ(music.tracks[4].object, four);
    EXPECT_EQ(music.music_player, music.tracks[3].player);
    // Preloading what is already there keeps it as it is.
    preload_music(4);
    // Preloading a resident track also changes nothing.
    preload_music(6);
    EXPECT_EQ(music.tracks[4].object, four);
    EXPECT_EQ(music.music_player, music.tracks[3].player);
    EXPECT_TRUE(music_playing());
}

TEST_F(Music, PreloadingAnotherTrackStopsTheStreamedMusicItFrees) {
    load_residents();
    play_music(2, 110, true);
    // Track 2 was the playing streamed track. Preloading 4 frees it, so the platform must get a
    // STREAM_STOP before its player goes away.
    preload_music(4);
    EXPECT_EQ(music.music_player, nullptr);
    EXPECT_FALSE(music_playing());
    EXPECT_EQ(last_stream_call().op, STREAM_STOP);
}

TEST_F(Music, PreloadingKeepsTheResidentMusicPlaying) {
    load_residents();
    preload_music(2);
    play_music(6, 150, true);
    // Unlike the case above, music from resident track 6 goes on playing.
    preload_music(4);
    EXPECT_EQ(music.music_player, music.tracks[6].player);
    EXPECT_TRUE(music_playing());
    stop_music();
    EXPECT_FALSE(music_playing());
}

TEST_F(Music, MissingStreamedTrackFailsOnlyWhenFirstNeeded) {
    // load_music succeeds although track 5 cannot be read; the error comes only at its first
    // preload or play.
    EXPECT_EQ(fatal_text([] { load_music(); }), "");
    EXPECT_EQ(fatal_text([] { preload_music(5); }), "Fatal error - 552 Corrupt data file");
    EXPECT_EQ(fatal_text([] { play_music(5, 80, true); }), "Fatal error - 552 Corrupt data file");
}

struct MusicFatalCase {
    const char *what;
    std::function<void()> setup_and_call;
    const char *text;
};

TEST_F(Music, EveryFailureEndsWithItsOwnText) {
    // The texts are compared exactly, so each failure point is identified by its own number and
    // wording.
    const MusicFatalCase cases[] = {
        {"preload below 0", [] { preload_music(-1); }, "Fatal error 3735"},
        {"preload above 8", [] { preload_music(9); }, "Fatal error 3735"},
        {"play above 8", [] { play_music(9, 100, true); }, "Fatal error 3735"},
        {"resident without player",
         [] {
             // The object stays loaded while its player is gone, so play_music reaches the check
             // for a resident track with no player.
             mp3_destroy(music.tracks[6].player);
             music.tracks[6].player = nullptr;
             play_music(6, 150, true);
         },
         "Fatal error 79743"},
        {"streamed without player",
         [] {
             // The same for streamed track 2, which is preloaded first so that it has a player to
             // remove.
             preload_music(2);
             mp3_destroy(music.tracks[2].player);
             music.tracks[2].player = nullptr;
             play_music(2, 110, true);
         },
         "Fatal error 89743"},
        {"player cannot be made",
         [] {
             // With the broken archive, preloading reads the track but cannot create its player.
             res.archive = BROKEN_ARCHIVE.c_str();
             preload_music(2);
         },
         "Fatal error 99743"},
        {"stream refused",
         [] {
             // The platform refuses to start any stream, so the very first play fails.
             platform.refuse_streams = true;
             play_music(6, 150, true);
         },
         "Fatal error 79786"},
        {"restart refused",
         [] {
             play_music(6, 150, true);
             // Once the stream has ended, keep_music_playing tries a restart, and that restart is
             // refused.
             mp3_stop(music.music_player); // the stream drops out by itself
             platform.refuse_streams = true;
             keep_music_playing(play.music_volume);
         },
         "Fatal error 79783"},
        {"recovery refused",
         [] {
             play_music(6, 150, true);
             platform.refuse_streams = true;
             // recover_display_switch tries to restart the playing track, and that restart is
             // refused.
             recover_display_switch();
         },
         "Fatal Error 85774"},
    };
    // Each case starts clean (nothing loaded, streams allowed, the good archive, residents
    // reloaded), so what one case altered does not leak into the next.
    for (const MusicFatalCase &c : cases) {
        unload_all_music();
        platform.refuse_streams = false;
        res.archive = MUSIC_ARCHIVE.c_str();
        load_residents();
        EXPECT_EQ(fatal_text(c.setup_and_call), c.text) << c.what;
    }
}

struct VolumeCase {
    int setting;
    int base;
    int volume;
};

TEST_F(Music, VolumeFollowsTheMusicSetting) {
    // The expected volume is base × setting / 10 rounded down: 150 × 5 / 10 = 75, 80 × 3 / 10 =
    // 24, 255 × 1 / 10 = 25.5 → 25.
    const VolumeCase cases[] = {
        {10, 150, 150}, {10, 255, 255}, {5, 150, 75}, {3, 80, 24}, {1, 255, 25}, {0, 255, 0},
    };
    load_residents();
    for (const VolumeCase &c : cases) {
        settings.music_volume = c.setting;
        // Playing track 6 again restarts its stream each time. That logs a fresh STREAM_PLAY with
        // centre pan 128 at 44100 Hz, while music_base keeps the unscaled base.
        play_music(6, c.base, true);
        EXPECT_EQ(last_stream_call().op, STREAM_PLAY);
        EXPECT_EQ(last_stream_call().volume, c.volume) << c.setting << " x " << c.base;
        EXPECT_EQ(last_stream_call().pan, 128);
        EXPECT_EQ(last_stream_call().freq, 44100);
        EXPECT_EQ(music.music_base, c.base);
    }
}

TEST_F(Music, PlayingStartsFromTheBeginning) {
    load_residents();
    play_music(6, 150, true);
    for (int i = 0; i < 3; i++) {
        poll_music();
    }
    EXPECT_GT(music_position(), 0);
    // Playing the same track again resets the position to 0 instead of carrying on.
    play_music(6, 150, true);
    EXPECT_EQ(music_position(), 0);
}

TEST_F(Music, SetMusicBaseChangesOnlyMusicThatPlays) {
    load_residents();
    settings.music_volume = 8;
    // With nothing playing, set_music_base sends nothing to the platform.
    set_music_base(50);
    EXPECT_TRUE(platform.stream_log.empty());

    play_music(6, 150, true);
    // 75 × 8 / 10 = 60, sent as an adjustment of the running stream rather than a restart.
    set_music_base(75);
    EXPECT_EQ(last_stream_call().op, STREAM_ADJUST);
    EXPECT_EQ(last_stream_call().volume, 60);
    EXPECT_EQ(last_stream_call().pan, 128);
    EXPECT_EQ(music.music_base, 75);

    stop_music();
    size_t calls = platform.stream_log.size();
    // Once the music has stopped, neither the stream nor music_base changes: the base stays 75.
    set_music_base(150);
    EXPECT_EQ(platform.stream_log.size(), calls);
    EXPECT_EQ(music.music_base, 75);
}

TEST_F(Music, AVolumeChangeNeverMakesAOneShotRepeat) {
    load_residents();
    play_music(3, 255, false);
    set_music_base(127);
    EXPECT_FALSE(music.music_player->loop);
}

TEST_F(Music, OneShotEndsAndKeepMusicPlayingStartsItAgainLooping) {
    load_residents();
    play.music_volume = 80;
    play_music(3, 255, false);
    int polls = 0;
    // The cap of 100 polls keeps a one-shot that never ends from hanging the test.
    while (music_playing() && polls < 100) {
        poll_music();
        polls++;
    }
    EXPECT_FALSE(music_playing());
    keep_music_playing(play.music_volume);
    EXPECT_TRUE(music_playing());
    EXPECT_EQ(last_stream_call().volume, 80);
    // The restart loops even though the track was first played as a one-shot.
    EXPECT_TRUE(music.music_player->loop);
    // Playing already: nothing more happens.
    size_t calls = platform.stream_log.size();
    keep_music_playing(play.music_volume);
    EXPECT_EQ(platform.stream_log.size(), calls);
}

// A dialog's "music stop", hyper-time and the end of an episode stop the
// music on purpose: the play loop's keep_music_playing must not bring it
// back before the next play_music does.
TEST_F(Music, AStopOnPurposeHoldsUntilTheNextPlay) {
    load_residents();
    play_music(6, 150, true);
    stop_music();
    // An explicit stop_music is not undone by keep_music_playing, unlike a stream that ends by
    // itself (below).
    keep_music_playing(play.music_volume);
    EXPECT_FALSE(music_playing());
    play_music(6, 150, true);
    mp3_stop(music.music_player); // now the stream drops out by itself
    keep_music_playing(play.music_volume);
    EXPECT_TRUE(music_playing());
}

TEST_F(Music, DisplaySwitchRestartsTheMusicAtTheCurrentVolume) {
    // 150 × 4 / 10 = 60: the restart uses the setting in force at the switch, not the one the
    // music started with.
    const VolumeCase cases[] = {{10, 150, 150}, {4, 150, 60}, {0, 150, 0}};
    load_residents();
    for (const VolumeCase &c : cases) {
        settings.music_volume = 10;
        play_music(6, c.base, true);
        settings.music_volume = c.setting;
        // A pending display switch is marked here; recover_display_switch clears it back to 0.
        display.switch_out_count = 1;
        recover_display_switch();
        EXPECT_TRUE(music_playing());
        EXPECT_EQ(last_stream_call().op, STREAM_PLAY);
        EXPECT_EQ(last_stream_call().volume, c.volume) << c.setting;
        EXPECT_EQ(last_stream_call().pan, 128);
        EXPECT_EQ(display.switch_out_count, 0);
    }
}

TEST_F(Music, DisplaySwitchLeavesStoppedMusicStopped) {
    load_residents();
    play_music(6, 150, true);
    stop_music();
    size_t calls = platform.stream_log.size();
    recover_display_switch();
    EXPECT_FALSE(music_playing());
    EXPECT_EQ(platform.stream_log.size(), calls);
}

TEST_F(Music, PositionIsASampleOffsetThatSeekTakesBack) {
    load_residents();
    EXPECT_EQ(music_position(), 0);
    play_music(1, 255, true);
    poll_music();
    long at = music_position();
    EXPECT_GT(at, 0);
    // The sample offset becomes milliseconds at 44100 Hz, e.g. 44100 samples → 1000 ms.
    EXPECT_EQ(music_position_ms(), (int)(at * 1000 / 44100));
    poll_music();
    EXPECT_NE(music_position(), at);
    seek_music(at);
    EXPECT_EQ(music_position(), at);
}

TEST_F(Music, WithoutASoundCardNothingStartsAndNothingIsFatal) {
    // Without a device, every call (including the out-of-range tracks -3 and 12 and the unreadable
    // track 5) returns quietly, raises no fatal and logs no stream call.
    platform.no_sound_device = true;
    auto everything = [] {
        load_music();
        preload_music(5);
        preload_music(12);
        play_music(5, 80, true);
        play_music(-3, 80, true);
        play_music(6, 150, true);
        set_music_base(20);
        keep_music_playing(play.music_volume);
        poll_music();
        recover_display_switch();
        stop_music();
    };
    EXPECT_EQ(fatal_text(everything), "");
    EXPECT_TRUE(platform.stream_log.empty());
    EXPECT_FALSE(music_playing());
    EXPECT_EQ(music_position(), 0);
}
