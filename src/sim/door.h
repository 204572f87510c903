// The door (kind 12): a link receiver that blocks a passage. It opens on
// on or toggle, shuts on off or toggle, and when it shuts it squashes
// whatever stands in its doorway. Break jams it shut for 60 frames, then
// it bursts open for good.
#pragma once

struct Entity;

enum DoorState {
    DOOR_CLOSING = 50,
    DOOR_OPENING = 51,
    DOOR_OPEN = 52,
    DOOR_CLOSED = 53,
    DOOR_BROKEN = 54,
};

enum DoorAnim {
    ANIM_DOOR_CLOSED = 21,
    ANIM_DOOR_OPENING = 22,
    ANIM_DOOR_CLOSING = 23,
    ANIM_DOOR_OPEN = 24,
};

constexpr int DOOR_HEIGHT = 100;      // the closed door's box
constexpr int DOOR_BURST_FRAME = 60;  // frames a broken door stays shut
constexpr int DOOR_BURST_DONE = 101;  // param4 once it has burst open

void update_door(Entity *e);
