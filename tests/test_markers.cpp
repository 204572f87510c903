// Markers: invisible, but in the core of episode 29 a free marker sheds a
// spinning shard every ten frames.
#include "sim/marker.h"
#include "test_boxes_fixture.h"

struct MarkerCase {
    int episode;
    int id;
    bool covered;
    int shards; // over 20 frames
};

TEST_F(MechTest, MarkersShedShardsOnlyFreeInTheCore) {
    const MarkerCase cases[] = {
        {29, 5, false, 2}, {29, MARKER_PARKING, false, 0}, {29, 5, true, 0}, {28, 5, false, 0},
    };
    for (const MarkerCase &c : cases) {
        SetUp();
        std::string cover = c.covered ? line(2, 2400, FLOOR_Y - 40) : "";
        load(room_lines() + line(85, 2400, FLOOR_Y - 40, 0, c.id) + cover, c.episode);
        steps(20);
        EXPECT_EQ(count_particles(49), c.shards) << c.episode << " " << c.id << " " << c.covered;
        TearDown();
    }
}
