// A plain PNG writer on zlib: one IHDR, one IDAT of unfiltered rows, IEND.
// The library saves only BMP, PCX and TGA, and room pictures are for people
// and web pages.
#include "view/png_write.h"

#include <cstdint>
#include <cstdio>
#include <vector>
#include <zlib.h>

// Appends x big-endian, most significant byte first, as PNG needs for lengths and header fields:
// 258 gives 00 00 01 02.
static void put32(std::vector<uint8_t> &v, uint32_t x) {
    v.push_back((uint8_t)(x >> 24));
    v.push_back((uint8_t)(x >> 16));
    v.push_back((uint8_t)(x >> 8));
    v.push_back((uint8_t)x);
}

// One chunk as length, type, data, CRC; the length counts only the data, and the CRC starts at
// `start`, so it covers type and data but not the length.
static void put_chunk(std::vector<uint8_t> &out, const char type[4], const std::vector<uint8_t> &data) {
    put32(out, (uint32_t)data.size());
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, (uInt)(out.size() - start));
    put32(out, (uint32_t)crc);
}

// Each row is a filter byte of 0 followed by three bytes per pixel read at the bitmap's own colour
// depth, so a 4x2 bitmap gives 2 * (4*3 + 1) = 26 bytes.
static std::vector<uint8_t> raw_rows(BITMAP *bmp) {
    std::vector<uint8_t> raw;
    raw.reserve((size_t)bmp->h * (bmp->w * 3 + 1));
    int depth = bitmap_color_depth(bmp);
    for (int y = 0; y < bmp->h; y++) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < bmp->w; x++) {
            int c = getpixel(bmp, x, y);
            raw.push_back((uint8_t)getr_depth(depth, c));
            raw.push_back((uint8_t)getg_depth(depth, c));
            raw.push_back((uint8_t)getb_depth(depth, c));
        }
    }
    return raw;
}

bool write_png(const char *path, BITMAP *bmp) {
    std::vector<uint8_t> raw = raw_rows(bmp);
    // compressBound gives the worst-case size; compress2 then lowers packed_size to the bytes
    // written, which the resize keeps.
    uLongf packed_size = compressBound((uLong)raw.size());
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), (uLong)raw.size(), 6) != Z_OK) {
        return false;
    }
    packed.resize(packed_size);

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> out(signature, signature + 8);
    std::vector<uint8_t> header;
    put32(header, (uint32_t)bmp->w);
    put32(header, (uint32_t)bmp->h);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});

    FILE *f = fopen(path, "wb");
    if (!f) {
        return false;
    }
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose can report a failed flush of buffered data, so its result joins the fwrite result;
    // the file is closed even when fwrite fell short.
    ok = (fclose(f) == 0) && ok;
    return ok;
}
