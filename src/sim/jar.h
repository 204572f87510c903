// The specimen jar (kind 27): a glass jar whose occupant blinks now and
// then. Struck, it shatters (the hit reaction parks it in state 74) and is
// removed at its next update; a jar the dialogs watch (param3 1) lets a
// dialog that waits for it go on.
#pragma once

struct Entity;

void update_specimen_jar(Entity **ref);
