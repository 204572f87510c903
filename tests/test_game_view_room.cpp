// Whole-room pictures: the room's own bounds (or the box around its
// entities), the same entity drawing as the game view, robot paths on top,
// and a PNG file that reads back as the bitmap.
#include "test_game_view_fixture.h"
#include "view/render_room.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <zlib.h>

// 0xF81F is the 16-bit mask colour: pixels of this value in an image are transparent, so the
// checks below skip them rather than expect them in the picture.
static constexpr int MASK16 = 0xF81F;

// Reads four bytes from `at` as a big-endian number. PNG stores chunk lengths, CRCs and the IHDR
// size this way. The caller must keep at + 3 inside the vector.
static uint32_t be32(const std::vector<uint8_t> &b, size_t at) {
    return (uint32_t)b[at] << 24 | (uint32_t)b[at + 1] << 16 | (uint32_t)b[at + 2] << 8 | b[at + 3];
}

TEST_F(GameView, RoomPictureCoversTheRoomAndDrawsEntitiesWhereTheyAre) {
    // Bounds 100..2100 by 50..1250 give a 2000 by 1200 picture, and room point (x, y) lands at (x
    // - 100, y - 50). So the wall at (1600, 1100) is expected at (1500, 1050) and the robot at
    // (300, 200) at (200, 150).
    play.room_left = 100, play.room_top = 50, play.room_right = 2100, play.room_bottom = 1250;
    place(KIND_WALL, 0, 1600, 1100);
    Entity *r = place(KIND_ROBOT, 1, 300, 200);
    // A flipped robot is mirrored, so its image column x is looked for at column w - 1 - x.
    r->flip = 1;
    RoomRect area = room_extent();
    EXPECT_EQ(area.left, 100);
    EXPECT_EQ(area.bottom, 1250);
    BITMAP *b = render_room_bitmap(area, {});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->w, 2000);
    EXPECT_EQ(b->h, 1200);
    BITMAP *wall = res.images[0], *robot = res.images[1];
    int wrong = 0;
    for (int y = 0; y < wall->h; y++) {
        for (int x = 0; x < wall->w; x++) {
            int c = getpixel(wall, x, y);
            // Counts each visible image pixel whose colour is not found at its shifted spot in the
            // picture.
            wrong += c != MASK16 && getpixel(b, 1500 + x, 1050 + y) != c;
        }
    }
    for (int y = 0; y < robot->h; y++) {
        for (int x = 0; x < robot->w; x++) {
            int c = getpixel(robot, x, y);
            wrong += c != MASK16 && getpixel(b, 200 + robot->w - 1 - x, 150 + y) != c;
        }
    }
    EXPECT_EQ(wrong, 0);
    destroy_bitmap(b);
}

TEST_F(GameView, RoomPictureWithoutBoundsTakesTheEntitiesBox) {
    // With all bounds zero, room_extent falls back to the box around the entities. The robot
    // parked at (1000, 1000) must stay outside it, which the bottom of 440 shows.
    play.room_right = play.room_left = 0;
    play.room_bottom = play.room_top = 0;
    place(KIND_WALL, 0, 500, 400);
    Entity *r = place(KIND_ROBOT, 1, 1900, 300);
    r->draw_dx = -49, r->draw_dy = -27;
    place(KIND_ROBOT, 1, 1000, 1000); // parked: not part of the room
    RoomRect a = room_extent();
    EXPECT_EQ(a.left, 500);
    // 273 is the robot's y of 300 plus its draw_dy of -27.
    EXPECT_EQ(a.top, 273);
    // 1851 is the robot's x of 1900 plus its draw_dx of -49.
    EXPECT_EQ(a.right, 1851 + res.images[1]->w);
    EXPECT_EQ(a.bottom, 440);
}

