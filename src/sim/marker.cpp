#include "sim/marker.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/movement.h"
#include "sim/particles.h"
#include "world/entity.h"
#include "world/play_state.h"

// A free marker in the core lets a shard drift up and spin away every ten
// frames; one covered by something solid, and the parking spot, stay dark.
// The shards are only seen, so they come from the cosmetic generator.
void update_marker(Entity *e, int frame) {
    if (session.current_episode != MARKER_SHARD_EPISODE || e->counter3 == MARKER_PARKING ||
        frame % MARKER_SHARD_INTERVAL != 0) {
        return;
    }
    EntityRefList covering = collect_overlapping(e, ModeSolid);
    bool covered = covering.head != nullptr;
    ref_clear(&covering);
    if (covered) {
        return;
    }
    Entity *s = create_particle(PARTICLE_SHARD, IMG_MARKER_SHARD, e->x + cosmetic_below(e->width),
                                e->y + cosmetic_below(e->height));
    s->param1 = -cosmetic_below(5);
    s->param2 = cosmetic_below(5) - 2;
    s->param4 = cosmetic_below(2);
    s->counter2 = cosmetic_below(2) == 0 ? -1 : 1;
}
