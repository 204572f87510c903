// "Wait.. Ticks?": the companion explains Ticks in a dialog over the
// selection screen, with the menu music lowered while it talks.
#pragma once

// F1 on a finished episode: the dialog starts on the next frame.
void start_ticks_explanation();
// One frame of the dialog; it ends by itself when the talk is over.
void step_ticks_explanation();
// ENTER while it talks: the rest is skipped.
void skip_ticks_explanation();
// The screen is left or play starts: the dialog stops where it is.
void end_ticks_explanation();
