/*
 * Tests the level loader: script lines are parsed and built into the world, malformed or
 * out-of-range lines end the load with a fatal text, and scripts come either from a file or from a
 * passworded archive. Each test loads a script through the fixture, then inspects entities by
 * kind, the play state and the scheduled event list. Loops that expect a fatal reset the world and
 * play state after every case. The archive tests call init_headless_library first, work in a
 * temporary directory under /tmp and remove it at the end.
 */
#include "frame/archive.h"
#include "frame/startup.h"
#include "sim/level_types.h"
#include "sim_fixture.h"
#include "world/image_size.h"
#include "world/ticks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// This is the text for lines the parser rejects outright: types with no builder, numbers past 32
// bits or past plus or minus 1000000, and arguments too large for frame sums.
static const char *CORRUPT = "Fatal error: Corrupt data file.";

class LevelLoader : public SimTest {};

struct FatalCase {
    const char *line;
    const char *text;
};

// Each case appends one bad line to a valid room. fatal_text_of captures the fatal text instead of
// letting it end the test process.
TEST_F(LevelLoader, MalformedLinesEndWithTheirFatalText) {
    const FatalCase cases[] = {
        {"1000 0 0 0 0", CORRUPT},
        {"-1 0 0 0 0", CORRUPT},
        {"99 0 0 0 0", CORRUPT},
        {"52 0 0 0 0", CORRUPT},
        {"93 0 0 0 0", CORRUPT},
        {"94 0 0 0 0", CORRUPT},
        {"0 4294967296 0 0 0", CORRUPT},
        {"0 0 -2147483649 0 0", CORRUPT},
        {"0 99999999999999999999999 0 0 0", CORRUPT},
        {"0 0 0 0 2147483648", CORRUPT},
        {"0 1000001 0 0 0", CORRUPT}, // beyond the coordinate limit
        {"0 0 -1000001 0 0", CORRUPT},
        // Arguments feed frame sums and fuses: a gamma delay near the
        // 32-bit limit would overflow the countdown's frame.
        {"56 0 0 0 2147483647", CORRUPT},
        {"76 0 0 0 1000001", CORRUPT},
        {"89 0 0 -1000001 0", CORRUPT},
        {"8 100 100 1221 0", "Fatal error 0002"},
        {"5 0 0 1321 0", "Fatal error 0002"},
        {"9 0 0 1250 0", "Fatal error 0002"},
        {"45 0 0 190 0", "Fatal error 0002"},
        {"7 100 100 561 0", "Fatal error 0001"},
        {"7 100 100 -10 0", "Fatal error 0001"},
        {"46 0 0 160 5", "Fatal error 0001"},
        {"42 0 0 190 0", "Fatal error 0001"},
    };
    // After a fatal the world may be partly built, so it is reset before the next case.
    for (const FatalCase &c : cases) {
        std::string script = room_lines() + c.line + "\n";
        EXPECT_EQ(fatal_text_of([&] { load(script); }), c.text) << c.line;
        reset_world();
        reset_play_state();
    }
}

// Both entry points give the same text for a path that does not exist: the loader for a single
// file and the loader for a level directory.
TEST_F(LevelLoader, MissingScriptIsABadDataFile) {
    init_headless_library();
    EXPECT_EQ(fatal_text_of([] { load_level_file("/nonexistent/room.txt", build_level_line); }), "Fatal error: Bad data file");
    EXPECT_EQ(fatal_text_of([] { load_level("/nonexistent", build_level_line); }), "Fatal error: Bad data file");
}

// Worked values from the table: a value under 100 in size decodes to receiver 0, while 100 and
// 1201 decode to 1 and 1211 decodes to 2. Negative values follow the same split: -10 gives 0 and
// -100 gives 1.
TEST_F(LevelLoader, LinkModeCodings) {
    struct Case {
        int a, receiver;
    };
    for (Case c : {Case{0, 0}, Case{99, 0}, Case{1201, 1}, Case{1211, 2}, Case{100, 1}, Case{-10, 0}, Case{-100, 1}}) {
        EXPECT_EQ(decode_receiver(c.a), c.receiver) << c.a;
    }
    const int senders[6] = {3, 4, 5, 6, 7, 20};
    // t from 0 to 5 gives 501, 511 and so on up to 551, which decode to senders 3 through 7 and
    // then 20. That is why the floor button below, with a=551, gets link_mode 20.
    for (int t = 0; t < 6; t++) {
        EXPECT_EQ(decode_sender(500 + 10 * t + 1), senders[t]);
    }
}

