/*
 * Finds, in the world as it stands after a tick, which of the mechanisms a room is built around
 * are happening, and maps between mechanism bits and the names in the rooms' table.
 * mechanisms_in_world walks the entity list once and hands each floor button, beam and lift to its
 * own test. It adds flight from the present robot's state and travel from the instance count. The
 * button, beam and lift tests share is_past_self, and the button and lift tests share
 * rests_on_top. MECHANISM_NAMES is the one table that both name lookups and mechanism_names read,
 * so its order sets the order of joined names. room_mechanisms reads the whole table file and ORs
 * together the names on every line whose first number is the episode.
 */
#include "play/explore_watch.h"

#include "frame/text_file.h"
#include "sim/button.h"
#include "sim/lift.h"
#include "sim/movement.h"
#include "sim/robot_state.h"
#include "world/entity.h"
#include "world/play_state.h"

#include <sstream>

struct MechanismName {
    unsigned bit;
    const char *name;
};

// Each bit has one entry here; a bit without an entry prints as "unknown" and its name is refused
// by room_mechanisms.
static const MechanismName MECHANISM_NAMES[] = {
    {MECH_FLIGHT, "flight"},
    {MECH_TRAVEL, "travel"},
    {MECH_BOX_ON_BUTTON, "box_on_button"},
    {MECH_PAST_SELF_ON_BUTTON, "past_self_on_button"},
    {MECH_PAST_SELF_IN_BEAM, "past_self_in_beam"},
    {MECH_CANISTER_ON_LIFT, "canister_on_lift"},
};

// A past self is any solid robot other than the one steered now; a robot entity that is not solid
// is never counted.
static bool is_past_self(const Entity *e) {
    return e->kind == KIND_ROBOT && e != world.present_robot && e->solid;
}

// Rests on the top edge of `below`, as a button tests its load.
static bool rests_on_top(const Entity *e, const Entity *below) {
    // The top of e lies above the top of below, its bottom reaches at least that top, and the two
    // overlap across. For example, with below at y 100, e at y 60 with height 40 rests (100 >=
    // 100), but with height 39 it does not.
    return e != below && e->solid && overlaps_x(below, e) && e->y < below->y && e->y + e->height >= below->y;
}

static unsigned button_mechanisms(const Entity *button) {
    // A button whose param1 is below BUTTON_TRAVEL adds nothing, whatever lies on it.
    if (button->param1 < BUTTON_TRAVEL) {
        return 0;
    }
    unsigned seen = 0;
    // A box and a past self on the same button are both found in one walk, so both bits can be set
    // together.
    for (const Entity *e = world.head; e; e = e->next) {
        if (!rests_on_top(e, button)) {
            continue;
        }
        if (e->kind == KIND_BOX) {
            seen |= MECH_BOX_ON_BUTTON;
        } else if (is_past_self(e)) {
            seen |= MECH_PAST_SELF_ON_BUTTON;
        }
    }
    return seen;
}

// Light curtains only: the cabin's shutter (subtype 4) and scenery beams
// (a positive param1) never send.
constexpr int BEAM_LAST_CURTAIN = 3;

static unsigned beam_mechanisms(const Entity *beam) {
    // Only subtypes 1 to 3 with a param1 of 0 or less are tested.
    if (beam->subtype < 1 || beam->subtype > BEAM_LAST_CURTAIN || beam->param1 > 0) {
        return 0;
    }
    // The first past self that overlaps the beam is enough, and the walk stops there.
    for (const Entity *e = world.head; e; e = e->next) {
        if (is_past_self(e) && overlaps(beam, e)) {
            return MECH_PAST_SELF_IN_BEAM;
        }
    }
    return 0;
}

// A canister lowered gently: it stands on a lift that is travelling down,
// the one way it reaches a lower floor whole.
static unsigned lift_mechanisms(const Entity *lift) {
    // The lift counts only while LIFT_MOVING with a positive param1.
    if (lift->state != LIFT_MOVING || lift->param1 <= 0) {
        return 0;
    }
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_CANISTER && rests_on_top(e, lift)) {
            return MECH_CANISTER_ON_LIFT;
        }
    }
    return 0;
}

static unsigned flight_mechanism() {
    const Entity *r = world.present_robot;
    bool flying = r && (r->state == ROBOT_FLYING_LEFT || r->state == ROBOT_FLYING_RIGHT);
    // Flight is seen only in a flying state with a negative param1; with no present robot, nothing
    // is seen.
    return flying && r->param1 < 0 ? (unsigned)MECH_FLIGHT : 0u;
}

unsigned mechanisms_in_world() {
    unsigned seen = flight_mechanism();
    if (play.instance_count > 1) {
        seen |= MECH_TRAVEL;
    }
    for (const Entity *e = world.head; e; e = e->next) {
        if (e->kind == KIND_FLOOR_BUTTON) {
            seen |= button_mechanisms(e);
        } else if (e->kind == KIND_SENSOR_BEAM) {
            seen |= beam_mechanisms(e);
        } else if (e->kind == KIND_LIFT) {
            seen |= lift_mechanisms(e);
        }
    }
    return seen;
}

const char *mechanism_name(unsigned mechanism) {
    // The argument must match one entry's bit exactly, so a set of two bits gives "unknown".
    for (const MechanismName &m : MECHANISM_NAMES) {
        if (m.bit == mechanism) {
            return m.name;
        }
    }
    return "unknown";
}

unsigned mechanism_by_name(const std::string &name) {
    for (const MechanismName &m : MECHANISM_NAMES) {
        if (name == m.name) {
            return m.bit;
        }
    }
    return 0;
}

std::string mechanism_names(unsigned set) {
    std::string out;
    for (const MechanismName &m : MECHANISM_NAMES) {
        if (set & m.bit) {
            // Names follow table order, not the order the bits were set; flight plus box_on_button
            // gives "flight+box_on_button".
            out += (out.empty() ? "" : "+") + std::string(m.name);
        }
    }
    return out.empty() ? "none" : out;
}

bool room_mechanisms(const std::string &table_path, int episode, unsigned *needed, std::string *error) {
    *needed = 0;
    std::string text;
    if (!read_text_file(table_path.c_str(), &text)) {
        *error = "cannot open " + table_path;
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Everything from the first "#" is dropped before the words are read. A line whose first
        // word is not a number is skipped.
        std::istringstream words(line.substr(0, line.find('#')));
        int room = 0;
        // Several lines for the same episode all add to the set.
        if (!(words >> room) || room != episode) {
            continue;
        }
        std::string name;
        while (words >> name) {
            unsigned bit = mechanism_by_name(name);
            // One unknown name fails the whole read.
            if (!bit) {
                *error = table_path + ": unknown mechanism \"" + name + "\"";
                return false;
            }
            *needed |= bit;
        }
    }
    return true;
}
