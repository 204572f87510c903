// The settings list of the title screen: each entry's text, the text of its
// value, its limits, and the change a direction key makes.
#pragma once

// The last entry is a joke: it always reads "Off" and cannot be changed.
constexpr int SETTING_PIPELINING = 7;
constexpr int SETTING_TEXT_SIZE = 40;

enum SettingChange { SETTING_CHANGED, SETTING_AT_LIMIT, SETTING_FIXED };

const char *setting_entry_text(int entry);
// The value as the list shows it ("Mute music", "70%", "Fast", "Off").
void setting_value_text(int entry, char *out);
// Moves entry's value by `delta` (-1 or +1) within its limits.
SettingChange change_setting(int entry, int delta);
