/*
 * Takes the size from the loaded picture when there is one, otherwise from the built-in table.
 */
#include "world/image_size.h"

#include "frame/resources.h"

void image_size(int n, int *w, int *h) {
    if (n >= 0 && n < IMAGE_COUNT && res.images[n]) {
        *w = res.images[n]->w;
        *h = res.images[n]->h;
        return;
    }
    built_in_image_size(n, w, h);
}
