// A replay file through the play loop: watched in the viewer (rewinding it
// with R), and cached as a ghost that is drawn over a new play and follows
// it back when that play travels in time.
#include "front/replay_store.h"
#include "play/seams.h"
#include "replay_fixture.h"
#include "test_game_view_fixture.h"
#include "test_play_loop_fixture.h"
#include "view/replay_overlay.h"

namespace {

// Saves the proof tape's win of `episode` and readies the loop to load it.
std::string saved_proof_replay(int episode, const std::string &path) {
    // The win is played and written first, so the file holds that play's events; the steps after
    // it ready a fresh loop that reads episode data from the build directory and, through the
    // replay_load seam, can load this very file.
    win_with_proof_tape(episode);
    EXPECT_TRUE(write_current_replay(path));
    reset_play_loop();
    // A pause_tick that always answers false keeps the loop from stopping on a pause, and with
    // draw off each iterate only steps the world.
    loop.pause_tick = [] { return false; };
    loop.draw = false;
    episode_source = EpisodeSource();
    episode_source.data_dir = SKELVANE_BUILD_DIR;
    session.current_episode = episode;
    play_seams.replay_load = load_replay_for_playback;
    return path;
}

class ReplayViewer : public ReplayDir<PlayLoopTest> {
protected:
    void TearDown() override {
        // The seam is cleared before the base teardown so the loader set by saved_proof_replay
        // does not outlive this test.
        play_seams.replay_load = nullptr;
        ReplayDir<PlayLoopTest>::TearDown();
    }

    void watch(int episode) {
        std::string path = saved_proof_replay(episode, in_replays("Ep" + std::to_string(episode) + "_Replay1.dat"));
        // Opening the saved file's path must land in the viewer on an external replay at frame 10;
        // every viewer test below counts its frames from there.
        ASSERT_EQ(begin_episode(path.c_str(), 0, false), 0);
        ASSERT_EQ(loop.state, LOOP_REPLAY_VIEW);
        ASSERT_TRUE(play.external_replay);
        ASSERT_EQ(play.frame_counter, 10);
    }

    // F until the viewer runs `extra` extra steps a tick.
    static void set_speed(int extra) {
        // F and an empty tick alternate until replay_extra_steps reads `extra`, so how many
        // presses it takes depends on the speed the viewer starts at.
        while (play.replay_extra_steps != extra) {
            iterate({KEY_F});
            iterate();
        }
    }
};

TEST_F(ReplayViewer, StartsAtFrame10WithTheRoomsFirstRobotAndTheTrailersClock) {
    watch(1);
    EXPECT_TRUE(world.replay_view);
    ASSERT_NE(world.selected_robot, nullptr);
    EXPECT_EQ(world.selected_robot->param4, 1);
    EXPECT_EQ(world.present_robot, nullptr);
    // 959 is the clock carried in the trailer of room 1's proof replay, shown from the first frame
    // rather than counted up.
    EXPECT_EQ(play.episode_time, 959);
    // Watched to its end, the replay leaves for the selection screen.
    EXPECT_EQ(iterate_while([] { return true; }, {}, 3000), EPISODE_LEAVE);
}

struct RewindCase {
    int extra_steps; // speed x(extra + 1)
    int back;        // frames each tick rewinds from where the world stood
};

class ViewerRewind : public ReplayViewer, public ::testing::WithParamInterface<RewindCase> {};

TEST_P(ViewerRewind, HeldRStepsBackEachTickAndNeverBeforeFrame10) {
    const RewindCase &c = GetParam();
    watch(1);
    set_speed(c.extra_steps);
    iterate_while([] { return play.frame_counter < 300; });
    int before = play.frame_counter;
    int lowest = before;
    // Long enough to reach frame 10 from 300 at the slowest speed.
    for (int tick = 0; tick < 320; tick++) {
        iterate({KEY_R});
        // The world stepped one frame, went back `back` from there, then
        // played its extra steps on.
        int expected = std::max(before + 1 - c.back, 10) + c.extra_steps;
        ASSERT_EQ(play.frame_counter, expected) << "tick " << tick;
        before = play.frame_counter;
        lowest = std::min(lowest, before);
    }
    EXPECT_EQ(lowest, 10 + c.extra_steps) << "held long enough, it stays at frame 10";
}

INSTANTIATE_TEST_SUITE_P(Speeds, ViewerRewind,
                         ::testing::Values(RewindCase{0, 2}, RewindCase{1, 4}, RewindCase{3, 8}, RewindCase{5, 12}),
                         [](const ::testing::TestParamInfo<RewindCase> &info) {
                             return "x" + std::to_string(info.param.extra_steps + 1);
                         });

TEST_F(ReplayViewer, PauseHoldsTheFrameAndEscLeavesForTheSelection) {
    watch(1);
    iterate_n(20);
    iterate({KEY_P});
    int frame = play.frame_counter;
    iterate_n(10);
    EXPECT_EQ(play.frame_counter, frame);
    EXPECT_TRUE(play.replay_paused);
    // With ESC held, the loop must end with EPISODE_LEAVE within 200 iterations; the predicate
    // never stops it first.
    EXPECT_EQ(iterate_while([] { return true; }, {KEY_ESC}, 200), EPISODE_LEAVE);
}

// --- the ghost -------------------------------------------------------------------

class ReplayGhost : public ReplayDir<GameView> {
protected:
    void TearDown() override {
        // The ghost and snapshots are freed and the loop and episode source reset, so the next
        // test starts without this one's cached replay.
        play_seams.replay_load = nullptr;
        clear_ghost();
        free_snapshots();
        reset_play_loop();
        episode_source = EpisodeSource();
        ReplayDir<GameView>::TearDown();
    }

