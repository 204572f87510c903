// Shared set-up of the dialog tests: headless platform, a fresh play state
// and dialog state, recorded sounds, and steps or lines of a test's own.
#pragma once

#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "sim/dialog.h"
#include "sim/seams.h"
#include "sim/text_table.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <gtest/gtest.h>

#include <vector>

class DialogTest : public ::testing::Test {
protected:
    // Headless, samples are only ever compared by address.
    SAMPLE fake_samples[SOUND_COUNT] = {};
    const char *const *real_lines = nullptr;
    std::vector<const char *> lines;
    std::vector<DialogStep> steps;

    void SetUp() override {
        platform_reset(PLATFORM_HEADLESS);
        reset_play_state();
        world = World();
        settings = Settings();
        reset_dialog_attempt();
        forget_dialog_history();
        reset_sim_seams();
        build_dialogs();
        for (int i = 0; i < SOUND_COUNT; i++) {
            res.sounds[i] = &fake_samples[i];
        }
        real_lines = text_table.lines;
    }

    void TearDown() override {
        text_table.lines = real_lines;
        for (SAMPLE *&s : res.sounds) {
            s = nullptr;
        }
        reset_dialog_attempt();
        forget_dialog_history();
        reset_sim_seams();
        reset_play_state();
        world = World();
        settings = Settings();
        platform_reset(PLATFORM_HEADLESS);
    }

    // Replaces the dialog lines with the test's own, numbered from 0.
    void use_lines(std::vector<const char *> texts) {
        lines = texts;
        lines.resize(DIALOG_LINES, "-");
        text_table.lines = lines.data();
    }

    // Makes the given steps the running sequence, with the first one's
    // panel active as if it had just become current.
    void run_steps(std::vector<DialogStep> list, int number = 50) {
        steps = list;
        for (size_t i = 0; i < steps.size(); i++) {
            steps[i].next = i + 1 < steps.size() ? &steps[i + 1] : nullptr;
        }
        dialog.current_step = &steps[0];
        dialog.current_dialog = number;
        dialog.panels[steps[0].panel].active = true;
    }

    // Steps until the current step has the given opcode; false if the
    // sequence ends first.
    static bool step_until(int op, int limit = 20000) {
        for (int i = 0; i < limit && dialog_running(); i++) {
            if (dialog.current_step->op == op) {
                return true;
            }
            step_dialog();
            play.frame_counter++;
        }
        return dialog_running() && dialog.current_step->op == op;
    }

    std::vector<SoundCall> heard(int sound) const {
        std::vector<SoundCall> calls;
        for (const SoundCall &c : platform.sound_log) {
            if (c.op == SOUND_PLAY && c.sample == &fake_samples[sound]) {
                calls.push_back(c);
            }
        }
        return calls;
    }
};
