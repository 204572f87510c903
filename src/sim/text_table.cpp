/*
 * Holds one array of names, with episode names, room labels and tips in consecutive blocks. Each
 * accessor checks its index against its block's count and adds the block's start offset.
 * Out-of-range input gives null, except room labels, which give an empty string, so
 * room_label_text never returns null.
 */
#include "sim/text_table.h"

// Accessors index by block offsets, so an entry inserted in one block shifts every later block;
// with fewer initialisers than TEXT_NAME_COUNT, the remaining slots are null.
static const char *const NAMES[TEXT_NAME_COUNT] = {
    // episode names, episode n at n - 1
    "A Flying Start", "Outside The Box", "Repeated Mistakes", "Buildup", "Predictability",
    "Mutual Exclusion", "Solitude", "Target Practice", "Delivery", "In a Tight Spot",
    "Mind Blowing", "Soft Landing", "Clear Purpose", "The Omega 13", "Short Fuse",
    "Backtracking", "Air Lock", "Synchronized", "Reunion", "Dance on Air",
    "Basking in Light", "The Fast Track", "Mind the Gap", "Top of the Heap", "Express Delivery",
    "Momentum", "Breach", "Deadly Precision", "The Grudge", "Undone",
    "Precognition", "Final Destination", "The Alpha 12", "Time Constraint", "Self Control",
    "All Good Things",
    // room labels
    "Recharging Station", "- Sector C -", "Storage Facility A", "Storage Facility B",
    "Storage Facilities", "Experimental Chambers >", "< Recharging Station", "Storage Facilities >",
    "Experimental Chambers", "Experimental Chamber 6", "< Experimental Chambers", "Secure Zone",
    "High Security Zone >", "Sky Lift >", "- Sector B -", "Chemical Labs",
    "Material Diagnostics", "Experimental Chamber 11", "Upper Lift", "Central Lift Intelligence",
    "Central Lift Access", "< Secure Area", "Master Switch", "< Energy Storage",
    "< Sky Lift", "Security Protocols", "Inner chambers", "- Sector A -",
    "Particle Physics", "Chrono Access", "Gamma Chamber", "Unlocked",
    "Overpass Access", "Nothing here to see, move along", "Shipyard",
    // pause tips; the last one is shown rarely and hints at the robot's
    // hidden dance
    "Tip: Locate your objectives, and find out what obstacles you need to overcome.",
    "Tip: Learn how every object works, and how to interact with it.",
    "Tip: Try different approaches and experiment with the environment.",
    "Tip: Restart and load checkpoints (when available) as much as you want.",
    "Tip: Solution hints might be in dialogs, the episode name or picture at the episode selection screen.",
    "Secret Tip: Press DOWN to face the crowd and stay, then Follow the Leader: watch the dance, and play!",
};

// Accessors read through text_table rather than NAMES, so assigning other tables to it changes
// every lookup.
TextTable text_table = {NAMES, DIALOG_LINE_TEXT};

const char *text_name(int index) {
    if (index < 0 || index >= TEXT_NAME_COUNT) {
        return nullptr;
    }
    return text_table.names[index];
}

const char *episode_name(int episode) {
    if (episode < 1 || episode > TEXT_EPISODE_COUNT) {
        return nullptr;
    }
    // Episodes count from 1: episode 1 is at TEXT_EPISODE_FIRST.
    return text_table.names[TEXT_EPISODE_FIRST + episode - 1];
}

const char *room_label_text(int label) {
    if (label < 0 || label >= TEXT_LABEL_COUNT) {
        return "";
    }
    return text_table.names[TEXT_LABEL_FIRST + label];
}

const char *tip_text(int tip) {
    if (tip < 0 || tip >= TEXT_TIP_COUNT) {
        return nullptr;
    }
    return text_table.names[TEXT_TIP_FIRST + tip];
}

const char *dialog_line(int line) {
    if (line < 0 || line >= DIALOG_LINES) {
        return nullptr;
    }
    return text_table.lines[line];
}
