// The logic node (kind 31): spins beside the lift core and only its
// lightning can hit it. A hit node goes dark for 72 frames and re-forms
// with a burst that kills whatever stands in it; the core can lock a dark
// node dark for good.
#pragma once

struct Entity;

enum LogicNodeState {
    NODE_SPINNING = 87,
    NODE_HIT = 88, // goes dark at its next update
    NODE_DARK = 89,
};

// param3: the re-form count of a dark node.
constexpr int NODE_REFORM_IDLE = 0;  // spinning, or dark with no count
constexpr int NODE_REFORM_START = 1;
constexpr int NODE_REFORM_DONE = 72; // re-forms when the count reaches it
constexpr int NODE_LOCKED = -10;     // dark for good

// One frame of a logic node.
void update_logic_node(Entity *node, int frame);
