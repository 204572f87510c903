/*
 * Defines the single shared Settings instance that the rest of the program reads and changes.
 */
#include "front/settings.h"

Settings settings;
