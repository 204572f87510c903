// A records file of the test's own in a fresh temporary directory, and the
// settings and seams the records touch put back afterwards.
#pragma once

#include "frame/platform.h"
#include "frame/settings.h"
#include "front/records.h"
#include "front/replay_store.h"
#include "front/wiring.h"
#include "play/seams.h"
#include "sim/seams.h"
#include "view/seams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

// The seams wire_front() installs, unset again.
inline void unwire_records() {
    sim_seams.records_has_time = nullptr;
    sim_seams.records_has_milp = nullptr;
    sim_seams.memory_best = nullptr;
    sim_seams.memory_best_store = nullptr;
    view_seams.records_best = nullptr;
    play_seams.records_update = nullptr;
    play_seams.replay_load = nullptr;
    play_seams.replay_save = nullptr;
}

class RecordsTest : public ::testing::Test {
protected:
    std::string dir;
    std::string path;

    void SetUp() override {
        platform_reset(PLATFORM_HEADLESS);
        char tmpl[] = "/tmp/skelvane_records_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/levels.dat";
        reset_settings();
        reset_records_state(path);
        // A win stored by a test saves no replay into a shared directory.
        reset_replay_files(dir + "/replays");
    }

    void TearDown() override {
        unwire_records();
        reset_records_state();
        reset_replay_files();
        reset_settings();
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
    }

    static std::vector<uint8_t> file_bytes(const std::string &p) {
        std::vector<uint8_t> out;
        FILE *f = fopen(p.c_str(), "rb");
        if (!f) {
            return out;
        }
        int c;
        while ((c = fgetc(f)) != EOF) {
            out.push_back((uint8_t)c);
        }
        fclose(f);
        return out;
    }

    static void put_file(const std::string &p, const std::vector<uint8_t> &bytes) {
        FILE *f = fopen(p.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // An empty vector may hold no buffer at all: write nothing then.
        if (!bytes.empty()) {
            ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        ASSERT_EQ(fclose(f), 0);
    }

    static bool exists(const std::string &p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0;
    }

    RecordsVerdict verdict_on_disk() const {
        RecordsRead r;
        read_records_file(path, &r);
        return r.verdict;
    }

    // The image of a block, its integrity value made with weighting `w`.
    static std::vector<uint8_t> image_of(const RecordsBlock &b, Weighting w = WEIGHTING_CURRENT) {
        std::vector<uint8_t> bytes(RECORDS_FILE_BYTES);
        encode_records_file(b, bytes.data());
        uint32_t v = integrity_value(bytes.data() + 4, w);
        for (int i = 0; i < 4; i++) {
            bytes[i] = (uint8_t)(v >> (8 * i));
        }
        return bytes;
    }
};
