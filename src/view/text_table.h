// The text table's entries the game view reads.
#pragma once

// Room label number `index` (0..34): the label's words.
const char *room_label_text(int index);
