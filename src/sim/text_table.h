// Every text the game shows by number: the names list (episode names, room
// labels, pause tips) and the dialog lines.
#pragma once

#include "sim/dialog_data.h"

constexpr int TEXT_NAME_COUNT = 77;
constexpr int TEXT_EPISODE_FIRST = 0;
constexpr int TEXT_EPISODE_COUNT = 36;
constexpr int TEXT_LABEL_FIRST = 36;
constexpr int TEXT_LABEL_COUNT = 35;
constexpr int TEXT_TIP_FIRST = 71;
constexpr int TEXT_TIP_COUNT = 6;
constexpr int TEXT_SECRET_TIP = 5; // tip number of the secret one

struct TextTable {
    const char *const *names; // TEXT_NAME_COUNT entries
    const char *const *lines; // DIALOG_LINES entries
};

// The texts are fixed; only tests point the table at texts of their own.
extern TextTable text_table;

// Each returns null for a number outside its range, never a text from
// past the table.
const char *text_name(int index);
const char *episode_name(int episode); // 1..36
const char *tip_text(int tip);         // 0..5
const char *dialog_line(int line);     // 0..780
// Room label `label` (0..34); "" for any other number, so that a bad level
// value draws nothing.
const char *room_label_text(int label);