// Type 31 at (2000,1000) and type 32 at (3024,1768) give a 1024x768 room. The loader adds three
// walls, each 20 thick: a left wall ending at x 2000, a right wall starting at 3024, and a ceiling
// ending at y 1000. The two side walls run from y 980 down to 2048. No floor wall is among the
// three.
TEST_F(LevelLoader, BoundsAloneGiveAnEnclosedRoomFullOfTicks) {
    load("31 2000 1000 0 0\n32 3024 1768 0 0\n");
    std::vector<Entity *> walls = of_kind(KIND_WALL);
    ASSERT_EQ(walls.size(), 3u);
    struct Box {
        int x, y, w, h;
    };
    const Box expected[3] = {{1980, 980, 20, 1068}, {3024, 980, 20, 1068}, {2000, 980, 1024, 20}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(walls[i]->x, expected[i].x);
        EXPECT_EQ(walls[i]->y, expected[i].y);
        EXPECT_EQ(walls[i]->width, expected[i].w);
        EXPECT_EQ(walls[i]->height, expected[i].h);
        EXPECT_TRUE(walls[i]->solid);
    }
    EXPECT_EQ(of_kind(KIND_TICK_LAYER).size(), 1u);
    // The tick layer fills a grid of 12 by 9 cells, which is 108 ticks, because the room holds
    // nothing that blocks a spot.
    EXPECT_EQ(play.ticks_total, 12 * 9); // every cell of the grid
}

TEST_F(LevelLoader, TimepadTargetsAbsoluteOrSecondsBack) {
    // The two pads show the two codings of b. A b of 10004 is stored as param3 -100, while a b of
    // 400 is kept as 400. An a of 1 disables the second pad.
    load(room_lines() + "5 2200 1558 0 10004\n5 2500 1558 1 400\n");
    std::vector<Entity *> pads = of_kind(KIND_TIMEPAD);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0]->param3, -100);
    EXPECT_EQ(pads[0]->state, 23);
    // The pad itself sits 83 to the right of and 115 below the line's point, which matches the
    // type 5 row of the type table.
    EXPECT_EQ(pads[0]->x, 2283);
    EXPECT_EQ(pads[0]->y, 1673);
    EXPECT_EQ(pads[1]->param3, 400);
    EXPECT_EQ(pads[1]->state, 32); // disabled
    EXPECT_TRUE(play.timepad_present);
}

TEST_F(LevelLoader, DoorsButtonsAndLabelsDecodeTheirArgument) {
    // Doors take link a/100 and their mode from decode_receiver, so 1201 gives link 12, mode 1 and
    // 1211 gives link 12, mode 2. The button with a=551 gets link 5 and mode 20 from
    // decode_sender.
    load(room_lines() + "8 2200 1568 1201 0\n8 2300 1568 1211 0\n7 2400 1678 551 0\n11 2500 1200 4 3\n11 2600 1200 5 3\n");
    std::vector<Entity *> doors = of_kind(KIND_DOOR);
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0]->state, 53); // closed
    EXPECT_EQ(doors[0]->link, 12);
    EXPECT_EQ(doors[0]->link_mode, 1);
    EXPECT_EQ(doors[0]->height, 100);
    // The door body starts 20 below the line's y, under the 20-high block that the type 8 build
    // also places.
    EXPECT_EQ(doors[0]->y, 1588);
    EXPECT_EQ(doors[1]->link_mode, 2);
    Entity *button = of_kind(KIND_FLOOR_BUTTON)[0];
    EXPECT_EQ(button->y, 1688); // starts pressed
    EXPECT_EQ(button->param1, 10);
    EXPECT_EQ(button->link, 5);
    EXPECT_EQ(button->link_mode, 20);
    EXPECT_EQ(button->height, 10);
    std::vector<Entity *> labels = of_kind(KIND_ROOM_LABEL);
    // Labels with an even a (4) get param1 255, and those with an odd a (5) get 128.
    EXPECT_EQ(labels[0]->param1, 255);
    EXPECT_EQ(labels[1]->param1, 128);
}

