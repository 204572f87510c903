/*
 * Parses control tapes line by line into segments of key codes, writes them back as text, and
 * holds the keys for a given tick on the platform keyboard. KEY_NAMES serves both directions:
 * names become codes when parsing, and codes become names again when formatting.
 */
#include "play/tape.h"

#include "frame/platform.h"
#include "frame/text_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

struct KeyName {
    const char *name;
    int code;
};

static const KeyName KEY_NAMES[] = {
    {"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP}, {"DOWN", KEY_DOWN}, {"ENTER", KEY_ENTER},
    {"SPACE", KEY_SPACE}, {"ESC", KEY_ESC},   {"R", KEY_R},   {"U", KEY_U},       {"P", KEY_P},
    {"F", KEY_F},       {"S", KEY_S},         {"C", KEY_C},   {"G", KEY_G},       {"H", KEY_H},
    {"W", KEY_W},       {"F1", KEY_F1},
};

int tape_key_code(const std::string &name) {
    for (const KeyName &k : KEY_NAMES) {
        if (name == k.name) {
            return k.code;
        }
    }
    return -1;
}

// Splits on '+' and appends each code in order; "-" leaves the list empty. An empty name, as in
// "LEFT+", matches no key and fails the word.
static bool parse_keys(const std::string &word, std::vector<int> *keys) {
    if (word == "-") {
        return true;
    }
    size_t start = 0;
    while (true) {
        size_t plus = word.find('+', start);
        std::string name = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        int code = tape_key_code(name);
        if (code < 0) {
            return false;
        }
        keys->push_back(code);
        if (plus == std::string::npos) {
            return true;
        }
        start = plus + 1;
    }
}

static bool parse_line(const std::string &raw, Tape *tape) {
    // Everything from '#' on is dropped before splitting, so a comment may follow the keys.
    std::string line = raw.substr(0, raw.find('#'));
    char count_word[64] = {}, keys_word[512] = {}, extra[8] = {};
    // A third word makes n 3 and rejects the line; "10 LEFT" gives 2.
    int n = sscanf(line.c_str(), "%63s %511s %7s", count_word, keys_word, extra);
    if (n <= 0) {
        return true; // blank or comment
    }
    if (n != 2) {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    long count = strtol(count_word, &end, 10);
    // Trailing characters ("5x"), overflow, negatives and counts beyond int are refused. A zero
    // count is kept but covers no tick.
    if (*end != '\0' || errno == ERANGE || count < 0 || count > INT_MAX) {
        return false;
    }
    TapeSegment seg;
    seg.count = (int)count;
    if (!parse_keys(keys_word, &seg.keys)) {
        return false;
    }
    tape->segments.push_back(seg);
    return true;
}

bool parse_tape(const std::string &text, Tape *tape, std::string *error) {
    tape->segments.clear();
    size_t start = 0;
    int number = 1;
    // The <= lets a text that ends in a newline reach one last empty line, which parses as blank.
    // A failure leaves the segments parsed before the bad line in tape.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!parse_line(line, tape)) {
            *error = "tape line " + std::to_string(number) + ": expected COUNT KEYS, got \"" + line + "\"";
            return false;
        }
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
        number++;
    }
    return true;
}

bool load_tape_file(const char *path, Tape *tape, std::string *error) {
    std::string text;
    if (!read_text_file(path, &text)) {
        *error = std::string("cannot open tape ") + path;
        return false;
    }
    return parse_tape(text, tape, error);
}

static const char *tape_key_name(int code) {
    for (const KeyName &k : KEY_NAMES) {
        if (k.code == code) {
            return k.name;
        }
    }
    return nullptr;
}

std::string format_tape(const Tape &tape) {
    std::string out;
    for (const TapeSegment &s : tape.segments) {
        std::string keys;
        for (int code : s.keys) {
            const char *name = tape_key_name(code);
            if (name) {
                // Codes with no name are skipped; a segment left with none is written as "-".
                keys += (keys.empty() ? "" : "+") + std::string(name);
            }
        }
        out += std::to_string(s.count) + " " + (keys.empty() ? "-" : keys) + "\n";
    }
    return out;
}

long tape_length(const Tape &tape) {
    long total = 0;
    for (const TapeSegment &s : tape.segments) {
        total += s.count;
    }
    return total;
}

// Every known key is released first, so nothing held on the previous tick lingers. With segments 3
// LEFT then 2 -, ticks 0 to 2 hold LEFT, and ticks 3 onward hold nothing.
void apply_tape(const Tape &tape, long t) {
    for (const KeyName &k : KEY_NAMES) {
        platform_set_key(k.code, false);
    }
    long at = 0;
    for (const TapeSegment &s : tape.segments) {
        if (t < at + s.count) {
            for (int code : s.keys) {
                platform_set_key(code, true);
            }
            return;
        }
        at += s.count;
    }
}
