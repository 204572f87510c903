// The marker (kind 32): an invisible 40x40 reference point that other
// machines aim at, named by its id (counter3). In the last sector's core it
// sheds a slow stream of spinning shards.
#pragma once

struct Entity;

enum MarkerId {
    MARKER_POD_RESCUE = 2, // where the shattered pod places the newest robot
    MARKER_PARKING = 3,    // where the last polybox parks; the cabin spot
    MARKER_POD_DIALOG = 4, // a running pod passing it starts its dialog
    // Any other id: home markers of the polyboxes with that id.
};

constexpr int MARKER_SHARD_EPISODE = 29;
constexpr int MARKER_SHARD_INTERVAL = 10;

void update_marker(Entity *e, int frame);
