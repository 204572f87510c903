// The extra drawing an entity shows over its picture, chosen by its subtype
// (beams, shutters, the gamma band, lights and faces of machines, cubes,
// the pod, the memory game's score). The game view calls it for every
// entity it draws.
#pragma once

struct Entity;

void draw_entity_overlay(int sx, Entity *e, int sy);
