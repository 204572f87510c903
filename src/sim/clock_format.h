// Clock texts and Roman numerals shared by the HUD, the result screens, the
// selection screen and the statistics. 25 frames are one second.
#pragma once

#include <cstddef>
#include <cstdint>

// out must hold at least CLOCK_TEXT_SIZE bytes.
constexpr int CLOCK_TEXT_SIZE = 24;

void format_clock(int32_t frames, char *out);     // "%02d:%02d", 99:59 at most
void format_time(int32_t frames, char *out);      // "%02d:%02d.%02d", 99:59.99 at most
void format_long_time(int32_t frames, char *out); // "%d:%02d.%02d", with hours from 60 minutes

// Appends the Roman numeral of number (1..89) to the text in a buffer of
// size bytes, never writing past it.
void append_roman(int number, char *text, size_t size);
