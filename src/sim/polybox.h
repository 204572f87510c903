// The polybox (kind 35): a box that saves itself. It can be pushed, carried
// and dropped like any box, but it hops away from canisters falling on it,
// teleports a canister about to land on it above the robot, swaps places
// with the robot rather than fall out of the room, shoves the robot away
// when it comes close on open ground, and otherwise teleports home to one
// of its markers. The last polybox of a room parks at the parking marker.
#pragma once

struct Entity;

enum PolyboxState {
    POLYBOX_ACTIVE = 21,
    POLYBOX_PARKED = 22, // the last one: waits at the parking marker for an off signal
    POLYBOX_HIT = 74,
};

constexpr int ANIM_POLYBOX = 12;
// Frames between hops.
constexpr int POLYBOX_HOP_COOLDOWN = 15;
// counter1 of a polybox whose loss the companion remarks on.
constexpr int POLYBOX_MISSED = 10;

void update_polybox(Entity **ref, int frame);