    static const GhostFrame *ghost_at(int frame) {
        // A linear search that returns the first timeline entry for `frame`, or nullptr when that
        // frame was never cached.
        for (const GhostFrame &g : session.ghost_timeline) {
            if (g.frame == frame) {
                return &g;
            }
        }
        return nullptr;
    }

    // Camera on the ghost's first picture of `frame`; returns its box on
    // the screen.
    static void look_at_ghost(int frame, int box[4]) {
        const GhostFrame *g = ghost_at(frame);
        ASSERT_NE(g, nullptr);
        ASSERT_FALSE(g->images.empty());
        const GhostImage &im = g->images[0];
        // The camera puts the image's position at screen point (400, 300); the box starts 49 and
        // 27 pixels up and left of it and spans the picture's width and height.
        play.camera_x = im.x - 400;
        play.camera_y = im.y - 300;
        BITMAP *pic = res.images[im.frame_image];
        box[0] = 400 - 49, box[1] = 300 - 27, box[2] = box[0] + pic->w, box[3] = box[1] + pic->h;
    }

    // Pixels the ghost changes inside and outside `box`.
    void ghost_pixels(const int box[4], int *inside, int *outside) {
        play.ghost_shown = true;
        // The same world is drawn with the ghost on and off, and ghost_shown is left true as it
        // was found; pixels changed outside the box are the total minus those inside it.
        BITMAP *shown = frame();
        play.ghost_shown = false;
        BITMAP *plain = frame();
        play.ghost_shown = true;
        int all = differing(shown, plain, 0, 0, SCREEN_W_PX, SCREEN_H_PX);
        *inside = differing(shown, plain, box[0], box[1], box[2], box[3]);
        *outside = all - *inside;
    }

    static void open_curtain_now() {
        // A zero direction and every wipe row at -1 open the curtain at once, so the drawn frames
        // show the world.
        view.wipe.direction = 0;
        for (int &y : view.wipe.y) {
            y = -1;
        }
    }
};

TEST_F(ReplayGhost, FollowsThePlayBackWhenItTravelsInTime) {
    std::string path = saved_proof_replay(1, in_replays("Ep1_Replay1.dat"));
    // Playing the file to its finish caches its ghost; the play that follows starts from no file,
    // on episode 2, with the ghost shown over it.
    ASSERT_EQ(run_episode(path.c_str(), 1, false), EPISODE_FINISHED) << "ghost cached";
    ASSERT_FALSE(session.ghost_timeline.empty());
    ASSERT_EQ(begin_episode(nullptr, 2, false), 0);
    ASSERT_TRUE(play.ghost_shown);
    open_curtain_now();
    while (play.frame_counter < 600) {
        update_world(0, 0, -1, false);
    }
    int box[4], inside, outside;
    look_at_ghost(600, box);
    ghost_pixels(box, &inside, &outside);
    // More than 300 changed pixels inside the box and none outside means the ghost is drawn just
    // where frame 600's picture sits.
    EXPECT_GT(inside, 300) << "the ghost of frame 600";
    EXPECT_EQ(outside, 0);

    // Back to frame 300, as a departure's rewind takes the world.
    rewind_to(300);
    look_at_ghost(300, box);
    ghost_pixels(box, &inside, &outside);
    EXPECT_GT(inside, 300) << "the ghost of frame 300";
    EXPECT_EQ(outside, 0);
    // After the rewind the view's cursor must point at the timeline entry of frame 300, not stay
    // at 600.
    EXPECT_EQ(session.ghost_timeline[view.ghost_cursor].frame, 300);
}

} // namespace

