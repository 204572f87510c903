// The level check a designer runs (skelvane-tool level): lines the loader
// skips and rooms that cannot be played are named, and every shipped room
// passes without a word.
#include "sim/level_types.h"
#include "sim_fixture.h"
#include "world/level_check.h"

#include <fstream>
#include <string>

// Fixture whose check helper runs both passes of the designer's level check on one script and
// turns every problem into a single string, so each row below can compare a whole list at once.
class LevelCheck : public SimTest {
protected:
    // Loads the script and gathers what the check says of its lines and
    // of the room, each as "unplayable: ..." or "warning: ...".
    std::vector<std::string> check(const std::string &script) {
        // The room is built before the check runs, because check_built_level inspects the built
        // world rather than the script text.
        load(script);
        // The script goes in as bytes plus a length, not as a C string, so a NUL byte in the
        // middle still reaches the line check; the "a NUL byte" row depends on this.
        std::vector<LevelProblem> found = check_level_lines(script.data(), script.size());
        std::vector<LevelProblem> room = check_built_level();
        // Line problems come first and room problems after them, and each row's expected list
        // keeps that order.
        found.insert(found.end(), room.begin(), room.end());
        std::vector<std::string> out;
        for (const LevelProblem &p : found) {
            out.push_back((p.unplayable ? "unplayable: " : "warning: ") + p.text);
        }
        return out;
    }
};

// An exit line of type 45; together with room_lines and a robot start it makes the smallest room
// that passes with no problems.
static const std::string EXIT_LINE = "45 2800 1448 0 0\n";

TEST_F(LevelCheck, NamesEveryProblemOfAScript) {
    struct Row {
        const char *what;
        std::string script;
        std::vector<std::string> said;
    };
    // The baseline playable room. The rows below either start from it or leave out one of its
    // three parts.
    const std::string room = room_lines() + robot_start_line(2100) + EXIT_LINE;
    const Row rows[] = {
        {"a playable room", room, {}},
        {"empty", "", {"unplayable: the script is empty", "unplayable: the room is 0x0: types 31 and 32 must give its top left and bottom right",
                       "unplayable: no robot start (type 1 or 63)", "unplayable: no exit (type 45)"}},
        {"no start", room_lines() + EXIT_LINE, {"unplayable: no robot start (type 1 or 63)"}},
        {"no exit", room_lines() + robot_start_line(2100), {"unplayable: no exit (type 45)"}},
        {"inverted room", "31 3000 1000 0 0\n32 2000 1768 0 0\n" + robot_start_line(2100) + EXIT_LINE,
         {"unplayable: the room is -1000x768: types 31 and 32 must give its top left and bottom right",
          "unplayable: the robot starts at (2100, 1623), outside the room",
          "unplayable: the exit at (2860, 1568) lies outside the room"}},
        {"small room", "31 2000 1000 0 0\n32 3000 1768 0 0\n" + robot_start_line(2100) + EXIT_LINE,
         {"warning: the room is 1000x768, smaller than the 1024x768 screen"}},
        {"two starts", room + robot_start_line(2500), {"warning: 2 robot starts; the last one is played"}},
        {"garbage and short lines", "hello\n0 2000\n" + room + "\x01\x02\xff\n",
         {"warning: line 1: no numbers; the line is ignored", "warning: line 2: 2 of five numbers; the others are 0",
          "warning: line 20: no numbers; the line is ignored"}},
        {"a NUL byte", room + std::string("0 2000 1000 0 0 \0 junk\n", 23), {"warning: line 18: a NUL byte; the rest of the line is ignored"}},
        {"CRLF", "31 2000 1000 0 0\r\n32 3024 1768 0 0\r\n" + robot_start_line(2100) + EXIT_LINE,
         {"warning: 2 line(s) end with a carriage return (read as a space)"}},
        {"a long line", room + "0 2000 1000 0 0" + std::string(300, ' ') + "\n",
         {"warning: line 18: longer than 255 bytes; the rest is ignored"}},
        {"comments say anything", std::string("999 what\0ever\n", 14) + room + "999 " + std::string(300, 'x') + "\n", {}},
    };
    // Every row runs against a freshly reset world and play state, so entities or counts from the
    // previous row never reach check_built_level.
    for (const Row &r : rows) {
        EXPECT_EQ(check(r.script), r.said) << r.what;
        reset_world();
        reset_play_state();
    }
}

// Runs the check over every level script in the source tree, L1 to L36, and fails on any warning
// as well as on any unplayable room.
TEST_F(LevelCheck, EveryShippedRoomPasses) {
    const std::string dir = std::string(SKELVANE_SOURCE_DIR) + "/levels";
    int rooms = 0;
    for (int episode = 1; episode <= 36; episode++) {
        // Opened in binary mode so carriage returns and NUL bytes reach the check exactly as they
        // are stored.
        std::ifstream in(dir + "/L" + std::to_string(episode) + ".txt", std::ios::binary);
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing file reads as empty and is skipped here, but the count check at the end still
        // fails, so all 36 files must exist and must not be empty.
        if (script.empty()) {
            continue;
        }
        rooms++;
        // The episode is passed in so that builds which depend on it, such as the ceiling kept by
        // type 67 in episode 30, match the game.
        load(script, episode);
        std::vector<LevelProblem> found = check_level_lines(script.data(), script.size());
        std::vector<LevelProblem> room = check_built_level();
        found.insert(found.end(), room.begin(), room.end());
        // Every problem fails the test, including a plain warning.
        for (const LevelProblem &p : found) {
            ADD_FAILURE() << "L" << episode << ": " << p.text;
        }
        reset_world();
        reset_play_state();
    }
    EXPECT_EQ(rooms, 36);
}
