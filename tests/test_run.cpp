// Control tapes and the headless driver behind skelvane-tool run.
#include "sim/door.h"
#include "sim_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Fixture helpers on top of SimTest: paths into the test data, throwaway level files, and the
// summary line that closes a run's output.
class HeadlessRunTest : public SimTest {
protected:
    static std::string data(const char *name) { return std::string(SKELVANE_SOURCE_DIR) + "/tests/data/" + name; }

    // Writes `text` to a fresh file under /tmp and returns its name. mkstemp fills in the XXXXXX
    // of `path` itself, so the array holds the real name afterwards; callers remove the file when
    // done.
    static std::string write_temp(const std::string &text) {
        char path[] = "/tmp/skelvane_run_XXXXXX";
        int fd = mkstemp(path);
        FILE *f = fdopen(fd, "w");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return path;
    }

    // Returns the last line without its newline, and `out` must end with one. For "a\nbc\n", end
    // is 4 and the search from 3 finds the newline at 1, so the line starts at 2 and is 2 long,
    // giving "bc". With no earlier newline the line starts at 0.
    static std::string last_line(const std::string &out) {
        size_t end = out.size() - 1; // the final newline
        size_t start = out.rfind('\n', end - 1);
        return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    }
};

TEST_F(HeadlessRunTest, TapeLinesParseOrNameTheBadLine) {
    Tape tape;
    std::string error;
    // Text after # and blank lines are dropped, "-" holds no key and "+" joins keys. That leaves
    // three segments, and the tape lasts 3 + 2 + 1 = 6 ticks.
    ASSERT_TRUE(parse_tape("# warm up\n3 -\n\n2 LEFT+UP   # fly left\n1 F1+ESC\n", &tape, &error)) << error;
    ASSERT_EQ(tape.segments.size(), 3u);
    EXPECT_EQ(tape.segments[1].count, 2);
    EXPECT_EQ(tape.segments[1].keys, (std::vector<int>{KEY_LEFT, KEY_UP}));
    EXPECT_EQ(tape_length(tape), 6);
    const char *bad[] = {"3", "x LEFT", "3 JUMP", "3 LEFT+", "-1 LEFT", "3 LEFT RIGHT", "99999999999 -"};
    for (const char *line : bad) {
        EXPECT_FALSE(parse_tape(std::string("1 -\n") + line + "\n", &tape, &error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST_F(HeadlessRunTest, TapeHoldsItsKeysForTheirTicks) {
    Tape tape;
    std::string error;
    // Ticks 0 and 1 hold RIGHT, tick 2 holds nothing, and tick 3 holds UP and DOWN together. Tick
    // 4 lies past the tape's 4 ticks and holds no key.
    ASSERT_TRUE(parse_tape("2 RIGHT\n1 -\n1 UP+DOWN\n", &tape, &error));
    const bool right[] = {true, true, false, false, false};
    const bool up[] = {false, false, false, true, false};
    for (int t = 0; t < 5; t++) {
        apply_tape(tape, t);
        EXPECT_EQ(platform_key(KEY_RIGHT), right[t]) << t;
        EXPECT_EQ(platform_key(KEY_UP), up[t]) << t;
        EXPECT_EQ(platform_key(KEY_DOWN), up[t]) << t;
    }
}

// Two runs from the same options must give identical text, trace and summary alike.
TEST_F(HeadlessRunTest, SameRoomAndTapeGiveTheSameBytes) {
    RunOptions opt;
    opt.level_file = data("flat_room.txt");
    std::string error;
    ASSERT_TRUE(load_tape_file(data("takeoff.tape").c_str(), &opt.tape, &error)) << error;
    opt.trace = true;
    std::string first, second;
    run_headless(opt, &first);
    run_headless(opt, &second);
    EXPECT_EQ(first, second);
    // There is one trace line per tick plus the summary line, which names tick 110 with the run
    // still going.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 110 + 1);
    EXPECT_EQ(last_line(first),
              "{\"result\":\"running\",\"tick\":110,\"frame\":110,\"episode_time\":110,\"paradoxes\":0,"
              "\"instances\":1,\"death_cause\":-1,\"ticks_collected\":0,\"ticks_total\":96,\"paradox_count\":-1,"
              "\"state\":1,\"code\":0}");
}

// A trace line leaves as soon as its tick has run, so a trace of hours of
// play never sits whole in memory: each line names the frame the world
// stands at while it is handed on.
TEST_F(HeadlessRunTest, TraceLinesLeaveTickByTick) {
    RunOptions opt;
    opt.level_file = data("flat_room.txt");
    opt.trace = true;
    opt.ticks = 40;
    int lines = 0;
    // The callback form hands each line over as it is made, so play.frame_counter read inside it
    // is the frame of that very line.
    run_headless(opt, [&](const std::string &line) {
        lines++;
        char expected[48];
        snprintf(expected, sizeof expected, "\"frame\":%d,", play.frame_counter);
        EXPECT_NE(line.find(expected), std::string::npos) << line.substr(0, 60);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    });
    // The 40 ticks of trace plus the summary.
    EXPECT_EQ(lines, 40 + 1);
}

// A Ticks run places the room's Ticks and lets the robot collect them; a
// plain run only counts them.
TEST_F(HeadlessRunTest, TicksModeRunCollectsWhatTheRobotTouches) {
    // Both modes report the room's 96 Ticks; only in Ticks mode does the collected count leave 0.
    for (bool ticks_mode : {false, true}) {
        SCOPED_TRACE(ticks_mode);
        RunOptions opt;
        opt.level_file = data("flat_room.txt");
        std::string error;
        ASSERT_TRUE(load_tape_file(data("takeoff.tape").c_str(), &opt.tape, &error)) << error;
        opt.ticks_mode = ticks_mode;
        std::string out;
        run_headless(opt, &out);
        EXPECT_NE(last_line(out).find("\"ticks_total\":96"), std::string::npos) << last_line(out);
        EXPECT_EQ(last_line(out).find("\"ticks_collected\":0,") == std::string::npos, ticks_mode) << last_line(out);
    }
}

TEST_F(HeadlessRunTest, KindFilterAndTickLimit) {
    RunOptions opt;
    opt.level_file = data("flat_room.txt");
    opt.trace = true;
    opt.ticks = 3;
    // Only kind 5 goes into the trace. Its 3 trace lines and the summary make 4, and no kind 6
    // appears.
    opt.kinds = {5};
    std::string out;
    run_headless(opt, &out);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4);
    EXPECT_EQ(out.find("\"kind\":6"), std::string::npos);
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "{\"tick\":1,\"frame\":1,\"hyper\":-1,\"entities\":[{\"kind\":5,\"x\":2150,\"y\":1623,\"w\":40,\"h\":65,"
              "\"state\":2,\"signal\":110,\"link\":60,\"p1\":0,\"p2\":0,\"p3\":0,\"p4\":1,\"fade\":0,\"anim\":1,"
              "\"image\":7,\"flip\":0,\"angle\":0}]}");
}

TEST_F(HeadlessRunTest, RunsEndAtTheExitOrADeath) {
    struct Case {
        std::string script;
        std::string tape;
        std::string summary_start;
    };
    // The first case is a room with no floor, where the robot falls and the run ends dead. The
    // second is a room where two idle ticks and one UP end at the exit on tick 3.
    const Case cases[] = {
        {"31 2000 1000 0 0\n32 3024 1768 0 0\n1 2100 1400 0 0\n", "", "{\"result\":\"dead\""},
        {room_lines() + "45 2300 1568 0 0\n" + robot_start_line(2340), "2 -\n1 UP\n", "{\"result\":\"exit\",\"tick\":3"},
    };
    for (const Case &c : cases) {
        RunOptions opt;
        std::string level = write_temp(c.script);
        opt.level_file = level;
        std::string error;
        ASSERT_TRUE(parse_tape(c.tape, &opt.tape, &error));
        opt.ticks = 200;
        std::string out;
        run_headless(opt, &out);
        // rfind with start 0 can only match at position 0, so this checks that the summary begins
        // with the expected text.
        EXPECT_EQ(last_line(out).rfind(c.summary_start, 0), 0u) << last_line(out);
        remove(level.c_str());
    }
    // The play state outlives run_headless, so the last run's clock can still be read here.
    EXPECT_NE(play.episode_time, 0);
}

TEST_F(HeadlessRunTest, FallDeathIsReportedWithItsCause) {
    RunOptions opt;
    // The same floorless room: the fall is reported as death cause 0 and counted as one paradox.
    std::string level = write_temp("31 2000 1000 0 0\n32 3024 1768 0 0\n1 2100 1400 0 0\n");
    opt.level_file = level;
    std::string out;
    run_headless(opt, &out);
    EXPECT_NE(last_line(out).find("\"death_cause\":0"), std::string::npos);
    EXPECT_NE(last_line(out).find("\"paradoxes\":1"), std::string::npos);
    remove(level.c_str());
}

// A run without pictures still plays the room's conversations: sequence 5
// switches channel 1 on two lines in, which opens the door it holds shut.
TEST_F(HeadlessRunTest, DialogsPlayWithoutPictures) {
    RunOptions opt;
    opt.episode = 2;
    opt.level_file = write_temp(room_lines() + robot_start_line(2100) + "8 2480 1568 101 0\n47 0 0 500 2\n");
    opt.ticks = 1000;
    std::string out;
    run_headless(opt, &out);
    // The file can go once it is loaded; the world it built stays for the checks below.
    remove(opt.level_file.c_str());
    const Entity *door = nullptr;
    // Walks the whole entity list and keeps the last door seen.
    for (const Entity *e = world.head; e; e = e->next) {
        door = e->kind == KIND_DOOR ? e : door;
    }
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->state, DOOR_OPEN);
}

// A pause runs its own frames: each is a tick of the tape while the world
// stands still. The P that opened it must be released and pressed again.
TEST_F(HeadlessRunTest, PauseFramesAreTicksTheWorldWaitsOut) {
    RunOptions opt;
    opt.level_file = data("flat_room.txt");
    opt.play_on = true;
    std::string error;
    // 40 idle ticks, P held for 2 ticks, 100 idle, P again, then 20 idle: 163 ticks in all.
    ASSERT_TRUE(parse_tape("40 -\n2 P\n100 -\n1 P\n20 -\n", &opt.tape, &error)) << error;
    std::string out;
    // Receives the driver's state as the run ends.
    HeadlessRun run;
    run_headless(opt, &out, &run);
    // Every tape tick counts as a tick of the run, paused or not.
    EXPECT_EQ(run.tick, 163);
    // 41 iterations up to the one that opened the pause, 20 after it.
    EXPECT_NE(out.find("\"tick\":163,\"frame\":61,"), std::string::npos) << out;
}
