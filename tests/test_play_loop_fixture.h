// Whole episodes through the real play loop, headless: a room from a
// script, keys held for loop iterations, and the world's persistent state
// captured so that two ways of reaching a frame can be compared.
#pragma once

#include "frame/settings.h"
#include "play/checkpoint.h"
#include "play/end_sequence.h"
#include "play/game.h"
#include "play/loop_keys.h"
#include "play/loop_steps.h"
#include "play/play_loop.h"
#include "play/rewind.h"
#include "sim_fixture.h"
#include "view/view_state.h"
#include "world/snapshot.h"

#include <functional>
#include <sstream>

// A persistent entity as it stands, without its list links.
struct EntityCopy {
    Entity e;
};

struct WorldCapture {
    int frame = 0;
    int input_mode = 0;
    int present_instance = -1;
    std::vector<Entity> entities;
};

inline WorldCapture capture_world() {
    WorldCapture c;
    c.frame = play.frame_counter;
    c.input_mode = play.input_mode;
    c.present_instance = world.present_robot ? world.present_robot->param4 : -1;
    for (const Entity *e = world.head; e; e = e->next) {
        if (is_persistent_kind(e->kind)) {
            Entity copy = *e;
            copy.next = copy.prev = nullptr;
            c.entities.push_back(copy);
        }
    }
    return c;
}

// The first difference between two captures, or "" when they agree. The
// track position of an instance that is present in one of them is not
// compared: the present instance points at its track's tail, a past one at
// the record it replays next.
inline std::string capture_difference(const WorldCapture &a, const WorldCapture &b) {
    std::ostringstream out;
    if (a.frame != b.frame || a.input_mode != b.input_mode) {
        out << "frame " << a.frame << "/" << b.frame << " input_mode " << a.input_mode << "/" << b.input_mode;
        return out.str();
    }
    if (a.entities.size() != b.entities.size()) {
        out << "entity count " << a.entities.size() << "/" << b.entities.size() << " kinds";
        for (const Entity &e : a.entities) {
            out << " " << e.kind << ":" << e.state;
        }
        out << " /";
        for (const Entity &e : b.entities) {
            out << " " << e.kind << ":" << e.state;
        }
        return out.str();
    }
    for (size_t i = 0; i < a.entities.size(); i++) {
        const Entity &x = a.entities[i], &y = b.entities[i];
#define SAME(f)                                                                                                       \
    if (x.f != y.f) {                                                                                                  \
        out << "entity " << i << " (kind " << x.kind << ") " #f " " << x.f << "/" << y.f;                            \
        return out.str();                                                                                              \
    }
        SAME(kind) SAME(x) SAME(y) SAME(prev_x) SAME(prev_y) SAME(width) SAME(height) SAME(push_x) SAME(push_y)
        SAME(param1) SAME(param2) SAME(solid) SAME(link) SAME(param3) SAME(param4) SAME(counter1) SAME(counter2)
        SAME(counter3) SAME(carry_stamp) SAME(link_mode) SAME(angle) SAME(image) SAME(draw_dx) SAME(draw_dy)
        SAME(fade) SAME(shrink) SAME(anim) SAME(anim_tick) SAME(state) SAME(signal) SAME(subtype)
        SAME(flip) SAME(frame_image)
        bool present = x.kind == KIND_ROBOT && (x.param4 == a.present_instance || x.param4 == b.present_instance);
        if (!present) {
            SAME(track_node)
        }
#undef SAME
    }
    return "";
}

class PlayLoopTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        reset_play_loop();
        // A pause shows one frame and ends: the keys held through these
        // iterations would otherwise keep it open for ever.
        loop.pause_tick = [] { return false; };
        reset_settings();
        episode_source = EpisodeSource();
        reset_view_state();
        // The loop runs as the game does: with its seams in place.
        wire_game();
    }
    void TearDown() override {
        free_snapshots();
        free_checkpoint();
        reset_play_loop();
        episode_source = EpisodeSource();
        SimTest::TearDown();
    }

    // An episode of the script through the loop's own start.
    static void begin(const std::string &script, int episode = 1, int speed = 0) {
        episode_source.level_text = script;
        session.current_episode = episode;
        settings.default_speed = speed;
        apply_speed_setting();
        loop.draw = false;
        ASSERT_EQ(begin_episode(nullptr, 0, false), 0);
    }

    static void hold(const std::vector<int> &keys) {
        static const int ALL[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER, KEY_ENTER_PAD, KEY_SPACE,
                                  KEY_ESC,  KEY_R,     KEY_U,  KEY_P,    KEY_F,     KEY_F1,        KEY_S, KEY_H};
        for (int k : ALL) {
            platform_set_key(k, false);
        }
        for (int k : keys) {
            platform_set_key(k, true);
        }
    }

    // One loop iteration with `keys` held; returns the loop's code.
    static int iterate(const std::vector<int> &keys = {}) {
        hold(keys);
        return loop_iteration();
    }
    static int iterate_n(int n, const std::vector<int> &keys = {}) {
        for (int i = 0; i < n; i++) {
            int r = iterate(keys);
            if (r) {
                return r;
            }
        }
        return 0;
    }
    // Iterations while `more` holds, at most `limit`; the code if one came.
    static int iterate_while(const std::function<bool()> &more, const std::vector<int> &keys = {},
                             int limit = 3000) {
        for (int n = 0; n < limit && more(); n++) {
            int r = iterate(keys);
            if (r) {
                return r;
            }
        }
        return 0;
    }
    static void reset_play_loop_counters() {
        loop.iterations = loop.world_steps = loop.frames_drawn = loop.ticks_waited = loop.waited_ms = 0;
    }
    // In exit_room: waits 20 frames, then flies into the door, so that a
    // replay from frame 10 still finds the robot.
    static void reach_exit_late() {
        iterate_n(20);
        iterate_while([] { return play.end_counter == 0; }, {KEY_UP}, 50);
    }
    static void open_curtain() {
        iterate_while([] { return loop.state == LOOP_OPENING; });
    }
};

// A room whose exit the robot reaches by flying up on its third tick.
inline std::string exit_room() {
    return room_lines() + "45 2300 1568 0 0\n" + robot_start_line(2340);
}
