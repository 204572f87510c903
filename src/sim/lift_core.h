// The lift core (kind 30): the machine at the end of one sector. Each on
// signal on its channel takes it a stage further: a harmless volley at
// the markers, then a bolt at every robot instance every 250 frames, then
// every 75. The bolts strike everything on their path, logic nodes too;
// three nodes dark at once while it attacks in stage 2 lock them dark.
#pragma once

struct Entity;

enum LiftCoreState {
    CORE_IDLE = 82,
    CORE_ATTACKING = 84,
};

// param4: how far the core has been switched on.
enum LiftCoreStage {
    CORE_STAGE_OFF = 0,          // before its first on signal
    CORE_STAGE_DEMONSTRATED = 1, // has fired once at the markers
    CORE_STAGE_SLOW = 2,         // a volley every 250 frames, slow bolts
    CORE_STAGE_FAST = 3,         // a volley every 75 frames, quick bolts
};

constexpr int CORE_SLOW_VOLLEY = 250;
constexpr int CORE_FAST_VOLLEY = 75;
constexpr int CORE_BOLT_ORIGIN = 55;   // the bolts leave from the core's centre
constexpr int CORE_SLOW_CHARGE = -100; // a bolt's starting progress: 50 frames of charge
constexpr int CORE_QUICK_CHARGE = -50; // 25 frames of charge

// One frame of the lift core; clears *ref when it breaks.
void update_lift_core(Entity **ref);
