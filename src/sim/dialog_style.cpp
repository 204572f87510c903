#include "sim/dialog_style.h"

static const SpeakerStyle STYLES[] = {
    // mark font colour y spacing volume frequency spread every_frame short_pauses
    {'%', 2, 200, 200, 200, 570, 24, 0.3f, 500, false, true, false},
    {'{', 14, 255, 200, 50, 576, 66, 1.0f, 600, true, false, false},
    {'}', 16, 100, 255, 100, 568, 28, 0.3f, 500, false, false, false},
    {'$', 22, 255, 255, 100, 586, 40, 0.5f, 600, true, false, false},
    {'^', 15, 255, 200, 50, 576, 40, 1.0f, 900, true, false, false},
    {'~', 1, 255, 200, 200, 586, 40, 1.0f, 900, true, false, true},
    {'#', 8, 200, 255, 200, 586, 40, 1.0f, 900, true, false, false},
    {'@', 10, 255, 200, 150, 586, 40, 1.0f, 900, true, false, false},
    {'_', 22, 255, 200, 150, 586, 40, 1.0f, 900, true, false, false},
    {':', 10, 150, 255, 255, 586, 40, 1.0f, 600, true, false, false},
    {'|', 10, 200, 255, 150, 586, 40, 1.0f, 600, true, false, false},
};

static const SpeakerStyle PLAIN = {0, 11, 255, 255, 200, 586, 40, 1.0f, 900, true, false, false};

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

bool is_speaker_mark(char c) {
    return c != 0 && speaker_style(&c)->mark == c;
}
