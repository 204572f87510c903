// Golden pictures: frames of small rooms saved by the headless run's
// shots (what `skelvane-tool run --shots` writes) compared pixel for pixel
// with the committed references in tests/golden. When the art changes on
// purpose, tools/regen_goldens.sh rewrites the references.
#include "frame/display.h"
#include "frame/platform.h"
#include "frame/startup.h"
#include "play/play_loop.h"
#include "play/run.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string source_path(const std::string &rel) {
    return std::string(SKELVANE_SOURCE_DIR) + "/" + rel;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

uint32_t be32(const unsigned char *p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// Reads the PNGs our writer makes: 8-bit RGB, unfiltered rows.
bool read_png(const std::string &path, Picture *pic) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 8) {
        return false;
    }
    std::vector<unsigned char> packed;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        uint32_t len = be32(&bytes[at]);
        std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        const unsigned char *data = &bytes[at + 8];
        if (at + 12 + len > bytes.size()) {
            return false;
        }
        if (type == "IHDR") {
            pic->width = (int)be32(data);
            pic->height = (int)be32(data + 4);
            if (data[8] != 8 || data[9] != 2) {
                return false;
            }
        } else if (type == "IDAT") {
            packed.insert(packed.end(), data, data + len);
        }
        at += 12 + len;
    }
    size_t row = (size_t)pic->width * 3 + 1;
    std::vector<unsigned char> raw(row * pic->height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) {
        return false;
    }
    pic->rgb.clear();
    for (int y = 0; y < pic->height; y++) {
        if (raw[y * row] != 0) {
            return false;
        }
        pic->rgb.insert(pic->rgb.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
    }
    return true;
}

std::vector<long> golden_ticks(const std::string &golden_dir) {
    std::ifstream in(source_path(golden_dir + "/shots.txt"));
    std::string line;
    std::getline(in, line);
    std::vector<long> ticks;
    std::stringstream s(line);
    std::string word;
    while (std::getline(s, word, ',')) {
        ticks.push_back(std::stol(word));
    }
    return ticks;
}

// Plays `room` with `tape` and compares the shots listed in golden_dir's
// shots.txt with the references beside it.
void expect_golden_shots(const std::string &room, const std::string &tape, const std::string &golden_dir) {
    platform_reset(PLATFORM_HEADLESS);
    startup();
    RunOptions opt;
    opt.level_file = source_path(room);
    std::string error;
    ASSERT_TRUE(load_tape_file(source_path(tape).c_str(), &opt.tape, &error)) << error;
    opt.shots = golden_ticks(golden_dir);
    ASSERT_FALSE(opt.shots.empty());
    char dir[] = "/tmp/skelvane_golden_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    opt.shot_dir = dir;
    std::string out;
    HeadlessRun run;
    run_headless(opt, &out, &run);
    EXPECT_EQ(run.shots_failed, 0);
    for (long t : opt.shots) {
        SCOPED_TRACE(t);
        std::string name = "tick_" + std::to_string(t) + ".png";
        Picture got, want;
        ASSERT_TRUE(read_png(std::string(dir) + "/" + name, &got));
        ASSERT_TRUE(read_png(source_path(golden_dir + "/" + name), &want)) << "no reference " << name;
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        size_t differing = 0;
        for (size_t i = 0; i < got.rgb.size(); i += 3) {
            differing += got.rgb[i] != want.rgb[i] || got.rgb[i + 1] != want.rgb[i + 1] ||
                         got.rgb[i + 2] != want.rgb[i + 2];
        }
        EXPECT_EQ(differing, 0u) << name << " differs from its reference";
        remove((std::string(dir) + "/" + name).c_str());
    }
    rmdir(dir);
    reset_play_loop();
    shutdown();
}

} // namespace

TEST(Golden, ShotsOfTheTestRoomMatchTheReferences) {
    expect_golden_shots("tests/data/golden_room.txt", "tests/data/golden.tape", "tests/golden");
}

// Lifts in their shaft, the skylift and the lift core with its nodes while
// a volley crosses the room.
TEST(Golden, ShotsOfTheLiftsRoomMatchTheReferences) {
    expect_golden_shots("tests/data/machines_room_lifts.txt", "tests/data/machines_lifts.tape",
                        "tests/golden/machines_lifts");
}

// The machines: hyper-chambers with their glows, polyboxes, a running pod
// with its gauge and sparkles, a memory-game score.
TEST(Golden, ShotsOfTheMachinesRoomMatchTheReferences) {
    expect_golden_shots("tests/data/machines_room.txt", "tests/data/machines.tape", "tests/golden/machines");
}
