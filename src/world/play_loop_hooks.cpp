// Weak stand-ins for the screens and parts the play loop calls that are not
// in yet: the ending, the replay files, the records and
// the time-travel departure. Each real routine replaces its stand-in when
// it is linked in.
#include "world/play_loop.h"
#include "world/play_state.h"

__attribute__((weak)) void run_ending() {}

__attribute__((weak)) bool load_replay_file(const char *) {
    return false;
}

__attribute__((weak)) void save_replay() {}

// No records file yet: a win never sets a record.
__attribute__((weak)) void update_records() {
    play.new_record = false;
}