// The same script is loaded for episodes 1 and 30. Only episode 30 keeps the ceiling wall
// described in the bounds test. In both episodes the lift is moved 40 down and made 46 shorter
// than picture 166.
TEST_F(LevelLoader, BigLiftRemovesTheCeilingExceptInTheLastEpisode) {
    std::string script = room_lines() + "67 2400 1400 0 0\n";
    for (int episode : {1, 30}) {
        load(script, episode);
        int ceilings = 0;
        for (Entity *w : of_kind(KIND_WALL)) {
            ceilings += w->x == 2000 && w->y == 980 && w->width == 1024 && w->height == 20;
        }
        EXPECT_EQ(ceilings, episode == 30 ? 1 : 0) << episode;
        Entity *lift = of_kind(KIND_LIFT)[0];
        int w, h;
        image_size(166, &w, &h);
        EXPECT_EQ(lift->y, 1440);
        EXPECT_EQ(lift->height, h - 46);
    }
}

// The ticks must come out identical after the platform clock moves on by 12345, while the box's
// link must change. So the tick layout does not depend on the clock, and the box link does.
TEST_F(LevelLoader, TicksRepeatWhileBoxLinksFollowTheClock) {
    std::string script = room_lines() + "2 2300 1648 0 0\n4 2600 1608 0 0\n";
    load(script);
    std::vector<Tick> first = play.ticks;
    int link = of_kind(KIND_BOX)[0]->link;
    platform.fixed_time += 12345;
    load(script);
    ASSERT_EQ(play.ticks.size(), first.size());
    for (size_t i = 0; i < first.size(); i++) {
        EXPECT_EQ(play.ticks[i].x, first[i].x);
        EXPECT_EQ(play.ticks[i].y, first[i].y);
        EXPECT_EQ(play.ticks[i].variant, first[i].variant);
        EXPECT_EQ(play.ticks[i].phase, first[i].phase);
    }
    EXPECT_NE(of_kind(KIND_BOX)[0]->link, link);
    for (const Tick &t : play.ticks) {
        // No tick may land on a spot that the box or the crate occupies.
        EXPECT_TRUE(tick_spot_free(t.x, t.y));
    }
}

TEST_F(LevelLoader, TickPlacementStopsAtAThousand) {
    // An 8000 by 9000 room has room for more than MAX_TICKS ticks, so placement stops at the
    // limit.
    load("31 2000 1000 0 0\n32 10000 10000 0 0\n");
    EXPECT_EQ(play.ticks_total, MAX_TICKS);
    // Each tick is pushed at the front of the list, so the front one carries the last index handed
    // out.
    EXPECT_EQ(play.ticks.front().index, MAX_TICKS - 1); // newest first
}

