// Picture sizes by image number. Entity boxes are often "the size of image
// N", and the simulation must build the same boxes whether or not the
// pictures are loaded: tools and tests run without the resource archive.
#pragma once

// Width and height of image n: from the loaded image table when it holds
// the picture, otherwise from the size table built from the asset manifest
// (or, before the manifest exists, the fallback table). An image outside
// 0..441 has size 0x0.
void image_size(int n, int *w, int *h);

// The built-in table alone, whatever is loaded.
void built_in_image_size(int n, int *w, int *h);
