// The designed rooms as scripts: each one loads, lies where the camera
// follows the robot, has a start and a way out, wires every receiver to
// something that can switch it, and starts only its own episode's dialogs.
// The Tick totals the selection screen shows are what the rooms yield.
#include "frame/startup.h"
#include "front/tick_totals.h"
#include "sim/dialog_data.h"
#include "sim/level_types.h"
#include "sim_fixture.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Rooms 1.. this one are designed; the rest are still stand-ins.
constexpr int DESIGNED_ROOMS = 16;

std::string read_source(const std::string &relative) {
    std::ifstream in(std::string(SKELVANE_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ScriptLine {
    LevelLine line;
    int numbers = 0;
    int number = 0; // line number in the file, for messages
};

std::vector<ScriptLine> parse_script(const std::string &script) {
    std::istringstream in(script);
    std::vector<ScriptLine> lines;
    std::string text;
    for (int n = 1; std::getline(in, text); n++) {
        ScriptLine s;
        s.number = n;
        s.numbers = parse_level_line(text.c_str(), &s.line);
        if (s.numbers > 0 && s.line.type != 999) {
            lines.push_back(s);
        }
    }
    return lines;
}

std::vector<ScriptLine> read_script(int episode) {
    return parse_script(read_source("levels/L" + std::to_string(episode) + ".txt"));
}

// The sequences each episode uses, as the story bible lists them:
// "**2. Outside The Box** [5, 6, 11 exit]", ranges written "89-93".
std::map<int, std::set<int>> story_sequences() {
    std::map<int, std::set<int>> episodes;
    std::istringstream in(read_source("text/story.md"));
    const std::regex heading(R"(^\*\*(\d+)\. [^*]+\*\* \[([^\]]*)\])");
    const std::regex item(R"((\d+)(?:-(\d+))?)");
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_search(text, m, heading)) {
            continue;
        }
        std::set<int> &seqs = episodes[std::stoi(m[1])];
        std::string list = m[2];
        for (std::sregex_iterator it(list.begin(), list.end(), item), end; it != end; ++it) {
            int first = std::stoi((*it)[1]);
            int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
            for (int s = first; s <= last; s++) {
                seqs.insert(s);
            }
        }
    }
    return episodes;
}

bool is_receiver(int type) {
    static const std::set<int> receivers = {5, 8, 9, 10, 11, 33, 34, 35, 36, 38, 43, 44, 67, 45};
    return receivers.count(type) != 0;
}

bool is_sender(int type) {
    return type == 7 || type == 42 || type == 65 || type == 66 || type == 46;
}

// Sequences a script starts: events, zones, the exit dialog, and the
// sequences zones wait for.
std::set<int> started_sequences(const std::vector<ScriptLine> &script) {
    std::set<int> seqs;
    for (const ScriptLine &s : script) {
        const LevelLine &l = s.line;
        if (l.type == 47 || l.type == 6) {
            seqs.insert(l.a / 100);
        }
        if (l.type == 6 && tens_of(l.a) == 0 && l.b != 0) {
            seqs.insert(l.b);
        }
        if (l.type == 50) {
            seqs.insert(l.b);
        }
    }
    return seqs;
}

// Channels a dialog switches with its channel commands.
std::set<int> dialog_channels(int seq) {
    std::set<int> channels;
    for (int i = DIALOG_SEQUENCE_FIRST[seq]; i < DIALOG_SEQUENCE_FIRST[seq + 1]; i++) {
        if (DIALOG_STEP_DATA[i].op == 12) {
            channels.insert(DIALOG_STEP_DATA[i].a);
        }
    }
    return channels;
}

// Receivers that listen on a channel nothing in the room can switch.
std::vector<std::string> unwired_receivers(const std::vector<ScriptLine> &script) {
    std::set<int> sent;
    for (const ScriptLine &s : script) {
        if (is_sender(s.line.type)) {
            sent.insert(channel_of(s.line.a));
        }
    }
    for (int seq : started_sequences(script)) {
        if (seq >= 0 && seq < DIALOG_SEQUENCES) {
            std::set<int> channels = dialog_channels(seq);
            sent.insert(channels.begin(), channels.end());
        }
    }
    std::vector<std::string> problems;
    for (const ScriptLine &s : script) {
        const LevelLine &l = s.line;
        // Channel 0 is unlinked, except for a closed exit, which waits for
        // any sender on it.
        bool waits = channel_of(l.a) != 0 || (l.type == 45 && (l.a & 1));
        if (is_receiver(l.type) && waits && !sent.count(channel_of(l.a))) {
            problems.push_back("line " + std::to_string(s.number) + ": type " + std::to_string(l.type) +
                               " listens on channel " + std::to_string(channel_of(l.a)) + ", nothing sends");
        }
    }
    return problems;
}

// Dialogs a room starts that are missing, unwritten or another episode's.
std::vector<std::string> foreign_dialogs(const std::vector<ScriptLine> &script, const std::set<int> &own) {
    std::vector<std::string> problems;
    for (int seq : started_sequences(script)) {
        std::string name = "sequence " + std::to_string(seq);
        if (seq < 0 || seq >= DIALOG_SEQUENCES || DIALOG_SEQUENCE_FIRST[seq + 1] == DIALOG_SEQUENCE_FIRST[seq]) {
            problems.push_back(name + " does not exist");
        } else if (DIALOG_SEQUENCE_WORKING[seq]) {
            problems.push_back(name + " still has stand-in lines");
        } else if (!own.count(seq)) {
            problems.push_back(name + " belongs to another episode");
        }
    }
    return problems;
}

// Rooms are read from the level archive, as the game reads them.
class ArchiveTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        init_headless_library();
    }
};