TEST_F(LevelLoader, CommentsLongLinesAndShortLines) {
    // The 1000 after 300 spaces lies past the 255-byte limit. Were it read as the start of a new
    // line, type 1000 would be fatal, so a clean load shows the tail is dropped.
    std::string long_comment = "999" + std::string(300, ' ') + "1000 0 0 0 0\n";
    // Here the 1000 past the limit would be the wall's sixth number. It is dropped, and the wall
    // still builds at (2100, 1200).
    std::string long_wall = "0 2100 1200 0 0" + std::string(300, ' ') + "1000\n";
    // A blank line, a line of spaces and "abc" are each skipped. "0 2700" has only two numbers, so
    // its y is 0.
    load(room_lines() + long_comment + long_wall + "\n   \nabc\n0 2500 1300 0 0\n0 2700\n");
    std::vector<Entity *> walls = of_kind(KIND_WALL);
    auto has_wall = [&](int x, int y) {
        for (Entity *w : walls) {
            if (w->x == x && w->y == y) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has_wall(2100, 1200));
    EXPECT_TRUE(has_wall(2500, 1300));
    EXPECT_TRUE(has_wall(2700, 0)); // the missing values are zero, not the last line's
}

TEST_F(LevelLoader, EventLinesBecomeScheduledEvents) {
    // Set before the load so that every event built from the script carries checkpoint_flag 1.
    play.checkpoint_reached = true;
    // Worked values: type 47 with a=301 becomes event 9 with arg1 3 and arg2 1, and types 48, 49
    // and 51 become events 12, 10 and 11. Their frames are 1, b=9 and b=11.
    load(room_lines() + "46 0 0 110 50\n47 0 0 301 75\n48 0 0 0 0\n49 0 0 0 9\n51 0 0 0 11\n");
    struct Want {
        int type, frame, arg1, arg2;
    };
    // Pushed at the head: newest first.
    const Want want[5] = {{11, 11, 0, 0}, {10, 9, 0, 0}, {12, 1, 0, 0}, {9, 75, 3, 1}, {4, 50, 1, 0}};
    ScheduledEvent *ev = play.event_list;
    for (const Want &w : want) {
        ASSERT_NE(ev, nullptr);
        EXPECT_EQ(ev->type, w.type);
        EXPECT_EQ(ev->frame, w.frame);
        EXPECT_EQ(ev->arg1, w.arg1);
        EXPECT_EQ(ev->arg2, w.arg2);
        EXPECT_EQ(ev->checkpoint_flag, 1);
        ev = ev->next;
    }
    // A script with a robot start also schedules event 0 at frame 0, as the next test shows. This
    // script has none.
    EXPECT_EQ(ev, nullptr); // no robot start, so no arrival event
}

TEST_F(LevelLoader, ArrivalLimitIsClampedToNinetyFive) {
    // b is clamped to the range 0 to 95: 200 gives 95, -3 gives 0 and 12 stays 12. The remaining
    // arrivals start equal to the limit.
    for (auto [b, limit] : {std::pair{200, 95}, std::pair{-3, 0}, std::pair{12, 12}}) {
        load(room_lines() + "64 0 0 0 " + std::to_string(b) + "\n");
        EXPECT_EQ(play.arrival_limit, limit);
        EXPECT_EQ(play.arrivals_left, limit);
    }
}

TEST_F(LevelLoader, RobotStartsBeginTheFirstTrack) {
    load(room_lines() + robot_start_line(2200));
    Entity *r = robot();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 2200);
    // The robot is 65 tall, so it stands with its feet on the floor.
    EXPECT_EQ(r->y, FLOOR_Y - 65);
    EXPECT_EQ(r->state, ROBOT_STANDING);
    EXPECT_EQ(r->fade, 0);
    EXPECT_EQ(r->param4, 1);
    ASSERT_NE(play.event_list, nullptr);
    EXPECT_EQ(play.event_list->type, 0);
    EXPECT_EQ(play.event_list->frame, 0);
    EXPECT_EQ(play.event_list->track, r->track_node);
    // The camera centres the 40-wide robot on a 1024-wide screen: 2200 + 20 - 512 = 1708.
    EXPECT_EQ(play.camera_x, 2200 + 20 - 512);

    // A b of 1 on type 1 starts the robot flying in instead of standing.
    load(room_lines() + "1 2150 1568 0 1\n");
    EXPECT_EQ(robot()->state, ROBOT_FLYING_IN);
    // A type 63 booth puts the robot 60 to the right of the line's x, here at 2460, and gives it
    // angle 128.
    load(room_lines() + "63 2400 1500 0 0\n");
    EXPECT_EQ(robot()->state, ROBOT_BOOTH_START);
    EXPECT_EQ(robot()->angle, 128);
    EXPECT_EQ(robot()->x, 2460);
}