TEST_F(GameView, RoomPicturePathsAreDrawnOnTop) {
    play.room_left = 0, play.room_top = 0, play.room_right = 1500, play.room_bottom = 900;
    place(KIND_WALL, 0, 400, 300);
    RoomPath p;
    p.points = {{100, 320}, {700, 320}, {700, 800}};
    p.r = 0, p.g = 255, p.b = 0;
    // The room starts at 0, so picture coordinates equal room coordinates: a line from (100, 320)
    // right to (700, 320), then down to (700, 800).
    BITMAP *b = render_room_bitmap(room_extent(), {p});
    ASSERT_NE(b, nullptr);
    int green = makecol16(0, 255, 0);
    for (int x = 100; x <= 700; x += 50) {
        EXPECT_EQ(getpixel(b, x, 320), green) << x; // over the wall too
    }
    for (int y = 320; y <= 800; y += 40) {
        EXPECT_EQ(getpixel(b, 700, y), green) << y;
    }
    // One pixel left of the first point must stay unpainted, so the path does not run past its
    // ends.
    EXPECT_NE(getpixel(b, 99, 320), green);
    destroy_bitmap(b);
}

TEST_F(GameView, RoomPictureIsWrittenAsPngThatReadsBack) {
    play.room_left = 0, play.room_top = 0, play.room_right = 1200, play.room_bottom = 800;
    play.horizon_y = 300;
    place(KIND_WALL, 0, 400, 300);
    Entity *w = place(KIND_BACK_DECOR, 90, 700, 100);
    w->state = 75;
    std::string path = (std::filesystem::temp_directory_path() / "skelvane_room_test.png").string();
    ASSERT_TRUE(render_room(path.c_str(), {}));

    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 33u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(memcmp(file.data(), signature, 8), 0);
    // Width at 16 and height at 20 follow the 8-byte signature plus the IHDR chunk's 4-byte length
    // and 4-byte type.
    EXPECT_EQ(be32(file, 16), 1200u);
    EXPECT_EQ(be32(file, 20), 800u);

    // Gather the IDAT data, inflate it and compare with the bitmap drawn
    // the same way.
    std::vector<uint8_t> packed;
    // Each chunk takes 12 + len bytes: length, type, data and a CRC over type and data. The loop
    // stops once fewer than 12 bytes remain.
    for (size_t at = 8; at + 12 <= file.size();) {
        uint32_t len = be32(file, at);
        std::string type(file.begin() + at + 4, file.begin() + at + 8);
        uLong crc = crc32(0L, file.data() + at + 4, len + 4);
        EXPECT_EQ(crc, be32(file, at + 8 + len)) << type;
        if (type == "IDAT") {
            packed.insert(packed.end(), file.begin() + at + 8, file.begin() + at + 8 + len);
        }
        at += 12 + len;
    }
    // Each of the 800 rows holds one filter byte and then 3 bytes per pixel: 3601 bytes.
    std::vector<uint8_t> raw(800 * (1200 * 3 + 1));
    uLongf raw_len = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &raw_len, packed.data(), packed.size()), Z_OK);
    ASSERT_EQ(raw_len, raw.size());
    BITMAP *b = render_room_bitmap(room_extent(), {});
    int wrong = 0;
    // Samples every 7th row and every 3rd column instead of all 960000 pixels.
    for (int y = 0; y < 800; y += 7) {
        for (int x = 0; x < 1200; x += 3) {
            int c = getpixel(b, x, y);
            // The + 1 skips the row's filter byte.
            const uint8_t *p = &raw[y * (1200 * 3 + 1) + 1 + x * 3];
            wrong += p[0] != getr16(c) || p[1] != getg16(c) || p[2] != getb16(c);
        }
    }
    EXPECT_EQ(wrong, 0);
    destroy_bitmap(b);
    std::filesystem::remove(path);
}

TEST_F(GameView, RoomPictureRefusesEmptyAndHugeAreas) {
    // An empty area and a very large one both give nullptr instead of a bitmap.
    EXPECT_EQ(render_room_bitmap({0, 0, 0, 100}, {}), nullptr);
    EXPECT_EQ(render_room_bitmap({0, 0, 100000, 100000}, {}), nullptr);
}
