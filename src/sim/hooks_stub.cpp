// Stand-ins for the memory game and the records-based exit choice until
// they are linked in: the simulation runs the same without them.
#include "sim/hooks.h"

#include "world/entity.h"
#include "world/play_state.h"

__attribute__((weak)) void step_memory_game(Entity *) {}

__attribute__((weak)) void end_memory_game(Entity *) {}

// Without the records file no Milp counts as rescued.
__attribute__((weak)) int exit_choice_dialog() {
    return 89;
}
