// The drawing the game view calls at fixed points of a frame that belongs
// to other screens: HUD panels (hud.cpp), the result, death and pause
// screens, the dialog box, the replay viewer's overlay and the per-entity
// overlays. Those still missing draw nothing (weak stand-ins in
// view_hooks.cpp).
#pragma once

struct Entity;

// Subtype-specific extra drawing of one entity at its screen position.
void draw_entity_overlay(int sx, Entity *e, int sy);

// HUD, before the warp picture: muon and clock panel, jump gauge, time
// caption, dialog pointer.
void draw_hud_panels();
// HUD, after the warp picture: hyper-time burst, checkpoint banner, speed
// banner, Ticks panel, hint panel.
void draw_hud_banners();
void draw_dialog_box();
// HUD, last: the episode title card and the best-score panel.
void draw_hud_title();
void draw_end_overlay();
void draw_replay_overlay();
void draw_death_overlay();
void draw_pause_screen();
