// Rooms with loose objects and hazards: the simulation fixture with every
// sound sample stood in by a fake one, so that what plays can be counted.
#pragma once

#include "frame/resources.h"
#include "sim/events.h"
#include "sim/movement.h"
#include "sim_fixture.h"

#include <functional>

class MechTest : public SimTest {
protected:
    SAMPLE fake_samples[SOUND_COUNT] = {};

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

    // How often sample `sound` was started (at `freq`, unless -1).
    int heard(int sound, int freq = -1) const {
        int n = 0;
        for (const SoundCall &c : platform.sound_log) {
            if (c.op == SOUND_PLAY && c.sample == &fake_samples[sound] && (freq < 0 || c.freq == freq)) {
                n++;
            }
        }
        return n;
    }

    static std::string line(int type, int x, int y, int a = 0, int b = 0) {
        return std::to_string(type) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(a) +
               " " + std::to_string(b) + "\n";
    }

    static Entity *first_of(int kind) {
        for (Entity *e = world.head; e; e = e->next) {
            if (e->kind == kind) {
                return e;
            }
        }
        return nullptr;
    }
    static int count_particles(int state) {
        int n = 0;
        for (Entity *e = world.head; e; e = e->next) {
            n += e->kind == KIND_EFFECT_PARTICLE && e->state == state;
        }
        return n;
    }
    // Whether e is still in the list as a `kind`: freed memory is soon
    // reused by the debris and sparks of the same frame.
    // Whether the robot of `instance` was struck: hit, or already removed
    // from the world (a struck robot may go in the frame it is hit, so the
    // tests never read it through an old pointer).
    static bool struck(int instance) {
        for (Entity *x = world.head; x; x = x->next) {
            if (x->kind == KIND_ROBOT && x->param4 == instance) {
                return x->state == ROBOT_HIT;
            }
        }
        return true;
    }

    static bool alive(const Entity *e, int kind) {
        for (Entity *x = world.head; x; x = x->next) {
            if (x == e && x->kind == kind) {
                return true;
            }
        }
        return false;
    }

    // A track of `frames` frames in which nothing is held, for a past
    // instance that must stay where it arrived. An event that never comes
    // owns it, so the play state's reset frees it.
    static TrackRecord *standing_track(int frames) {
        TrackRecord *head = new TrackRecord;
        TrackRecord *tail = head;
        for (int f = 1; f <= frames; f++) {
            tail->next = new TrackRecord;
            tail = tail->next;
            tail->frame = f;
        }
        push_event(-1, EVENT_ARRIVAL)->track = head;
        return head;
    }

    // Steps until `done` holds, at most `limit` frames; the frames taken, or
    // -1 when it never held.
    static int steps_until(const std::function<bool()> &done, int limit) {
        for (int i = 1; i <= limit; i++) {
            step();
            if (done()) {
                return i;
            }
        }
        return -1;
    }
};
