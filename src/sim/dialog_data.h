// The dialog sequences and lines as compiled from text/dialogs.txt at build
// time (tools/dialogc). build_dialogs() links the steps up at start-up.
#pragma once

constexpr int DIALOG_SEQUENCES = 95;
constexpr int DIALOG_LINES = 781;

struct DialogStepData {
    int op;
    int a;
    int b;
    int panel;
};

extern const int DIALOG_STEP_TOTAL;
extern const DialogStepData DIALOG_STEP_DATA[];
// Steps of sequence n are DIALOG_STEP_DATA[first[n]] up to first[n + 1].
extern const int DIALOG_SEQUENCE_FIRST[DIALOG_SEQUENCES + 1];
// Sequences whose lines are still stand-ins for the story.
extern const bool DIALOG_SEQUENCE_WORKING[DIALOG_SEQUENCES];
extern const char *const DIALOG_LINE_TEXT[DIALOG_LINES];
