// The hyper-chamber (kind 25): the pad a robot starts hyper-time from. Using
// it sends it a break: it shatters, lies in pieces for 75 frames, plays its
// re-forming animation and glows back up to idle. A chamber that starts a
// dialog when used never re-forms; the unbreakable kind ignores breaks and
// can be used again at once.
#pragma once

struct Entity;

enum ChamberState {
    CHAMBER_IDLE = 90, // usable
    CHAMBER_SHATTERED = 91,
};

// The overlay style doubles as the chamber's kind.
enum ChamberSubtype {
    CHAMBER_NO_GLOW = 6, // shattered: nothing to draw over the pieces
    CHAMBER_BREAKABLE = 14,
    CHAMBER_UNBREAKABLE = 15,
};

// The re-forming phases counter3 passes after the frames in pieces.
constexpr int CHAMBER_PIECES_FRAMES = 75;
constexpr int CHAMBER_REFORMING = 1000;
constexpr int CHAMBER_GLOWING_UP = 2000;

// The idle glow swings between these.
constexpr int CHAMBER_GLOW_LOW = 100;
constexpr int CHAMBER_GLOW_HIGH = 150;

void update_hyper_chamber(Entity *e);
