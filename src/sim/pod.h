// The pod (kind 36): a heavy machine of the late episodes. Switched on, it
// runs for 1200 frames shedding sparkles while the robot pushes it along;
// dialog markers on its way speak as it passes. Then it closes, implodes
// and takes the player's robot with it. Struck instead, it shatters, the
// newest robot instance is placed drained at the rescue marker, and time
// is locked from then on.
#pragma once

struct Entity;

enum PodState {
    POD_WAITING = 92,
    POD_RUNNING = 93,
    POD_CLOSING = 94,
    POD_CLOSED = 95,
    POD_FALLEN = 96, // fell: out of play for good
    POD_SHATTERED = 97,
    POD_RESTORING = 98, // the rescued robot is placed; the pieces fade
};

constexpr int POD_SUBTYPE = 17; // its overlay draws the whole machine
constexpr int POD_CHANNEL = 9;
constexpr int POD_RUN_FRAMES = 1200;
// Pushing boosts it to at most this many pixels a frame.
constexpr int POD_MAX_BOOST = 5;

void update_pod(Entity **ref, int frame);
