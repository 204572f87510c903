#include "sim/clock_format.h"

#include <cstdio>
#include <cstring>

void format_clock(int32_t frames, char *out) {
    (void)frames;
    out[0] = 0;
}

void format_time(int32_t frames, char *out) {
    (void)frames;
    out[0] = 0;
}

void format_long_time(int32_t frames, char *out) {
    (void)frames;
    out[0] = 0;
}

void append_roman(int number, char *text, size_t size) {
    (void)number;
    (void)text;
    (void)size;
}
