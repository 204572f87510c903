/*
 * Runs a logic node one frame at a time. A spinning node turns by param2 each frame. A hit node
 * goes dark and starts its re-form count in param3, unless the count is negative. While dark, the
 * count climbs until the node re-forms with sparks, a zap and a strike on its area, and it
 * glitters on every even frame. The clock reseed runs at the start of every update, whatever the
 * state.
 */
#include "sim/logic_node.h"

#include "frame/asset_ids.h"
#include "frame/random.h"
#include "sim/hazards.h"
#include "sim/particles.h"
#include "world/effects.h"
#include "world/entity.h"

constexpr int NODE_TURN = 256;          // angles are in 1/256 turns
constexpr int NODE_REFORM_SPARKS = 10;
constexpr int NODE_REFORM_SPARK_OFFSET = 15;
constexpr int NODE_SPARKLE_AREA = 20;   // a dark node glitters over its top-left
constexpr int NODE_REFORM_FREQ = 800;

static void set_picture(Entity *node, int image) {
    node->image = image;
    node->frame_image = image;
}

// Only seen, so drawn from the cosmetic generator.
static void throw_reform_sparks(const Entity *node) {
    for (int i = 0; i < NODE_REFORM_SPARKS; i++) {
        throw_cosmetic_spark(node->x - NODE_REFORM_SPARK_OFFSET, node->y - NODE_REFORM_SPARK_OFFSET);
    }
}

static void sparkle(const Entity *node) {
    Entity *p = create_particle(PARTICLE_SPARKLE, IMG_SPARKLE_A + cosmetic_below(2),
                                node->x + cosmetic_below(NODE_SPARKLE_AREA),
                                node->y + cosmetic_below(NODE_SPARKLE_AREA));
    p->param2 = cosmetic_below(3) - 1;
    p->param1 = cosmetic_below(3) - 1;
}

// Spinning again, with a burst that kills whatever stands in the node.
static void reform(Entity *node) {
    // The count goes back to idle, so the next hit starts a fresh count at NODE_REFORM_START.
    node->param3 = NODE_REFORM_IDLE;
    node->state = NODE_SPINNING;
    set_picture(node, IMG_LOGIC_NODE);
    throw_reform_sparks(node);
    play_effect(node, SND_ZAP, NODE_REFORM_FREQ, 1.0f, false, false);
    strike_area(node, HAZARD_NODE_REFORMING);
}

static void stay_dark(Entity *node, int frame) {
    // A locked node (negative count) never re-forms.
    if (node->param3 > 0) {
        // Counting from 1 on the hit frame, the count reaches 72 on the 71st dark update, so the
        // node re-forms 72 updates after the hit. A count of 0 stays dark and never advances.
        node->param3++;
        if (node->param3 == NODE_REFORM_DONE) {
            reform(node);
            return;
        }
    }
    if (frame % 2 == 0) {
        sparkle(node);
    }
}

void update_logic_node(Entity *node, int frame) {
    reseed_from_clock();
    switch (node->state) {
    case NODE_SPINNING:
        // The angle wraps at a full turn: angle 250 with param2 10 becomes 4.
        node->angle = (node->angle + node->param2) % NODE_TURN;
        break;
    case NODE_HIT:
        set_picture(node, IMG_LOGIC_NODE_DARK);
        node->angle = 0;
        node->state = NODE_DARK;
        // A locked node keeps its negative count through a second hit, so it stays dark for good.
        if (node->param3 >= 0) {
            node->param3 = NODE_REFORM_START;
        }
        break;
    case NODE_DARK:
        stay_dark(node, frame);
        break;
    default:
        break;
    }
}
