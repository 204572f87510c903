/*
 * Holds the one global `Settings`; `reset_settings` restores every default.
 */
#include "frame/settings.h"

Settings settings;

void reset_settings() {
    settings = Settings();
}
