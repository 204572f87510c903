#include "sim/signals.h"

#include "world/entity.h"

void send_signal(const Entity *sender, int value) {
    // The sender's link is read once: the walk may pass the sender itself.
    int link = sender->link;
    for (Entity *e = world.head; e; e = e->next) {
        if (e->link == link) {
            e->signal = value;
        }
    }
}

void send_mode_value(const Entity *sender, int value) {
    if (value != SIGNAL_NONE) {
        send_signal(sender, value);
    }
}

int button_press_value(int mode) {
    switch (mode) {
    case SENDER_ON_OFF:
    case SENDER_ON:
        return SIGNAL_ON;
    case SENDER_OFF:
    case SENDER_OFF_ON:
        return SIGNAL_OFF;
    case SENDER_TOGGLE:
    case SENDER_TOGGLE_BOTH:
        return SIGNAL_TOGGLE;
    default:
        return SIGNAL_NONE;
    }
}

int button_release_value(int mode) {
    switch (mode) {
    case SENDER_ON_OFF:
        return SIGNAL_OFF;
    case SENDER_OFF_ON:
        return SIGNAL_ON;
    case SENDER_TOGGLE_BOTH:
        return SIGNAL_TOGGLE;
    default:
        return SIGNAL_NONE;
    }
}

int beam_entry_value(int mode) {
    // A mode-20 beam stays silent: a beam has no press to pair with its
    // leaving, and toggling on both edges of every crossing would undo
    // itself for anything that walks straight through.
    if (mode == SENDER_TOGGLE_BOTH) {
        return SIGNAL_NONE;
    }
    return button_press_value(mode);
}

int beam_leave_value(int mode) {
    if (mode == SENDER_TOGGLE_BOTH) {
        return SIGNAL_NONE;
    }
    return button_release_value(mode);
}

int heeded_signal(const Entity *receiver) {
    int s = receiver->signal;
    switch (s) {
    case SIGNAL_BREAK:
        return s;
    case SIGNAL_ON:
    case SIGNAL_OFF:
    case SIGNAL_TOGGLE:
        return receiver->link_mode != RECEIVER_UNLINKED ? s : SIGNAL_NONE;
    default:
        return SIGNAL_NONE;
    }
}

bool signal_opens(int signal) {
    return signal == SIGNAL_ON || signal == SIGNAL_TOGGLE;
}

bool signal_closes(int signal) {
    return signal == SIGNAL_OFF || signal == SIGNAL_TOGGLE;
}

void consume_signal(Entity *receiver) {
    receiver->signal = SIGNAL_NONE;
}
