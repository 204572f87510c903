// Links: senders (floor buttons, sensor beams, scripted events) write one
// pending command into every entity that shares their channel; receivers
// act on it in their own update. There is no queue: a later signal
// overwrites one still pending.
//
// The loader turns a level line's a into `link` (a / 100) and `link_mode`
// with one of two codings (decode_receiver / decode_sender in
// world/level_loader.h); the codes they produce are named here.
#pragma once

struct Entity;

// What `signal` holds.
enum SignalCode {
    SIGNAL_ON = 71,     // open, start, enable
    SIGNAL_OFF = 72,    // close, stop, disable
    SIGNAL_TOGGLE = 73, // whichever of on or off applies now
    SIGNAL_BREAK = 74,  // shatter (kinds that can break)
    SIGNAL_NONE = 110,  // nothing pending
};

// Receiver coding of `link_mode`: channel 0 leaves a receiver unlinked;
// otherwise the tens digit of a picks normal (0) or one-shot (1).
enum ReceiverMode {
    RECEIVER_UNLINKED = 0, // ignores on, off and toggle; break still counts
    RECEIVER_LINKED = 1,
    RECEIVER_ONE_SHOT = 2,
};

// Sender coding of `link_mode`: tens digit 0..5 of a.
enum SenderMode {
    SENDER_ON_OFF = 3,      // on when pressed or entered, off when let go
    SENDER_ON = 4,          // on, once
    SENDER_OFF = 5,         // off, once
    SENDER_TOGGLE = 6,      // toggle when pressed or entered
    SENDER_OFF_ON = 7,      // off when pressed or entered, on when let go
    SENDER_TOGGLE_BOTH = 20, // button: toggle on press and release; beam: inert
};

// Writes `value` into every entity whose link equals the sender's, the
// sender included, walking the list from its head: receivers after the
// sender see it this frame, earlier ones next frame.
void send_signal(const Entity *sender, int value);

// Sends `value` unless it is SIGNAL_NONE (a mode with nothing to say).
void send_mode_value(const Entity *sender, int value);

// What each sender mode writes; SIGNAL_NONE means nothing.
int button_press_value(int mode);
int button_release_value(int mode);
int beam_entry_value(int mode);
int beam_leave_value(int mode);

// The pending signal a receiver that honours `link_mode` may act on: on,
// off and toggle only while linked, break always; SIGNAL_NONE otherwise.
// The signal stays pending until the receiver consumes it.
int heeded_signal(const Entity *receiver);

// On and toggle both open, start or light.
bool signal_opens(int signal);
// Off and toggle both close, stop or dim.
bool signal_closes(int signal);

void consume_signal(Entity *receiver);