class Rooms : public ArchiveTest, public ::testing::WithParamInterface<int> {};

TEST_P(Rooms, LoadsRightOfTheCameraLineWithAStartAndAnExit) {
    int episode = GetParam();
    session.current_episode = episode;
    apply_episode_environment();
    ASSERT_EQ(fatal_text_of([] { load_level(SKELVANE_BUILD_DIR, build_level_line); }), "");
    EXPECT_GE(play.room_left, 1600);
    EXPECT_GE(play.room_right - play.room_left, 1024);
    EXPECT_GE(play.room_bottom - play.room_top, 768);
    int starts = 0, exits = 0;
    for (const ScriptLine &s : read_script(episode)) {
        EXPECT_EQ(s.numbers, 5) << "line " << s.number << " leaves numbers to the line before";
        starts += s.line.type == 1 || s.line.type == 63;
        exits += s.line.type == 45;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GE(exits, 1);
}

TEST_P(Rooms, EveryReceiverHasSomethingToSwitchIt) {
    EXPECT_EQ(unwired_receivers(read_script(GetParam())), std::vector<std::string>{});
}

TEST_P(Rooms, StartsOnlyItsOwnWrittenDialogs) {
    int episode = GetParam();
    std::map<int, std::set<int>> story = story_sequences();
    ASSERT_TRUE(story.count(episode)) << "text/story.md lists no sequences for episode " << episode;
    EXPECT_EQ(foreign_dialogs(read_script(episode), story.at(episode)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Designed, Rooms, ::testing::Range(1, DESIGNED_ROOMS + 1),
                         [](const ::testing::TestParamInfo<int> &info) { return "L" + std::to_string(info.param); });

TEST(RoomChecks, CatchAnUnwiredDoorAndSomeoneElsesDialog) {
    // A door on channel 3 with only a channel-2 button; a closed exit on
    // channel 0 that nothing opens; sequence 13 in a room of episode 1;
    // a zone for a sequence number past the last.
    std::vector<ScriptLine> script = parse_script("7 2000 1000 200 0\n"
                                                  "8 2100 1000 301 0\n"
                                                  "45 2300 1000 1 0\n"
                                                  "6 2400 1000 1300 0\n"
                                                  "6 2500 1000 9900 0\n");
    EXPECT_EQ(unwired_receivers(script), (std::vector<std::string>{"line 2: type 8 listens on channel 3, nothing sends",
                                                                    "line 3: type 45 listens on channel 0, nothing sends"}));
    EXPECT_EQ(foreign_dialogs(script, {0, 2, 3, 4}),
              (std::vector<std::string>{"sequence 13 belongs to another episode", "sequence 99 does not exist"}));
    // A scheduled signal on channel 3 wires the door.
    EXPECT_EQ(unwired_receivers(parse_script("8 2100 1000 301 0\n46 0 0 310 200\n")), std::vector<std::string>{});
}

TEST(StoryBible, EverySequenceBelongsToOneEpisode) {
    std::map<int, int> owner;
    for (const auto &[episode, seqs] : story_sequences()) {
        for (int seq : seqs) {
            EXPECT_FALSE(owner.count(seq)) << "sequence " << seq << " in episodes " << owner[seq] << " and " << episode;
            owner[seq] = episode;
        }
    }
    EXPECT_EQ(story_sequences().size(), 36u - 5u); // the challenges have no dialogs
}

class TickTotals : public ArchiveTest {};

TEST_F(TickTotals, SelectionTableIsWhatPlacementYields) {
    for (int e = 1; e <= EPISODE_COUNT; e++) {
        reset_world();
        reset_play_state();
        build_animation_table();
        session.current_episode = e;
        apply_episode_environment();
        ASSERT_EQ(fatal_text_of([] { load_level(SKELVANE_BUILD_DIR, build_level_line); }), "") << e;
        EXPECT_EQ(EPISODE_TICK_TOTALS[e - 1], play.ticks_total) << "episode " << e;
    }
}

} // namespace
