// Whole rooms for the simulation tests: a level script built in memory, a
// headless keyboard, a fixed clock, and fatal errors turned into exceptions.
#pragma once

#include "frame/platform.h"
#include "play/run.h"
#include "play/tape.h"
#include "sim/dialog.h"
#include "sim/level_types.h"
#include "sim/robot.h"
#include "sim/world_update.h"
#include "world/entity.h"
#include "world/image_size.h"
#include "world/level_loader.h"
#include "world/play_state.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct FatalError {
    std::string text;
};

[[noreturn]] inline void throw_fatal(const char *text) {
    throw FatalError{text};
}

// The fatal text a callable stops with, or "" when it returns.
template <typename F>
std::string fatal_text_of(F &&f) {
    try {
        f();
    } catch (const FatalError &e) {
        return e.text;
    }
    return "";
}

// A 1024x768 room at (2000, 1000) with a floor of invisible 80x80 blocks
// (type 96, whose size does not depend on any picture) whose top is at y 1688.
inline std::string room_lines() {
    std::string s = "31 2000 1000 0 0\n32 3024 1768 0 0\n";
    for (int x = 2000; x < 3024; x += 80) {
        s += "96 " + std::to_string(x) + " 1688 0 0\n";
    }
    return s;
}

constexpr int FLOOR_Y = 1688;
// A robot start line whose robot stands on the floor at left edge x.
inline std::string robot_start_line(int robot_x) {
    return "1 " + std::to_string(robot_x - 50) + " " + std::to_string(FLOOR_Y - 65 - 55) + " 0 0\n";
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_reset(PLATFORM_HEADLESS);
        platform.fatal_hook = throw_fatal;
        reset_world();
        reset_play_state();
        // A dialog shown by the test before must not count as shown here.
        reset_dialog_attempt();
        build_animation_table();
    }
    void TearDown() override {
        reset_world();
        reset_play_state();
        platform_reset(PLATFORM_HEADLESS);
    }

    static void load(const std::string &script, int episode = 1) {
        session.current_episode = episode;
        apply_episode_environment();
        load_level_text(script.data(), script.size(), build_level_line);
    }

    // Holds `keys` (track control bits) for one world step.
    static void step(int controls = 0) {
        platform_set_key(KEY_LEFT, controls & CONTROL_LEFT);
        platform_set_key(KEY_RIGHT, controls & CONTROL_RIGHT);
        platform_set_key(KEY_UP, controls & CONTROL_PROPELLER);
        platform_set_key(KEY_DOWN, controls & CONTROL_ACTION);
        update_world(0, 0, -1, false);
    }
    static void steps(int n, int controls = 0) {
        for (int i = 0; i < n; i++) {
            step(controls);
        }
    }

    static std::vector<Entity *> of_kind(int kind) {
        std::vector<Entity *> out;
        for (Entity *e = world.head; e; e = e->next) {
            if (e->kind == kind) {
                out.push_back(e);
            }
        }
        return out;
    }
    static Entity *robot() { return world.present_robot; }
};
