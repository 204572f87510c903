// The strip's thumbnails in the archive the game reads: a designed room's
// is drawn from the room itself, replacing the "in construction" picture
// of the base archive; a room not designed yet keeps that picture.
#include "frame/asset_ids.h"
#include "frame/resources.h"
#include "frame/startup.h"
#include "front/availability.h"
#include "front/selection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const std::string ARCHIVE = std::string(SKELVANE_ARCHIVE_DIR) + "/skelvane.dat";
const std::string BASE_ARCHIVE = std::string(SKELVANE_ARCHIVE_DIR) + "/assets/work/base/skelvane.dat";

bool room_is_designed(int episode) {
    std::ifstream in(std::string(SKELVANE_SOURCE_DIR) + "/levels/L" + std::to_string(episode) + ".txt");
    std::string first;
    std::getline(in, first);
    return first.find("placeholder room") == std::string::npos;
}

struct Picture {
    DATAFILE *object = nullptr;
    explicit Picture(const std::string &archive, int image) {
        char name[32];
        snprintf(name, sizeof name, "IMAGE%d_BMP", image);
        object = load_typed_object(archive.c_str(), name, DAT_BITMAP);
    }
    ~Picture() {
        if (object) {
            unload_datafile_object(object);
        }
    }
    BITMAP *bitmap() const {
        return object ? static_cast<BITMAP *>(object->dat) : nullptr;
    }
};

// Share of the pixels in which two same-sized pictures differ.
double differing_share(BITMAP *a, BITMAP *b) {
    long differ = 0;
    for (int y = 0; y < a->h; y++) {
        for (int x = 0; x < a->w; x++) {
            differ += getpixel(a, x, y) != getpixel(b, x, y);
        }
    }
    return (double)differ / (a->w * a->h);
}

} // namespace

TEST(Thumbnails, EveryRoomsThumbnailIsItsRoomOrInConstruction) {
    init_headless_library();
    std::ifstream base(BASE_ARCHIVE);
    if (!base) {
        GTEST_SKIP() << "no base archive beside " << ARCHIVE;
    }
    int designed = 0;
    for (int index = 0; index < SELECTION_EPISODES; index++) {
        if (is_challenge_index(index)) {
            continue; // the challenges share one drawn picture
        }
        int image = thumbnail_image(index, true);
        Picture shipped(ARCHIVE, image), construction(BASE_ARCHIVE, image);
        ASSERT_TRUE(shipped.bitmap() && construction.bitmap()) << "image " << image;
        ASSERT_EQ(shipped.bitmap()->w, construction.bitmap()->w);
        ASSERT_EQ(shipped.bitmap()->h, construction.bitmap()->h);
        double share = differing_share(shipped.bitmap(), construction.bitmap());
        if (room_is_designed(index + 1)) {
            designed++;
            EXPECT_GT(share, 0.5) << "room " << index + 1 << " is designed: its thumbnail must be drawn from it";
        } else {
            EXPECT_EQ(share, 0.0) << "room " << index + 1 << " is not designed: in construction";
        }
    }
    EXPECT_GT(designed, 0);
}
