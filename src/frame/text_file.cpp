/*
 * Appends in 4096-byte chunks. A read error stops early like end of file and still returns true.
 */
#include "frame/text_file.h"

#include <cstdio>

bool read_text_file(const char *path, std::string *out) {
    FILE *f = fopen(path, "rb");
    if (!f) {
        return false;
    }
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) {
        out->append(chunk, got);
    }
    fclose(f);
    return true;
}
