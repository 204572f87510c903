// skelvane-tool archive [DIR]: lists the objects of both archives with type
// and size, then checks that every object the game loads is present and of
// the type it expects.
#include "commands.h"
#include "frame/archive.h"
#include "frame/archive_check.h"
#include "frame/platform.h"
#include "frame/resources.h"
#include "frame/startup.h"

#include <cstdio>
#include <string>
#include <vector>

// An object the game loads: its name in the archive and the datafile type it must have.
struct ExpectedObject {
    std::string name;
    int type;
};

// Builds the resource names from each count, such as FONT0_PCX and SOUND0_WAV. Music is expected
// as raw DAT_DATA, not as a sample.
static std::vector<ExpectedObject> resource_objects() {
    std::vector<ExpectedObject> out;
    char name[32];
    for (int i = 0; i < FONT_COUNT; i++) {
        snprintf(name, sizeof name, "FONT%d_PCX", i);
        out.push_back({name, DAT_FONT});
    }
    for (int i = 0; i < SOUND_COUNT; i++) {
        snprintf(name, sizeof name, "SOUND%d_WAV", i);
        out.push_back({name, DAT_SAMPLE});
    }
    for (int i = 0; i < MUSIC_COUNT; i++) {
        snprintf(name, sizeof name, "MUSIC%d_MP3", i);
        out.push_back({name, DAT_DATA});
    }
    for (int i = 0; i < IMAGE_COUNT; i++) {
        snprintf(name, sizeof name, "IMAGE%d_BMP", i);
        out.push_back({name, DAT_BITMAP});
    }
    return out;
}

// Level objects are named L1 up to L<EPISODE_COUNT>, numbered from 1.
static std::vector<ExpectedObject> level_objects() {
    std::vector<ExpectedObject> out;
    for (int i = 1; i <= EPISODE_COUNT; i++) {
        out.push_back({"L" + std::to_string(i), DAT_DATA});
    }
    return out;
}

static std::string type_text(int type) {
    // The type packs four characters with the first in the top byte. Each shift cast to char keeps
    // one byte, and the trailing 0 ends the string.
    char t[5] = {(char)(type >> 24), (char)(type >> 16), (char)(type >> 8), (char)type, 0};
    return t;
}

// Gives each type a readable size: dimensions and depth for bitmaps, length, rate and bits for
// samples, line height for fonts, and the byte count for anything else.
static std::string size_text(const DATAFILE &d) {
    char text[64];
    switch (d.type) {
    case DAT_BITMAP: {
        BITMAP *b = static_cast<BITMAP *>(d.dat);
        snprintf(text, sizeof text, "%dx%d, %d bit", b->w, b->h, bitmap_color_depth(b));
        break;
    }
    case DAT_SAMPLE: {
        const SAMPLE *s = static_cast<const SAMPLE *>(d.dat);
        snprintf(text, sizeof text, "%lu samples, %d Hz, %d bit", s->len, s->freq, s->bits);
        break;
    }
    case DAT_FONT: {
        FONT *f = static_cast<FONT *>(d.dat);
        snprintf(text, sizeof text, "font, %d px high", text_height(f));
        break;
    }
    default:
        snprintf(text, sizeof text, "%ld bytes", d.size);
        break;
    }
    return text;
}

static void list_archive(const char *label, DATAFILE *data) {
    // The datafile array ends at the entry whose type is DAT_END.
    for (DATAFILE *d = data; d->type != DAT_END; d++) {
        printf("%s  %-4s  %-14s  %s\n", label, type_text(d->type).c_str(), get_datafile_property(d, DAT_NAME),
               size_text(*d).c_str());
    }
}

// Counts expected objects that are present with the right type and names
// the others on stderr.
static int check_archive(const char *label, DATAFILE *data, const std::vector<ExpectedObject> &expected) {
    int good = 0;
    for (const ExpectedObject &e : expected) {
        // With no data every expected object is reported as missing.
        DATAFILE *d = data ? find_datafile_object(data, e.name.c_str()) : nullptr;
        if (!d) {
            fprintf(stderr, "%s: %s is missing\n", label, e.name.c_str());
        } else if (d->type != e.type) {
            fprintf(stderr, "%s: %s is %s, not %s\n", label, e.name.c_str(), type_text(d->type).c_str(),
                    type_text(e.type).c_str());
        } else {
            good++;
        }
    }
    printf("%s: %d of %zu objects present with the right types\n", label, good, expected.size());
    return good;
}

static bool check_one(const std::string &path, const char *label, const char *password,
                      const std::vector<ExpectedObject> &expected) {
    std::string why;
    // The archive is checked whole before it is loaded, so a damaged file is reported with its
    // reason rather than as a failed load.
    if (!archive_is_whole(path.c_str(), password, &why)) {
        fprintf(stderr, "%s: %s is damaged: %s\n", label, path.c_str(), why.c_str());
        return false;
    }
    DATAFILE *data = nullptr;
    {
        // The scope holds the password only for load_datafile and ends before listing and
        // checking.
        PackfilePasswordScope scope(password);
        data = load_datafile(path.c_str());
    }
    if (!data) {
        fprintf(stderr, "%s: cannot read %s\n", label, path.c_str());
        return false;
    }
    list_archive(label, data);
    int good = check_archive(label, data, expected);
    unload_datafile(data);
    // True only if every expected object was found with its type.
    return good == (int)expected.size();
}

int cmd_archive(int argc, char **argv) {
    // argv[0] is taken as DIR; with no arguments the current directory is used.
    std::string dir = argc > 0 ? argv[0] : ".";
    platform_reset(PLATFORM_HEADLESS);
    init_headless_library();
    bool ok = check_one(dir + "/" + RESOURCE_ARCHIVE, RESOURCE_ARCHIVE, nullptr, resource_objects());
    // ok is placed after the && so the level archive is still checked when the resource archive
    // fails. Only the level archive takes a password.
    ok = check_one(dir + "/" + LEVEL_ARCHIVE, LEVEL_ARCHIVE, level_archive_password(), level_objects()) && ok;
    return ok ? 0 : 1;
}
