// The hidden memory game: the robot dances a growing sequence of poses while
// the action control is held; answering right climbs the stages, a wrong
// answer or letting go scores the stages completed, and the present
// instance's best is kept in the records through the simulation's seam.
#include "sim/memory_game.h"
#include "sim/seams.h"
#include "test_boxes_fixture.h"

namespace {

// A records file that keeps the best score in memory.
int kept_best = 0;
int offers = 0;
bool keep_if_better(int score) {
    offers++;
    if (score <= kept_best) {
        return false;
    }
    kept_best = score;
    return true;
}
int best() {
    return kept_best;
}

} // namespace

class Memory : public MechTest {
protected:
    int scores_shown = 0;
    int last_score = -1;
    int last_record_flag = -1;

    void SetUp() override {
        MechTest::SetUp();
        reset_sim_seams();
        kept_best = 0;
        offers = 0;
        scores_shown = 0;
        last_score = -1;
        last_record_flag = -1;
    }
    void TearDown() override {
        reset_sim_seams();
        MechTest::TearDown();
    }

    void standing_robot() {
        load(room_lines() + robot_start_line(2400));
        steps(5);
    }

    // The answer the game waits for, or 0 while it is not asking.
    static int right_answer(const Entity *r) {
        if (r->counter1 == 0 || r->counter2 < 0 || r->counter2 >= 10000 || r->anim != MEMORY_WAITING) {
            return 0;
        }
        MemoryPlace at = memory_place(r->counter2);
        if (!at.answering) {
            return 0;
        }
        static const int KEY[4] = {0, CONTROL_LEFT, CONTROL_RIGHT, CONTROL_PROPELLER};
        return KEY[memory_move(r->counter1, at.position)];
    }
    static int wrong_answer(const Entity *r) {
        int right = right_answer(r);
        return right == CONTROL_LEFT ? CONTROL_RIGHT : right ? CONTROL_LEFT : 0;
    }
    static int stage_of(const Entity *r) {
        return r->counter2 >= 0 && r->counter2 < 10000 ? memory_place(r->counter2).stage : 0;
    }

    // One frame with the action control held and the answer `answer`
    // gives; watches for score popups appearing.
    void play_frame(int controls) {
        int before = count_particles(47);
        step(controls);
        if (count_particles(47) > before) {
            scores_shown++;
            for (Entity *e : of_kind(KIND_EFFECT_PARTICLE)) {
                if (e->state == 47 && e->fade <= 10) {
                    last_score = e->param3;
                    last_record_flag = e->param4;
                }
            }
        }
    }
    // Plays right answers until the game reaches `stage`.
    void reach_stage(int stage) {
        Entity *r = robot();
        for (int i = 0; i < 3000 && stage_of(r) != stage; i++) {
            play_frame(CONTROL_ACTION | right_answer(r));
        }
        ASSERT_EQ(stage_of(r), stage);
    }
    // Waits for the game to ask, and answers wrong.
    void answer_wrong() {
        Entity *r = robot();
        for (int i = 0; i < 200 && wrong_answer(r) == 0; i++) {
            play_frame(CONTROL_ACTION);
        }
        play_frame(CONTROL_ACTION | wrong_answer(r));
    }
    // Until the pose in play and the score are over.
    void finish_frames(int n, int controls = CONTROL_ACTION) {
        for (int i = 0; i < n; i++) {
            play_frame(controls);
        }
    }
};

TEST_F(Memory, AWrongAnswerInStageFiveScoresFourOnceAndWaitsForRelease) {
    sim_seams.memory_best_store = keep_if_better;
    standing_robot();
    Entity *r = robot();
    reach_stage(5);
    answer_wrong();
    EXPECT_EQ(r->counter2, 10005);
    finish_frames(60);
    EXPECT_EQ(scores_shown, 1);
    EXPECT_EQ(last_score, 4);
    EXPECT_EQ(last_record_flag, 1);
    EXPECT_EQ(kept_best, 4);
    EXPECT_EQ(r->counter2, -1499);
    int seed = r->counter1;
    // Holding on does nothing; released and held again, a new game.
    finish_frames(30, CONTROL_ACTION | CONTROL_LEFT);
    EXPECT_EQ(r->anim, MEMORY_WAITING);
    EXPECT_EQ(r->counter2, -1499);
    play_frame(0);
    EXPECT_EQ(r->counter1, 0);
    EXPECT_EQ(scores_shown, 1);
    play_frame(CONTROL_ACTION);
    EXPECT_GT(r->counter1, 0);
    EXPECT_NE(r->counter1, seed);
}

struct ReleaseCase {
    int stage;
    int score; // -1: none shown
};

