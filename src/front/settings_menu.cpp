/*
 * Describes the title screen's settings list as a table of entries, each pointing to the Settings
 * field it edits. setting_value_text and change_setting look entries up by index through entry_at,
 * so any index outside the table reads as empty text and cannot be changed. Volume entries print
 * in steps of ten percent with a mute text for zero, and every other entry prints one name per
 * value.
 */
#include "front/settings_menu.h"

#include "frame/settings.h"

#include <cstdio>

constexpr int VOLUME_STEPS = 10;

struct SettingEntry {
    const char *text;
    // A pointer to a member of the shared Settings, read and written as settings.*value.
    int Settings::*value; // null: nothing to change
    int highest;
    const char *mute;            // volumes: the text of 0, the rest in tens of percent
    const char *names[3];        // the others: one text per value
};

// The order here is the order of the list, and an entry's position is its index for the functions
// below.
static const SettingEntry ENTRIES[] = {
    {"Music volume", &Settings::music_volume, VOLUME_STEPS, "Mute music", {}},
    {"Sound effects volume", &Settings::effects_volume, VOLUME_STEPS, "Mute sound effects", {}},
    {"Show best score while playing", &Settings::show_best, 1, nullptr,
     {"No", "When replaying finished episodes"}},
    {"Automatically save replays", &Settings::auto_save, 2, nullptr,
     {"When a new record is achieved", "After every episode win", "No (Manual save only)"}},
    {"Default dialog speed", &Settings::dialog_speed, 2, nullptr, {"Normal", "Fast", "Very fast"}},
    {"Play dialogs", &Settings::play_dialogs, 2, nullptr,
     {"Always", "Once per play-through", "Never (for finished episodes)"}},
    {"Default game speed", &Settings::default_speed, 2, nullptr,
     {"Precision speed", "Normal speed", "Ludicrous speed"}},
    {"Hardware accelerated paradox pipelining", nullptr, 0, nullptr, {"Off"}},
};
constexpr int ENTRY_COUNT = sizeof ENTRIES / sizeof ENTRIES[0];
// Keeps the table and the header's index of its last entry in step.
static_assert(ENTRY_COUNT == SETTING_PIPELINING + 1);

static const SettingEntry *entry_at(int entry) {
    return entry >= 0 && entry < ENTRY_COUNT ? &ENTRIES[entry] : nullptr;
}

const char *setting_entry_text(int entry) {
    const SettingEntry *e = entry_at(entry);
    return e ? e->text : "";
}

void setting_value_text(int entry, char *out) {
    const SettingEntry *e = entry_at(entry);
    out[0] = '\0';
    if (!e) {
        return;
    }
    // An entry with nothing to change reads as 0, so the pipelining entry always shows names[0],
    // "Off".
    int v = e->value ? settings.*e->value : 0;
    // A value outside the entry's range, for example from a damaged records file, leaves the text
    // empty instead of indexing past names.
    if (v < 0 || v > e->highest) {
        return;
    }
    // Volume 7 reads "70%", and volume 0 reads the entry's mute text.
    if (e->mute && v > 0) {
        snprintf(out, SETTING_TEXT_SIZE, "%d%%", v * 10);
    } else {
        snprintf(out, SETTING_TEXT_SIZE, "%s", e->mute ? e->mute : e->names[v]);
    }
}

SettingChange change_setting(int entry, int delta) {
    const SettingEntry *e = entry_at(entry);
    if (!e || !e->value) {
        return SETTING_FIXED;
    }
    int next = settings.*e->value + delta;
    // Values do not wrap: a step past either end leaves the setting as it is and reports the
    // limit.
    if (next < 0 || next > e->highest) {
        return SETTING_AT_LIMIT;
    }
    settings.*e->value = next;
    return SETTING_CHANGED;
}
