/*
 * Maps a dialog line to its speaker's look and voice by its first character: speaker_style scans a
 * fixed table in order and returns the first entry whose mark matches, or the PLAIN entry
 * otherwise. is_speaker_mark reuses that lookup on a single character.
 */
#include "sim/dialog_style.h"

#include "frame/asset_ids.h"

static const SpeakerStyle STYLES[] = {
    // mark font colour y spacing volume frequency spread every_frame short_pauses
    {'%', FONT_DIALOG_PERCENT, 200, 200, 200, 570, 24, 0.3f, 500, false, true, false},
    {'{', FONT_DIALOG_OPEN_BRACE, 255, 200, 50, 576, 66, 1.0f, 600, true, false, false},
    {'}', FONT_DIALOG_CLOSE_BRACE, 100, 255, 100, 568, 28, 0.3f, 500, false, false, false},
    {'$', FONT_DIALOG_DOLLAR, 255, 255, 100, 586, 40, 0.5f, 600, true, false, false},
    {'^', FONT_DIALOG_CARET, 255, 200, 50, 576, 40, 1.0f, 900, true, false, false},
    {'~', FONT_DIALOG_TILDE, 255, 200, 200, 586, 40, 1.0f, 900, true, false, true},
    {'#', FONT_CAPTION, 200, 255, 200, 586, 40, 1.0f, 900, true, false, false},
    {'@', FONT_DIALOG_AT, 255, 200, 150, 586, 40, 1.0f, 900, true, false, false},
    {'_', FONT_DIALOG_DOLLAR, 255, 200, 150, 586, 40, 1.0f, 900, true, false, false},
    {':', FONT_DIALOG_AT, 150, 255, 255, 586, 40, 1.0f, 600, true, false, false},
    {'|', FONT_DIALOG_AT, 200, 255, 150, 586, 40, 1.0f, 600, true, false, false},
};

static const SpeakerStyle PLAIN = {0, FONT_DIALOG, 255, 255, 200, 586, 40, 1.0f, 900, true, false, false};

const SpeakerStyle *speaker_style(const char *line) {
    if (line) {
        for (const SpeakerStyle &s : STYLES) {
            if (line[0] == s.mark) {
                return &s;
            }
        }
    }
    return &PLAIN;
}

// Passing &c works because only line[0] is read; the zero test matters since PLAIN's mark is 0 and
// would otherwise match a terminator.
bool is_speaker_mark(char c) {
    return c != 0 && speaker_style(&c)->mark == c;
}
