/*
 * Returns the level archive's password, taken from the SKELVANE_LEVEL_PASSWORD build setting.
 */
#include "frame/archive.h"

const char *level_archive_password() {
    return SKELVANE_LEVEL_PASSWORD;
}
