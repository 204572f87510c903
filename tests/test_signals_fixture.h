// Rooms for the mechanism tests: the sim fixture with recorded sounds, a
// floor with a button pit, and a probe that logs what a channel carries.
#pragma once

#include "frame/resources.h"
#include "sim_fixture.h"

#include <utility>

struct Heard {
    int sound;
    int freq;
};

class SignalTest : public SimTest {
protected:
    // Headless, samples are only ever compared by address.
    SAMPLE fake_samples[SOUND_COUNT] = {};
    Entity *probe = nullptr;
    std::vector<std::pair<int, int>> probe_log; // frame, signal

    void SetUp() override {
        SimTest::SetUp();
        for (int i = 0; i < SOUND_COUNT; i++) {
            res.sounds[i] = &fake_samples[i];
        }
    }
    void TearDown() override {
        for (SAMPLE *&s : res.sounds) {
            s = nullptr;
        }
        SimTest::TearDown();
    }

    // Loads a room with empty logs, so that cases of a table start afresh.
    void load(const std::string &script, int episode = 1) {
        probe = nullptr;
        probe_log.clear();
        reset_world();
        reset_play_state();
        SimTest::load(script, episode);
        platform.sound_log.clear();
    }

    // How often sound `sound` started (at `freq`, when given).
    int heard(int sound, int freq = -1) const {
        int n = 0;
        for (const SoundCall &c : platform.sound_log) {
            if (c.op == SOUND_PLAY && c.sample == &fake_samples[sound] && (freq < 0 || c.freq == freq)) {
                n++;
            }
        }
        return n;
    }

    // A floor at FLOOR_Y from 2000 to 3024 with an 80-px block at pit_x
    // sunk by `depth`, so that a button of that height in the pit is level
    // with the floor and things slide onto it.
    static std::string pit_room(int pit_x, int depth) {
        std::string s = "31 2000 1000 0 0\n32 3024 1768 0 0\n";
        for (int x = 2000; x < 3024; x += 80) {
            if (x == pit_x) {
                s += "96 " + std::to_string(x) + " " + std::to_string(FLOOR_Y + depth) + " 0 0\n";
            } else if (x > pit_x && x < pit_x + 80) {
                continue;
            } else {
                s += "96 " + std::to_string(x) + " " + std::to_string(FLOOR_Y) + " 0 0\n";
            }
        }
        return s;
    }

    static std::string line(int type, int x, int y, int a, int b) {
        return std::to_string(type) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
               std::to_string(a) + " " + std::to_string(b) + "\n";
    }

    // The robot's start line for a robot whose box has its top-left at (x, y).
    static std::string robot_at(int x, int y) { return line(1, x - 50, y - 55, 0, 0); }

    // A do-nothing entity on `link`, outside the room, after every sender
    // in the list: it sees a send in the frame it happens.
    // Cases of a table share the test: each starts with empty logs.
    void add_probe(int link) {
        probe_log.clear();
        platform.sound_log.clear();
        probe = create_entity(KIND_ROBOT_SHELL);
        probe->link = link;
        probe->x = probe->y = -10000;
    }
    // One world step; the probe's pending signal is logged and cleared.
    void probed_step(int controls = 0) {
        step(controls);
        if (probe && probe->signal != NO_SIGNAL) {
            probe_log.push_back({play.frame_counter, probe->signal});
            probe->signal = NO_SIGNAL;
        }
    }
    void probed_steps(int n, int controls = 0) {
        for (int i = 0; i < n; i++) {
            probed_step(controls);
        }
    }
    std::vector<int> probe_values() const {
        std::vector<int> v;
        for (const auto &p : probe_log) {
            v.push_back(p.second);
        }
        return v;
    }

    Entity *first_of(int kind) {
        std::vector<Entity *> all = of_kind(kind);
        return all.empty() ? nullptr : all[0];
    }
};
