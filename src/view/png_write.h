// Writes a bitmap as a PNG file (8-bit RGB), for the room renderer.
#pragma once

#include <allegro.h>

// False when the file cannot be written.
bool write_png(const char *path, BITMAP *bmp);