TEST_F(Memory, LettingGoScoresTheStagesCompleted) {
    const ReleaseCase cases[] = {{1, -1}, {2, 1}, {3, 2}};
    for (const ReleaseCase &c : cases) {
        SetUp();
        standing_robot();
        reach_stage(c.stage);
        play_frame(0);
        EXPECT_EQ(scores_shown, c.score < 0 ? 0 : 1) << c.stage;
        if (c.score >= 0) {
            EXPECT_EQ(last_score, c.score) << c.stage;
        }
        EXPECT_EQ(robot()->counter1, 0);
        TearDown();
    }
}

TEST_F(Memory, StageOneIsSilentAndEveryLaterPoseSounds) {
    standing_robot();
    reach_stage(2);
    EXPECT_EQ(heard(SND_MEMORY_TONE), 0);
    reach_stage(3);
    // Two demonstrated and two answered poses, each with its tone.
    EXPECT_EQ(heard(SND_MEMORY_TONE), 4);
}

TEST_F(Memory, TheBestScoreIsKeptThroughTheRecords) {
    sim_seams.memory_best_store = keep_if_better;
    sim_seams.memory_best = best;
    standing_robot();
    reach_stage(4);
    play_frame(0);
    EXPECT_EQ(last_score, 3);
    EXPECT_EQ(last_record_flag, 1);
    play_frame(CONTROL_ACTION);
    reach_stage(2);
    play_frame(0);
    EXPECT_EQ(last_score, 1);
    EXPECT_EQ(last_record_flag, 0); // not better: no "New Record!"
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(read_memory_best(), 3);
}

TEST_F(Memory, CompletingStageFourPlaysItsFanfare) {
    standing_robot();
    reach_stage(4);
    EXPECT_EQ(heard(SND_MEMORY_FANFARE_4), 0);
    reach_stage(5);
    EXPECT_EQ(heard(SND_MEMORY_FANFARE_4, 1000), 1);
}

// What a robot shows each frame of its game.
struct GameFrame {
    int anim, step;
    bool operator==(const GameFrame &o) const { return anim == o.anim && step == o.step; }
};

// A past instance whose recorded DOWN finds it on plain ground (as when it
// is kept from its pad) plays the very game the present instance played
// there: the same seed from the same frame, the same poses frame by frame.
// Only the present instance hears fanfares and has its score kept.
TEST_F(Memory, APastInstanceHoldingDownPlaysThePresentInstancesGame) {
    constexpr int IDLE = 40, GAME = 330;
    sim_seams.memory_best_store = keep_if_better;
    standing_robot();
    Entity *r = robot();
    steps(IDLE - 5);
    std::vector<GameFrame> present;
    for (int i = 0; i < GAME; i++) {
        play_frame(CONTROL_ACTION | right_answer(r));
        present.push_back({r->anim, r->counter2});
    }
    play_frame(0);
    play_frame(CONTROL_LEFT);
    ASSERT_EQ(scores_shown, 1);
    EXPECT_EQ(offers, 1);
    int fanfares = heard(SND_MEMORY_FANFARE_4);
    ASSERT_EQ(fanfares, 1);
    // The present instance's track, as its arrival event holds it.
    const ScheduledEvent *arrival = play.event_list;
    while (arrival && arrival->type != EVENT_ARRIVAL) {
        arrival = arrival->next;
    }
    ASSERT_NE(arrival, nullptr);
    int x = arrival->arg1, y = arrival->arg2;
    std::vector<TrackRecord> recorded;
    for (const TrackRecord *t = arrival->track; t; t = t->next) {
        recorded.push_back(*t);
    }
    TearDown();

    // Again, with the player elsewhere and that track replayed by a past
    // instance arriving where the present one stood.
    SetUp();
    sim_seams.memory_best_store = keep_if_better;
    load(room_lines() + robot_start_line(2100));
    TrackRecord *head = nullptr, **tail = &head;
    for (const TrackRecord &t : recorded) {
        *tail = new TrackRecord{t.frame, t.hyper_tick, t.controls, nullptr};
        tail = &(*tail)->next;
    }
    ScheduledEvent *ev = push_event(1, EVENT_ARRIVAL);
    ev->arg1 = x;
    ev->arg2 = y;
    ev->track = head;
    ev->instance = 2;
    steps(IDLE);
    Entity *past = nullptr;
    for (Entity *e : of_kind(KIND_ROBOT)) {
        past = e != robot() ? e : past;
    }
    ASSERT_NE(past, nullptr);
    std::vector<GameFrame> replayed;
    for (int i = 0; i < GAME; i++) {
        play_frame(0);
        replayed.push_back({past->anim, past->counter2});
    }
    EXPECT_TRUE(replayed == present);
    play_frame(0);
    EXPECT_EQ(scores_shown, 1);
    EXPECT_EQ(last_record_flag, 0);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(heard(SND_MEMORY_FANFARE_4), 0);
}
