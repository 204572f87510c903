// The results board that comes up when the robot leaves the level. The end
// sequence (play/end_sequence.cpp) owns end_counter and its jumps; the
// board keeps the motion of its pictures and labels and the count it has
// shown, steps them once per advance of the counter and draws from them.
#pragma once

// A board's label swings in from the left while its picture grows.
struct BoardMotion {
    int x = -500;
    int shrink = 100;
};

// A badge (Milp, record) grows, bobs up and down and turns.
struct Badge {
    int grow = 100;
    bool grown = false;
    int bob = 0;
    int speed = 0;
    int direction = 0; // +1 or -1: where the bob speed is heading
    int angle = 0;
};

struct EndBoard {
    int countdown = 0;   // part of the final time not yet shown
    int shown_count = 0; // paradoxes counted up on screen so far
    BoardMotion time, paradox, ticks;
    int time_angles[3] = {};
    int ticks_frame = 0;
    int ticks_angle = 0;
    Badge milp{100, false, -3, -3, -1, 1}; // bobbing down first
    Badge record{100, false, 3, 3, 1, 0};  // bobbing up first
};

extern EndBoard end_board;

// The board over the game view; it decides itself whether it shows.
void draw_end_overlay();

// Start of every play (the shown count lives as long as the play).
void reset_end_board();
// One step of the board's motion and sounds at the end_counter just set.
void step_end_board();

// What the key hints at the foot of the finished board read, rows 0..3.
void end_key_hints(const char *rows[4]);
// "Episode IV Complete", "Challenge 2 Complete", "Epilogue Complete".
void end_title_text(int episode, char *out, int size);
// "Upload your records! " and the address they go to.
void upload_records_text(char *out, int size);
// The Ticks result: "12 / 96 (12.5%)".
void ticks_result_text(int collected, int total, char *out, int size);
// The time the board shows now: it races up to the final time and then
// grows by a minute for every paradox counted.
int shown_end_time();