TEST_F(LevelLoader, ThemedPicturesKeepTheBaseSize) {
    // Episode 21 loads in theme 2, which shifts picture numbers by 214 here. The wall's size still
    // comes from base picture 72.
    load(room_lines() + "12 2300 1300 0 0\n", 21); // theme 2
    Entity *piece = nullptr;
    for (Entity *w : of_kind(KIND_WALL)) {
        if (w->x == 2300 && w->y == 1300) {
            piece = w;
        }
    }
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->image, 72 + 214);
    int w, h;
    image_size(72, &w, &h);
    EXPECT_EQ(piece->width, w);
    EXPECT_EQ(piece->height, h);
}

// The level archive: the script object "L<episode>" under the password.
// Built here with Allegro's own dat utility.
TEST_F(LevelLoader, ScriptsComeFromThePasswordedArchive) {
    // The test is skipped rather than failed where the dat tool is missing, because the archive is
    // built on the fly.
    if (system("command -v dat >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Allegro's dat utility is not installed";
    }
    init_headless_library();
    // mkdtemp replaces the X's in place, so dir then holds the path of the new directory.
    char dir[] = "/tmp/skelvane_levels_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // Type 96 builds an 80-wide wall, and finding it at (2500,1200) shows that this script, not a
    // shipped one, was loaded.
    std::string script = room_lines() + "96 2500 1200 0 0\n";
    std::string path = std::string(dir) + "/L7";
    FILE *f = fopen(path.c_str(), "w");
    fwrite(script.data(), 1, script.size(), f);
    fclose(f);
    // The script is stored under the object name L7 with the loader's password, so load_level
    // finds it when the current episode is 7.
    std::string cmd = std::string("cd ") + dir + " && dat -007 " + level_archive_password() +
                      " -a -k -t DATA skelvane2.dat L7 >/dev/null 2>&1";
    ASSERT_EQ(system(cmd.c_str()), 0);
    session.current_episode = 7;
    load_level(dir, build_level_line);
    bool found = false;
    for (Entity *w : of_kind(KIND_WALL)) {
        found |= w->x == 2500 && w->y == 1200 && w->width == 80;
    }
    EXPECT_TRUE(found);
    // The right bound of 3024 from room_lines shows that the whole script was read, not only its
    // last line.
    EXPECT_EQ(play.room_right, 3024);
    // The archive holds no L8, so episode 8 gives the same fatal as a missing file.
    session.current_episode = 8;
    EXPECT_EQ(fatal_text_of([&] { load_level(dir, build_level_line); }), "Fatal error: Bad data file");
    std::string clean = std::string("rm -rf ") + dir;
    EXPECT_EQ(system(clean.c_str()), 0);
}

// A damaged level archive is a bad data file, never another room: cut
// short, or with garbage spliced in before or inside the first script.
TEST_F(LevelLoader, DamagedArchiveIsABadDataFile) {
    init_headless_library();
    // This reads the archive from the build tree. The size check guards the cuts and splices below
    // against an archive that is missing or tiny.
    std::ifstream in(std::string(SKELVANE_BUILD_DIR) + "/" + LEVEL_ARCHIVE, std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 1000u);
    char dir[] = "/tmp/skelvane_damaged_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string archive = std::string(dir) + "/" + LEVEL_ARCHIVE;
    // The padding is 4096 copies of one byte, spliced in or appended to break the archive.
    const std::string garbage(4096, '\x5a');
    // The five kinds of damage are: cut in half, one byte short, garbage at offset 200, garbage in
    // the middle, and garbage appended.
    const std::string damaged[] = {
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1),
        whole.substr(0, 200) + garbage + whole.substr(200),
        whole.substr(0, whole.size() / 2) + garbage + whole.substr(whole.size() / 2),
        whole + garbage,
    };
    session.current_episode = 1;
    for (const std::string &bytes : damaged) {
        // Each damaged copy overwrites the archive file in full before the load.
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(fatal_text_of([&] { load_level(dir, build_level_line); }), "Fatal error: Bad data file")
            << bytes.size() << " bytes";
    }
    // The intact archive is written back and must load with no fatal text, which shows that the
    // failures above came from the damage.
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << whole;
    EXPECT_EQ(fatal_text_of([&] { load_level(dir, build_level_line); }), "");
    std::filesystem::remove_all(dir);
}
