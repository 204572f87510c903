#include "front/front_end.h"

#include "frame/platform.h"

static bool leave_key(bool (*test)(int)) {
    return test(KEY_ESC) || test(KEY_ENTER) || test(KEY_ENTER_PAD);
}

void run_credits() {
    build_credit_items(front.credits);
    front.credits_clock = 0;
    // The key that chose Credits must be let go before a key can cut them.
    bool released = false;
    for (;;) {
        front.credits_clock++;
        front_end_step(false);
        if (!draw_front_end() || !front_tick()) {
            break;
        }
        if (released && leave_key(front_key_pressed)) {
            break;
        }
        released = released || !leave_key(platform_key);
        front_remember_keys();
        front_pace();
    }
    front_remember_keys();
    hide_credit_items(front.credits);
    front.credits_clock = CREDITS_IDLE;
}
