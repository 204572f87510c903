// How each speaker looks and sounds: the first character of a dialog line
// may be a speaker mark that picks font, colour, layout and voice.
#pragma once

struct SpeakerStyle {
    char mark; // 0 for lines without a mark
    int font;
    int r, g, b;
    int y;       // top of the first printed line
    int spacing; // distance between printed lines
    float volume;
    int frequency;
    bool spread;      // frequency + random 0..199
    bool every_frame; // typed at double speed
    bool short_pauses;
};

// The style of a line (its first character decides); never null.
const SpeakerStyle *speaker_style(const char *line);
bool is_speaker_mark(char c);