// --- the viewer's overlay -------------------------------------------------------

namespace {

struct TitleCase {
    int extra_steps;
    bool paused;
    const char *title;
};

TEST(ReplayOverlayTitle, NamesSpeedAndPause) {
    // A non-zero extra_steps adds "xN" with N = extra_steps + 1, and a pause adds "Paused" after
    // it.
    const TitleCase cases[] = {
        {0, false, "Replay"},         {1, false, "Replay x2"}, {3, false, "Replay x4"},
        {5, true, "Replay x6 Paused"}, {0, true, "Replay Paused"},
    };
    for (const TitleCase &c : cases) {
        play.replay_extra_steps = c.extra_steps;
        play.replay_paused = c.paused;
        char title[32];
        replay_title_text(title, sizeof title);
        EXPECT_STREQ(title, c.title);
    }
    // The play fields set by the cases are reset so they do not carry into later tests.
    reset_play_state();
}

class ReplayOverlay : public GameView {};

TEST_F(ReplayOverlay, FramesAWatchedReplayExceptUnderTheResultBoards) {
    BITMAP *plain = frame();
    play.external_replay = true;
    BITMAP *watched = frame();
    // The frame's left edge and the title; the middle of the screen is the
    // world's.
    EXPECT_GT(differing(watched, plain, 10, 100, 13, 600), 1000);
    EXPECT_GT(differing(watched, plain, 18, 13, 80, 33), 20) << "the title";
    EXPECT_GT(differing(watched, plain, 18, 713, 300, 753), 200) << "the last help lines";
    EXPECT_EQ(differing(watched, plain, 100, 100, 900, 600), 0);
    // With end_counter at 60 the result boards are up, and the watched frame must match the plain
    // one pixel for pixel.
    play.end_counter = 60;
    EXPECT_TRUE(same(frame(), plain)) << "not while the boards hold the screen";
}

} // namespace

// --- saving from the result screen ------------------------------------------------

namespace {

class ResultScreenSave : public ReplayDir<PlayLoopTest> {
protected:
    void SetUp() override {
        ReplayDir<PlayLoopTest>::SetUp();
        // The save seam is set so that winning or pressing S runs save_replay_of_play.
        play_seams.replay_save = save_replay_of_play;
    }
    void TearDown() override {
        play_seams.replay_save = nullptr;
        ReplayDir<PlayLoopTest>::TearDown();
    }

    void win(int auto_save) {
        begin(exit_room());
        // auto_save is set before the exit is reached; per the tests below, 1 saves every win on
        // its own and 2 saves only on S.
        settings.auto_save = auto_save;
        reach_exit_late();
        iterate_while([] { return loop.state != LOOP_VICTORY_SCREEN; });
        ASSERT_EQ(loop.state, LOOP_VICTORY_SCREEN);
    }

    bool saved(const char *name) const {
        // stat succeeding is taken as proof that the file was written.
        struct stat st;
        return stat(in_replays(name).c_str(), &st) == 0;
    }
};

TEST_F(ResultScreenSave, EveryWinIsSavedOnceWhenTheSettingSaysSo) {
    win(1);
    EXPECT_STREQ(play.replay_message, "Replay saved (Ep1_Replay1.dat)");
    EXPECT_TRUE(saved("Ep1_Replay1.dat"));
    // S after the automatic save writes no second file, so each victory is saved once.
    iterate({KEY_S});
    EXPECT_FALSE(saved("Ep1_Replay2.dat")) << "one save a victory";
    Replay r;
    ASSERT_TRUE(read_replay_file(in_replays("Ep1_Replay1.dat").c_str(), &r));
    EXPECT_EQ(r.trailer.episode, 1);
    EXPECT_EQ(r.trailer.paradox_count, 0);
    EXPECT_EQ(r.trailer.episode_time, play.final_time);
}

TEST_F(ResultScreenSave, ManualOnlySavesOnS) {
    win(2);
    // An empty replay_message shows that no automatic save was made.
    EXPECT_EQ(play.replay_message[0], '\0');
    EXPECT_FALSE(saved("Ep1_Replay1.dat"));
    iterate({KEY_S});
    EXPECT_STREQ(play.replay_message, "Replay saved (Ep1_Replay1.dat)");
    EXPECT_TRUE(saved("Ep1_Replay1.dat"));
}

} // namespace
