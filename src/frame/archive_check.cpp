#include "frame/archive_check.h"

#include "frame/archive.h"

#include <allegro.h>

// No object of ours comes near this; a bigger size is a damaged header.
constexpr int32_t MAX_OBJECT_BYTES = 64 << 20;
// Nor does a whole archive, once the packfile layer has unpacked it.
constexpr size_t MAX_ARCHIVE_BYTES = 512u << 20;
// Files inside files: ours have none, the format allows a few.
constexpr int MAX_NESTING = 4;

namespace {

// Reads big-endian values from a bounded span; every read says whether the
// bytes were there.
struct Span {
    const uint8_t *at;
    const uint8_t *end;

    size_t left() const { return (size_t)(end - at); }

    bool read32(int32_t *v) {
        if (left() < 4) {
            return false;
        }
        *v = (int32_t)((uint32_t)at[0] << 24 | (uint32_t)at[1] << 16 | (uint32_t)at[2] << 8 | at[3]);
        at += 4;
        return true;
    }

    bool skip(int32_t n) {
        if (n < 0 || (size_t)n > left()) {
            return false;
        }
        at += n;
        return true;
    }
};

struct Walk {
    std::string *why;

    bool fail(const char *what) {
        if (why) {
            *why = what;
        }
        return false;
    }

    // Object and property ids are four printable characters.
    static bool plain_id(int32_t id) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            int c = ((uint32_t)id >> shift) & 0xff;
            if (c < 32 || c > 126) {
                return false;
            }
        }
        return true;
    }

    bool property(Span *s) {
        int32_t id, size;
        if (!s->read32(&id) || !s->read32(&size)) {
            return fail("a property header is cut off");
        }
        if (!plain_id(id)) {
            return fail("a property has no proper name");
        }
        if (!s->skip(size)) {
            return fail("a property is longer than what is left");
        }
        return true;
    }

    // An object's body: its stored size, its unpacked size (negative when
    // packed) and the stored bytes; a file object holds objects itself.
    bool body(Span *s, int32_t type, int depth) {
        int32_t stored, unpacked;
        if (!s->read32(&stored) || !s->read32(&unpacked)) {
            return fail("an object header is cut off");
        }
        if (stored < 0 || (size_t)stored > s->left()) {
            return fail("an object is longer than what is left");
        }
        bool packed = unpacked < 0;
        if (unpacked == INT32_MIN || (packed ? -unpacked : unpacked) > MAX_OBJECT_BYTES ||
            (!packed && unpacked != stored)) {
            return fail("an object gives sizes that do not agree");
        }
        Span inside{s->at, s->at + stored};
        s->at += stored;
        if (type == DAT_FILE && !packed) {
            return objects(&inside, depth + 1) && (inside.left() == 0 || fail("a file object has bytes left over"));
        }
        return true;
    }

    bool objects(Span *s, int depth) {
        if (depth > MAX_NESTING) {
            return fail("file objects nest too deep");
        }
        int32_t count;
        if (!s->read32(&count)) {
            return fail("the object count is cut off");
        }
        // Each object takes at least its type and two sizes.
        if (count < 0 || (size_t)count > s->left() / 12) {
            return fail("the object count does not fit the archive");
        }
        for (int32_t n = 0; n < count;) {
            int32_t type;
            if (!s->read32(&type)) {
                return fail("the archive ends before its last object");
            }
            if (type == DAT_PROPERTY) {
                if (!property(s)) {
                    return false;
                }
                continue;
            }
            if (!plain_id(type)) {
                return fail("an object has no proper type");
            }
            if (!body(s, type, depth)) {
                return false;
            }
            n++;
        }
        return true;
    }
};

} // namespace

bool archive_bytes_are_whole(const std::vector<uint8_t> &bytes, std::string *why) {
    Walk walk{why};
    Span s{bytes.data(), bytes.data() + bytes.size()};
    int32_t magic;
    if (!s.read32(&magic) || magic != DAT_MAGIC) {
        return walk.fail("it is not an archive");
    }
    if (!walk.objects(&s, 0)) {
        return false;
    }
    return s.left() == 0 || walk.fail("bytes follow the last object");
}

bool archive_is_whole(const char *path, const char *password, std::string *why) {
    std::vector<uint8_t> bytes;
    {
        PackfilePasswordScope scope(password);
        PACKFILE *f = pack_fopen(path, F_READ_PACKED);
        if (!f) {
            if (why) {
                *why = "it cannot be opened";
            }
            return false;
        }
        uint8_t chunk[65536];
        long got;
        while ((got = pack_fread(chunk, sizeof chunk, f)) > 0 && bytes.size() <= MAX_ARCHIVE_BYTES) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        pack_fclose(f);
    }
    return archive_bytes_are_whole(bytes, why);
}
