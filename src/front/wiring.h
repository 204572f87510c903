// The front end's side of the seams: the records answer the dialog rules
// and the best panel, and store a won play. The game's main and the
// headless driver with a records file call it after wire_game()
// (play/game.h), which wires the layers below.
#pragma once

#include <string>

// Installs the records seams on the records file at `path`.
void wire_front(const std::string &records_path);
