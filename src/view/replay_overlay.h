// The replay viewer's frame, title and key help, drawn over every frame of
// a watched replay.
#pragma once

void draw_replay_viewer_overlay();

// The title: "Replay", "Replay x4", "Replay Paused", "Replay x2 Paused".
void replay_title_text(char *out, int size);
