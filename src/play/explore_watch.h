// What the room explorer watches for in the simulation's state: the
// mechanisms a room is built around. Each is seen in the world itself
// (who rests on a pressed button, who stands in a beam), never guessed
// from the keys.
#pragma once

#include <string>

enum Mechanism : unsigned {
    MECH_FLIGHT = 1u << 0,              // the present robot climbs on its propeller
    MECH_TRAVEL = 1u << 1,              // a second instance exists: a pad was used
    MECH_BOX_ON_BUTTON = 1u << 2,       // a box holds a floor button all the way down
    MECH_PAST_SELF_ON_BUTTON = 1u << 3, // a past self holds a floor button down
    MECH_PAST_SELF_IN_BEAM = 1u << 4,   // a past self stands in a sending beam
    MECH_CANISTER_ON_LIFT = 1u << 5,    // a canister rides a lift on its way down
};

// The mechanisms to be seen in the world as it stands now.
unsigned mechanisms_in_world();

// The mechanism's name in the rooms' table ("past_self_on_button"), and
// back; 0 for an unknown name.
const char *mechanism_name(unsigned mechanism);
unsigned mechanism_by_name(const std::string &name);
// The names of the set bits joined by "+", "none" for no bits.
std::string mechanism_names(unsigned set);

// Reads the rooms' table: lines "EPISODE NAME NAME..."; "#" starts a
// comment. Returns the set the episode needs (0 when it has no line);
// false with a message for an unreadable file or an unknown name.
bool room_mechanisms(const std::string &table_path, int episode, unsigned *needed, std::string *error);
