// The record the best panel compares against. The records file is not in
// the game yet, so no episode has one.
#include "view/hud.h"

bool read_best_record(int, bool, BestRecord *) {
    return false;
}
