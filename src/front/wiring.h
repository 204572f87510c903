// The front end's side of the seams: the records answer the dialog rules
// and the best panel, and store a won play. The game's main and
// skelvane-tool run --records call it; wire_game() (play/game.h) wires the
// layers below and leaves these entries alone.
#pragma once

#include <string>

// Installs the records seams on the records file at `path`.
void wire_front(const std::string &records_path);
